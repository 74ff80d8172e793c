// Other players as the boards see them: the folder listing, name checks and
// scores, none of which may look outside the game's profile folder.
#include <vector>

#include "tests/profile/ProfileTest.h"

namespace fs = std::filesystem;
using testsupport::WriteBytes;

TEST_F(ProfileTest, NamesAreThePlayerFoldersThatCanBeNames) {
    MakePlayer("Аня", NewPlayerImage().bytes, false);
    MakePlayer("Борис", NewPlayerImage().bytes, false);
    fs::create_directories(PlayerDir("\x01бип"));
    fs::create_directories(PlayerDir("\xFF\xFE"));
    fs::create_directories(PlayerDir("a\\b"));
    fs::create_directories(Company() / "Чужая");
    fs::create_directory_symlink(Company() / "Чужая", PlayerDir("Ссылка"));
    WriteBytes((GameDir() / "заметки.txt").string(), "");
    GAME::PROFILE& p = Start();
    // The newest found first; the listing runs in name order.
    EXPECT_EQ(p.GetNames(), (std::vector<std::string>{"Игрок", "Борис", "Аня"}));
}

TEST_F(ProfileTest, CheckNameLooksOnlyInsideTheProfileFolder) {
    MakePlayer("Игрок", NewPlayerImage().bytes);
    GAME::PROFILE& p = Start();
    WriteBytes((GameDir() / "заметки.txt").string(), "");
    const struct {
        const char* name;
        int found;
    } cases[] = {
        {"Игрок", 1}, {"заметки.txt", 1}, {"Нет", 0},  {"", 0},
        {".", 0},     {"..", 0},           {"../Пазлы", 0}, {"Игрок/../Игрок", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(p.CheckName(c.name), c.found) << c.name;
}

TEST_F(ProfileTest, ScoreOfEachPlayer) {
    MakePlayer("Маша", WindowsBytes(NewPlayerImage().Put<std::uint32_t>(60, 0x0A0B0C0D).bytes), false);
    fs::create_directories(PlayerDir("Пётр"));
    // A record one level up that a name with a separator would reach.
    fs::create_directories(Company() / "Чужая");
    WriteBytes((Company() / "Чужая" / "set.bin").string(), NewPlayerImage().Put<std::uint32_t>(60, 777).bytes);
    MakePlayer("Игрок", NewPlayerImage().Put<std::uint32_t>(60, 5).bytes);
    GAME::PROFILE& p = Start();
    p.GetSettings()->score = 500;  // won since the last save
    const struct {
        const char* name;
        int score;
    } cases[] = {
        {"Маша", 0x0A0B0C0D},  // read through the record file encoding
        {"Игрок", 500},        // the current player: the newer total in memory
        {"Пётр", -1},          // a folder without set.bin
        {"Нет", -1},
        {"../Чужая", -1},
        {"..", -1},
        {"", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(p.GetScore4Player(c.name), c.score) << c.name;
    EXPECT_EQ(p.GetSettings()->score, 500u);
    EXPECT_EQ(p.name, "Игрок");
}
