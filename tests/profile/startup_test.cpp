// Which player is current after start-up, and which folders and files start-up
// leaves behind, for a fresh account (the new-player dialog opens), a removed
// folder and a damaged LC.pzl.
#include "GAME/PLAYERS/PAZZLE_PROFILE_MANAGER.h"
#include "tests/profile/ProfileTest.h"

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Start-up on a fresh account must open the new-player dialog and create no player folder and no
// LC.pzl.
TEST_F(ProfileTest, FirstRunAsksForANameBeforeAnyPlayerHasAFolder) {
    // Either nothing exists yet, or the engine has just made the game folder for
    // its screen configuration.
    for (const bool engineMadeTheFolder : {false, true}) {
        SCOPED_TRACE(engineMadeTheFolder);
        // Removing the company folder gives a fresh account. The second pass recreates only the
        // game folder, as the engine does for its configuration.
        fs::remove_all(Company());
        if (engineMadeTheFolder) fs::create_directories(GameDir());
        GAME::PROFILE& p = Start();
        EXPECT_TRUE(p.firstTime);
        ASSERT_NE(p.manager, nullptr) << "the first player types his name";
        EXPECT_TRUE(p.manager->AsksFirstName());
        EXPECT_EQ(p.manager->GetCurString(), nullptr) << "nobody is listed";
        EXPECT_EQ(p.name, "Игрок") << "the name kept for a player who declines";
        // The player folder's path is already the default player's, though that folder is not
        // created until a name is given.
        EXPECT_EQ(p.GetPlayerDir(), GameDir().string() + "/Игрок/");
        EXPECT_TRUE(fs::is_directory(GameDir()));
        EXPECT_FALSE(fs::exists(PlayerDir("Игрок"))) << "no player's folder yet";
        EXPECT_FALSE(fs::exists(GameDir() / "LC.pzl"));
        const RecordImage expected = NewPlayerImage();
        // The in-memory record equals a new player's even though no record file exists.
        EXPECT_EQ(std::memcmp(p.GetSettings(), expected.bytes.data(), 76), 0);
    }
}

// A player folder exists but there is no LC.pzl. Start-up then picks the default player with no
// dialog, creates its folder and records it as the last character.
TEST_F(ProfileTest, WithoutLastCharacterTheDefaultPlayerPlaysIfAnyoneHasPlayed) {
    MakePlayer("Маша", NewPlayerImage().bytes, false);
    GAME::PROFILE& p = Start();
    EXPECT_EQ(p.name, "Игрок");
    EXPECT_EQ(p.manager, nullptr);
    EXPECT_FALSE(p.firstTime);
    EXPECT_EQ(LastCharacter(), "Игрок");
    EXPECT_TRUE(fs::is_directory(PlayerDir("Игрок")));
}

// LC.pzl names a player whose folder was removed. Start-up keeps that name, makes the folder again
// and writes a fresh new-player record into it.
TEST_F(ProfileTest, RemovedPlayerFolderIsMadeAgainWithANewRecord) {
    WriteBytes((GameDir() / "LC.pzl").string(), "Маша");
    GAME::PROFILE& p = Start();
    EXPECT_EQ(p.name, "Маша");
    ASSERT_TRUE(fs::is_directory(PlayerDir("Маша")));
    EXPECT_EQ(ReadBytes(SetBin("Маша")), NewPlayerImage().bytes);
    EXPECT_EQ(LastCharacter(), "Маша");
}

TEST_F(ProfileTest, RecordWrittenOnWindowsLoads) {
    // 0x0A bytes (stored as 0x0D 0x0A), a lone 0x0D and 0x1A, all taken back as
    // they were; the display fields follow the engine, not the file.
    RecordImage r = NewPlayerImage();
    // On a little-endian machine, the int32 at 52 holds the bytes 0A 0A 0D 0A. These are stored as
    // 0D 0A 0D 0A 0D 0D 0A, so a real 0x0D sits directly before a converted pair.
    r.Put<std::int32_t>(0, 0)
        .Put<std::uint8_t>(4, 1)
        .Put<std::uint8_t>(5, 1)
        .Put<std::uint8_t>(28, 0x0A)
        .Put<std::uint8_t>(29, 0x0D)
        .Put<std::uint8_t>(30, 0x1A)
        .Put<std::int32_t>(52, 0x0A0D0A0A)
        .Put<std::int32_t>(56, 10)
        .Put<std::uint32_t>(60, 0x000A0A1A)
        .Put<std::uint32_t>(64, 0x0A);
    MakePlayer("Маша", WindowsBytes(r.bytes));
    GAME::PROFILE& p = Start();
    RecordImage expected = r;
    expected.Put<std::int32_t>(0, 1024 * 768).Put<std::uint8_t>(4, 0);
    EXPECT_EQ(std::memcmp(p.GetSettings(), expected.bytes.data(), 76), 0);
    // The score is checked by value too: three of its four bytes went through conversion.
    EXPECT_EQ(p.GetSettings()->score, 0x000A0A1Au);
}

// For every unusable LC.pzl content, the default player is chosen and nothing is created, renamed
// or written outside the game folder.
TEST_F(ProfileTest, LastCharacterThatNamesNoFolderMeansTheDefaultPlayer) {
    fs::create_directories(Company() / "Чужая");
    const std::string bad[] = {
        "",
        ".",
        "..",
        "../Чужая",
        "Игрок/..",
        "a\\b",
        "/tmp",
        std::string("Ма\0ша", 9),
        "\x1B[31m",
        "\xFF\xFE\xFD",
        "\xD0",  // a cut two-byte letter
        std::string(300, 'a'),
    };
    for (const std::string& content : bad) {
        SCOPED_TRACE(testing::PrintToString(content));
        // The default player's folder is removed on every pass, so a folder created by this start
        // would show in the entry check.
        fs::remove_all(PlayerDir("Игрок"));
        WriteBytes((GameDir() / "LC.pzl").string(), content);
        GAME::PROFILE& p = Start();
        EXPECT_EQ(p.name, "Игрок");
        EXPECT_EQ(p.GetPlayerDir(), GameDir().string() + "/Игрок/");
        // Nobody usable has played: the name is asked before anything is made.
        EXPECT_TRUE(p.manager && p.manager->AsksFirstName());
        // Only game.xml and LC.pzl remain. No folder was created for the default player or for any
        // path the content spells out.
        EXPECT_EQ(Entries(GameDir()), (std::set<std::string>{"game.xml", "LC.pzl"}));
        EXPECT_EQ(Entries(Company()), (std::set<std::string>{"Пазлы", "Чужая"}));
        EXPECT_TRUE(fs::is_empty(Company() / "Чужая"));
    }
}

TEST_F(ProfileTest, LastCharacterNamingALinkOrAFileMeansTheDefaultPlayer) {
    fs::create_directories(Company() / "Чужая");
    // A link sits in a player's place, pointing to a folder outside the game folder, next to a
    // plain file. Neither may be taken as a player's folder.
    fs::create_directory_symlink(Company() / "Чужая", PlayerDir("Ссылка"));
    WriteBytes((GameDir() / "заметки").string(), "");
    for (const char* last : {"Ссылка", "заметки"}) {
        SCOPED_TRACE(last);
        WriteBytes((GameDir() / "LC.pzl").string(), last);
        GAME::PROFILE& p = Start();
        EXPECT_EQ(p.name, "Игрок");
        EXPECT_TRUE(p.manager && p.manager->AsksFirstName()) << "nobody usable has played";
        EXPECT_TRUE(fs::is_empty(Company() / "Чужая")) << "nothing written through the link";
        // The plain file named by LC.pzl stays empty: no record was written into it.
        EXPECT_EQ(ReadBytes((GameDir() / "заметки").string()), "");
    }
}
