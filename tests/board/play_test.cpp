// Play through the mouse: the drawing order that keeps every group together and
// sinks landed groups under the loose pieces, the rubber band, the rule that
// keeps pieces on the table, and the finished frame that can no longer be moved.
#include <algorithm>
#include <map>
#include <random>

#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "tests/board/BoardTest.h"

using GAME::PUZZLE_PIECES;
using GAME::PUZZLE_PIECES_SYSTEM;

namespace {

// Every group's pieces are next to each other in the drawing order.
::testing::AssertionResult GroupsTogether(const PUZZLE_PIECES_SYSTEM& board) {
    std::map<int, std::pair<int, int>> runs;  // group: first index, count
    for (int i = 0; i < static_cast<int>(board.pieceList.size()); ++i) {
        const int n = board.pieceList[static_cast<std::size_t>(i)]->nstr;
        if (n == 0) continue;
        auto [it, fresh] = runs.try_emplace(n, i, 0);
        if (it->second.first + it->second.second != i)
            return ::testing::AssertionFailure() << "group " << n << " broken at index " << i;
        ++it->second.second;
    }
    return ::testing::AssertionSuccess();
}

int IndexOf(const PUZZLE_PIECES_SYSTEM& board, const PUZZLE_PIECES* p) {
    return static_cast<int>(std::find(board.pieceList.begin(), board.pieceList.end(), p) - board.pieceList.begin());
}

ZST::iPOINT At(const PUZZLE_PIECES* p) { return ZST::iPOINT(p->GetPosX(), p->GetPosY()); }

TEST_F(BoardTest, GroupsStayTogetherAndLandedGroupsSinkUnderLoosePieces) {
    auto board = Playing(Picture(640, 480), 6, true);
    player.Wait(2.5f);
    std::mt19937 rng(20261213);
    int groupDrops = 0;
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int action = 0; action < 150 && board->regF > 1; ++action) {
        SCOPED_TRACE(testing::Message() << "action " << action);
        PUZZLE_PIECES* p = board->pieceList[static_cast<std::size_t>(pick(static_cast<int>(board->pieceList.size())))];
        ZST::iPOINT grab;
        const bool takeable = ScriptedPlayer::GrabPoint(*board, p, &grab);
        const ZST::iPOINT somewhere(100 + pick(824), 100 + pick(568));
        bool groupDropped = false;
        switch (pick(4)) {
            case 0:  // put a piece where it belongs, which makes groups
                player.PlaceOne(*board);
                break;
            case 1:  // carry a piece or a group somewhere
                if (!takeable) break;
                groupDropped = p->nstr != 0 && !p->vstr;
                player.Drag(grab, somewhere);
                break;
            case 2:
                if (takeable) player.RightClick(grab.x, grab.y);
                break;
            default:  // a rubber band from wherever the mouse is pressed
                player.Drag(somewhere, ZST::iPOINT(somewhere.x + pick(300) - 150, somewhere.y + pick(300) - 150));
                break;
        }
        player.Wait(0.7f);
        ASSERT_TRUE(GroupsTogether(*board));
        if (!groupDropped || board->Locked(p)) continue;
        ++groupDrops;
        const int index = IndexOf(*board, p);
        for (int i = 0; i < static_cast<int>(board->pieceList.size()); ++i) {
            const PUZZLE_PIECES* q = board->pieceList[static_cast<std::size_t>(i)];
            if (q->nstr == 0 && q->height == 0) {
                EXPECT_LT(i, index) << "a loose piece lies under the dropped group";
            }
            if (board->Locked(q)) {
                EXPECT_GT(i, index) << "the dropped group lies under the frame";
            }
        }
    }
    EXPECT_GT(groupDrops, 5);
    EXPECT_EQ(board->regBr, 1) << "the frame was never finished";
}

TEST_F(BoardTest, ARubberBandKeepsASelectionOfTwoUnitsAndCarriesItWithoutGluing) {
    auto board = Playing(Picture(400, 300), 3, false);
    player.Wait(2.5f);
    PUZZLE_PIECES* a = board->regularList[5];
    PUZZLE_PIECES* b = board->regularList[6];     // a's right neighbour
    PUZZLE_PIECES* left = board->regularList[4];  // a's left neighbour
    // a and b side by side but too far apart to snap, the rest out of the way;
    // placed and checked where the screen shows them (the table is at its own
    // size on this screen, so a pixel is a table unit).
    ASSERT_EQ(board->view.scale, 1.0f);
    const auto place = [&](PUZZLE_PIECES* p, int x, int y) {
        const ZST::iPOINT t = board->AtTable(static_cast<float>(x), static_cast<float>(y));
        p->SetPos(t.x, t.y);
    };
    const auto seen = [&](const PUZZLE_PIECES* p) {
        return board->OnScreen(static_cast<float>(p->GetPosX()), static_cast<float>(p->GetPosY()));
    };
    for (PUZZLE_PIECES* p : board->pieceList) place(p, 900, 650);
    place(a, 300, 400);
    place(b, 430, 400);
    place(left, 600, 600);
    player.Step();

    // Around one piece only: the selection is dropped on release.
    player.Drag({190, 310}, {360, 480});
    EXPECT_FALSE(a->vstr);
    // Around both: kept.
    player.Drag({190, 310}, {480, 480});
    EXPECT_TRUE(a->vstr && b->vstr);
    EXPECT_FALSE(left->vstr);
    // Carried as one, and dropped with a exactly right of its left neighbour:
    // a selection never glues.
    player.Drag({300, 400}, {700, 600});
    player.Wait(0.7f);
    EXPECT_EQ(seen(a), ZST::iPOINT(700, 600));
    EXPECT_EQ(seen(b), ZST::iPOINT(830, 600));
    EXPECT_EQ(a->nstr, 0);
    // A press on the bare table drops the selection; the piece alone then glues.
    player.Click(500, 150);
    EXPECT_FALSE(a->vstr || b->vstr);
    player.Drag({700, 600}, {701, 602});
    EXPECT_NE(a->nstr, 0);
    EXPECT_EQ(a->nstr, left->nstr);
}

TEST_F(BoardTest, PiecesOffTheTableSlideBackUnlessLiftedOrFlying) {
    auto board = Playing(Picture(400, 300), 3, false);
    player.Wait(2.5f);
    PUZZLE_PIECES* resting = board->regularList[0];
    PUZZLE_PIECES* lifted = board->regularList[1];
    PUZZLE_PIECES* flying = board->regularList[2];
    resting->SetPos(1000, 400);
    lifted->SetPos(1000, 200);
    lifted->height = 0.5f;
    lifted->upOrDown = 0;
    flying->SetPos(1000, 600);
    flying->SetDestPoint(ZST::iPOINT(1100, 600));
    SetDt(0.1f);
    board->Routin();
    // 1000 pixels a second back toward the table.
    EXPECT_EQ(resting->GetPosX(), 900);
    EXPECT_EQ(lifted->GetPosX(), 1000);
    EXPECT_GT(flying->GetPosX(), 1000);
}

TEST_F(BoardTest, TheFinishedFrameCannotBeTakenOrTurnedAndStaysCentred) {
    auto board = Playing(Picture(400, 300), 3, true);
    player.Wait(2.5f);
    while (board->regBr > 1)
        ASSERT_TRUE(player.PlaceOne(*board));
    PUZZLE_PIECES* corner = board->regularList[0];
    const ZST::iPOINT home = board->HomePosition(corner);
    ASSERT_EQ(At(corner), home);
    ZST::iPOINT grab;
    ASSERT_TRUE(ScriptedPlayer::GrabPoint(*board, corner, &grab));
    player.Drag(grab, {grab.x + 150, grab.y + 120});
    player.RightClick(grab.x, grab.y);
    player.Wait(0.5f);
    EXPECT_EQ(At(corner), home);
    EXPECT_EQ(corner->rottata, 0);

    // On a larger screen it stays at home on the table, which the screen shows
    // in its new middle.
    const ZST::iPOINT seen = board->OnScreen(static_cast<float>(corner->GetPosX()), static_cast<float>(corner->GetPosY()));
    game.game->ChangeResolution(1280, 1024, false);
    board->SetTable(1280, 974);
    board->Reset(0);
    player.Wait(0.2f);
    EXPECT_EQ(At(corner), home);
    EXPECT_NE(board->OnScreen(static_cast<float>(corner->GetPosX()), static_cast<float>(corner->GetPosY())), seen);
}

}  // namespace
