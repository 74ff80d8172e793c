// The leader board from the players' folders: who is listed, in which order,
// and which rows carry the mark of the first three places as the list scrolls.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GAME/PLAYERS/LIDER_BOARD.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "tests/scores/BoardsTest.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class LiderBoardTest : public BoardsTest {
protected:
    static std::unique_ptr<GAME::LIDER_BOARD> Board() { return Make<GAME::LIDER_BOARD>(); }
    // How many rows carry the mark when the board is drawn.
    int Marks(GAME::LIDER_BOARD& board) {
        game.recorder().Clear();
        board.Render(0);
        int marks = 0;
        for (const ZOT::RecordedPrimitive& p : Drawn()) marks += p.texture == board.underTable->GetTexture();
        return marks;
    }
    // The default player, his record saved, as when the first player declines
    // to give a name.
    static void StartDefault(GAME::PROFILE& profile) {
        profile.SetLastCharacter();
        profile.SaveSettings();
    }
    // Another player whose record is a copy of the current one's saved record
    // but for his score.
    static void MakePlayer(GAME::PROFILE& profile, const std::string& name, std::uint32_t score) {
        std::string bytes = testsupport::ReadBytes(fs::path(profile.GetPlayerDir()) / "set.bin");
        ASSERT_GE(bytes.size(), 64u);
        std::memcpy(&bytes[60], &score, sizeof score);
        const fs::path dir = fs::path(profile.GetGameProfileDir()) / name;
        fs::create_directories(dir);
        testsupport::WriteBytes(dir / "set.bin", bytes);
    }
};

std::vector<std::string> Order(const GAME::LIDER_BOARD& board) {
    std::vector<std::string> names;
    for (const GAME::LIDER_OPT& opt : board.vectLiders) names.push_back(opt.name + ":" + std::to_string(opt.score));
    return names;
}

}  // namespace

TEST_F(LiderBoardTest, PlayersWithAReadableRecordRankedByScore) {
    GAME::PROFILE profile(nullptr);
    StartDefault(profile);
    const fs::path players = profile.GetGameProfileDir();
    MakePlayer(profile, "Маша", 5);
    MakePlayer(profile, "Петя", 30);
    MakePlayer(profile, "Ваня", 30);
    profile.GetSettings()->score = 12;  // not saved yet: the board shows it all the same
    fs::create_directories(players / "Без записи");              // no set.bin
    fs::create_directories(players / "Папка" / "set.bin");       // not a record at all

    auto board = Board();
    board->AddPlayers(profile);
    const std::vector<std::string> order = Order(*board);
    ASSERT_EQ(order.size(), 4u) << testing::PrintToString(order);
    // The two with 30 in either order, each once.
    EXPECT_TRUE((order[0] == "Петя:30" && order[1] == "Ваня:30") || (order[0] == "Ваня:30" && order[1] == "Петя:30"))
        << testing::PrintToString(order);
    EXPECT_EQ(order[2], profile.name + ":12");
    EXPECT_EQ(order[3], "Маша:5");
}

TEST_F(LiderBoardTest, AScoreBeyondWhatTheBoardShowsIsShownAsTheLargestNeverNegative) {
    GAME::PROFILE profile(nullptr);
    StartDefault(profile);
    struct Case {
        const char* name;
        std::uint32_t score;
        int shown;
    };
    const Case cases[] = {
        {"Маша", 0x80000000u, 0x7FFFFFFF},
        {"Петя", 0xFFFFFFFFu, 0x7FFFFFFF},
        {"Ваня", 0x7FFFFFFFu, 0x7FFFFFFF},
        {"Оля", 7, 7},
    };
    for (const Case& c : cases) MakePlayer(profile, c.name, c.score);
    auto board = Board();
    board->AddPlayers(profile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = std::find_if(board->vectLiders.begin(), board->vectLiders.end(),
                                      [&](const GAME::LIDER_OPT& o) { return o.name == c.name; });
        ASSERT_NE(row, board->vectLiders.end());
        EXPECT_EQ(row->score, c.shown);
    }
    EXPECT_EQ(board->vectLiders.back().score, 0) << "the default player, below all";
}

TEST_F(LiderBoardTest, TheFirstThreePlacesAreMarkedAsTheListScrolls) {
    auto board = Board();
    for (int score : {3, 9, 1, 7, 5, 8, 2}) board->AddLider({"p" + std::to_string(score), score});
    EXPECT_EQ(Order(*board), (std::vector<std::string>{"p9:9", "p8:8", "p7:7", "p5:5", "p3:3", "p2:2", "p1:1"}));
    EXPECT_EQ(board->slider->MAX, 2);
    struct Case {
        int first, marks;
    };
    for (const Case& c : {Case{0, 3}, Case{1, 2}, Case{2, 1}, Case{2, 1}}) {
        EXPECT_EQ(board->curIndex, c.first);
        EXPECT_EQ(Marks(*board), c.marks);
        Click(*board, *board->slider->btnPlus);
    }
}

TEST_F(LiderBoardTest, AShortListDoesNotScroll) {
    auto board = Board();
    for (int score : {1, 2, 3, 4, 5}) board->AddLider({"p", score});
    Click(*board, *board->slider->btnPlus);
    EXPECT_EQ(board->curIndex, 0);
    EXPECT_EQ(Marks(*board), 3);
}
