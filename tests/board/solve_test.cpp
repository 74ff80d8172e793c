// Whole puzzles solved by the scripted player through the engine's input alone:
// pieces turned upright, the border built first, every piece dropped next to its
// neighbours, the closing flashes, the win dialog, and the player's record
// credited as the trophy rule says; a picture of one or two pieces too.
#include <algorithm>

#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/BOARD/ZDIALOGWIN.h"
#include "ST/STDATA.h"
#include "tests/board/BoardTest.h"

using GAME::PUZZLE_PIECES_SYSTEM;

namespace {

struct Puzzle {
    int w, h, minCount;
    bool rotata;
    int pieces;
    float seconds;  // of play the scripted player may take
    std::uint8_t endurance, overlord;
};

class SolveTest : public BoardTest, public testing::WithParamInterface<Puzzle> {};

TEST_P(SolveTest, TheScriptedPlayerSolvesThePuzzleAndIsCredited) {
    const Puzzle& c = GetParam();
    auto board = Playing(Picture(c.w, c.h), c.minCount, c.rotata);
    player.Step();
    ASSERT_EQ(board->state, 4);
    ASSERT_EQ(static_cast<int>(board->regularList.size()), c.pieces);

    ASSERT_TRUE(player.Solve(*board, c.seconds)) << board->regF - 1 << " connections missing";
    // The border was built first, so the frame locked before the picture was whole.
    EXPECT_EQ(board->regBr, 1);
    EXPECT_EQ(board->noBorder, -2);
    EXPECT_EQ(board->regCg, c.pieces - 1);
    EXPECT_EQ(board->regFinishP, c.pieces);
    for (const GAME::PUZZLE_PIECES* p : board->pieceList) {
        EXPECT_EQ(p->nstr, board->regularList.front()->nstr);
        EXPECT_EQ(p->rottata, 0);
        EXPECT_EQ(ZST::iPOINT(p->GetPosX(), p->GetPosY()), board->HomePosition(p));
    }
    ASSERT_FALSE(Results().empty());
    EXPECT_EQ(Results().back(), PUZZLE_PIECES_SYSTEM::COMPLETE);
    Results().clear();

    // The flashes run for about four seconds, then the dialog opens.
    player.Wait(4.5f);
    ASSERT_NE(board->winPanel, nullptr);
    EXPECT_EQ(board->noGlowPiece, -2);
    EXPECT_EQ(record.nCompleted, 1);
    EXPECT_EQ(record.pieces, static_cast<std::uint32_t>(c.pieces));
    EXPECT_EQ(record.score, static_cast<std::uint32_t>(board->regScore));
    EXPECT_EQ(record.t[GAME::BICH], 1);
    EXPECT_EQ(record.t[GAME::COLLECTOR], 1 + (c.pieces >= 100));
    EXPECT_EQ(record.t[GAME::ENDURANCE], c.endurance);
    EXPECT_EQ(record.t[GAME::OVERLORD], c.overlord);
    const GAME::REG& reg = *board->winPanel->reg;
    EXPECT_EQ(reg.countPiece, c.pieces);
    EXPECT_EQ(reg.score, board->regScore);
    EXPECT_EQ(reg.rot, c.rotata ? 1 : 0);
    EXPECT_EQ(reg.t[GAME::BICH], 1);
    EXPECT_EQ(reg.t[GAME::OVERLORD], c.overlord);
    EXPECT_EQ(record.itime, reg.h * 3600 + reg.mo * 60 + reg.s);
    EXPECT_EQ(std::count(Results().begin(), Results().end(), PUZZLE_PIECES_SYSTEM::WON), 1);

    // Enter closes the dialog and the board reports that the puzzle is over.
    EXPECT_EQ(std::count(Results().begin(), Results().end(), ZOT::ZENUM::EXIT), 0);
    player.Key(0x0D);
    EXPECT_NE(std::find(Results().begin(), Results().end(), ZOT::ZENUM::EXIT), Results().end());
}

INSTANTIATE_TEST_SUITE_P(Puzzles, SolveTest,
                         testing::Values(Puzzle{400, 300, 3, true, 12, 120, 1, 0},
                                         Puzzle{800, 600, 15, true, 300, 1500, 2, 1}),
                         [](const testing::TestParamInfo<Puzzle>& info) {
                             return std::to_string(info.param.pieces) + "Pieces";
                         });

}  // namespace

TEST_F(BoardTest, APictureOfOneOrTwoPiecesIsWonOnceAndLeft) {
    struct Case {
        int w, h;
        int pieces;
    };
    const Case cases[] = {{100, 100, 1}, {200, 100, 2}, {100, 200, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pieces << " pieces of " << c.w << " x " << c.h);
        record = {};
        auto board = Playing(Picture(c.w, c.h), 1, true);
        player.Step();
        ASSERT_EQ(static_cast<int>(board->regularList.size()), c.pieces);
        ASSERT_TRUE(player.Solve(*board, 30)) << "every piece can be taken";
        EXPECT_FALSE(board->CanSave()) << "a whole picture is no puzzle to save";
        player.Wait(4.5f);
        ASSERT_NE(board->winPanel, nullptr);
        EXPECT_EQ(record.nCompleted, 1);
        if (c.pieces == 1) {
            EXPECT_EQ(board->regScore, 1) << "the whole picture's bonus, once";
        }
        // Enter closes the dialog and the board reports that the puzzle is over,
        // once; nothing starts again.
        player.Key(0x0D);
        player.Wait(1);
        EXPECT_EQ(std::count(Results().begin(), Results().end(), PUZZLE_PIECES_SYSTEM::WON), 1);
        EXPECT_NE(std::find(Results().begin(), Results().end(), ZOT::ZENUM::EXIT), Results().end());
        EXPECT_EQ(record.nCompleted, 1);
    }
}
