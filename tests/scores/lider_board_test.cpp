// The leader board from the players' folders: who is listed, in which order,
// and which rows carry the mark of the first three places as the list scrolls.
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
};

std::vector<std::string> Order(const GAME::LIDER_BOARD& board) {
    std::vector<std::string> names;
    for (const GAME::LIDER_OPT& opt : board.vectLiders) names.push_back(opt.name + ":" + std::to_string(opt.score));
    return names;
}

}  // namespace

TEST_F(LiderBoardTest, PlayersWithAReadableRecordRankedByScore) {
    GAME::PROFILE profile(nullptr);
    // Nobody has played yet: the default player gets his folder, as when the
    // first player declines to give a name.
    profile.SetLastCharacter();
    // The other players' records are copies of the current one's.
    profile.SaveSettings();
    const fs::path players = profile.GetGameProfileDir();
    const std::string record = testsupport::ReadBytes(fs::path(profile.GetPlayerDir()) / "set.bin");
    profile.GetSettings()->score = 12;  // not saved yet: the board shows it all the same
    ASSERT_FALSE(record.empty());
    const auto makePlayer = [&](const std::string& name, std::uint32_t score) {
        std::string bytes = record;
        std::memcpy(&bytes[60], &score, sizeof score);
        fs::create_directories(players / name);
        testsupport::WriteBytes(players / name / "set.bin", bytes);
    };
    makePlayer("Маша", 5);
    makePlayer("Петя", 30);
    makePlayer("Ваня", 30);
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
