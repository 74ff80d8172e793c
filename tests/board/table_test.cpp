// The table under the puzzle: its view onto the screen and back, the fit of
// target and pieces to screens from small to large, the scatter after the
// fly-in and sorting into rows.
#include <algorithm>
#include <vector>

#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/TABLE_VIEW.h"
#include "GAME/GameGlobals.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/board/BoardTest.h"

using GAME::PUZZLE_PIECES;
using GAME::PUZZLE_PIECES_SYSTEM;
using GAME::TABLE_RECT;
using GAME::TABLE_VIEW;

namespace {

TEST(TableViewTest, ScreenAndTableMapOntoEachOther) {
    const struct {
        float scale, x, y;
    } views[] = {{1, 0, 0}, {1, 512, 384}, {0.45f, 512, 340}, {0.8f, 960, 470}, {2.5f, -30, 17}};
    const ZST::fPOINT points[] = {{0, 0}, {-400, -300}, {400, 300}, {1234.5f, -77.25f}};
    for (const auto& v : views) {
        TABLE_VIEW view;
        view.scale = v.scale;
        view.offset = ZST::fPOINT(v.x, v.y);
        SCOPED_TRACE(testing::Message() << "scale " << v.scale << " at " << v.x << "," << v.y);
        // The table's origin is where the view puts it; a table unit is `scale` pixels.
        EXPECT_FLOAT_EQ(view.ToScreen({0, 0}).x, v.x);
        EXPECT_FLOAT_EQ(view.ToScreen({10, 0}).x - view.ToScreen({0, 0}).x, 10 * v.scale);
        for (const ZST::fPOINT p : points) {
            const ZST::fPOINT back = view.ToTable(view.ToScreen(p));
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
            const ZST::fPOINT again = view.ToScreen(view.ToTable(p));
            EXPECT_NEAR(again.x, p.x, 1e-3f);
            EXPECT_NEAR(again.y, p.y, 1e-3f);
        }
    }
}

class TableTest : public BoardTest {
protected:
    // A 4 x 3 puzzle of an 800 x 600 picture, cut and come to rest on a w x h
    // screen whose play panel starts at `bottom`.
    std::unique_ptr<PUZZLE_PIECES_SYSTEM> Scattered(int w, int h, int bottom) {
        game.game->ChangeResolution(w, h, false);
        auto board = Board(Picture(800, 600), 3, 1.0f, true);
        board->SetTable(w, bottom);
        board->state = 3;
        board->Update(0, 0);
        SetDt(1.0f / 60);
        for (int frame = 0; frame < 150; ++frame) board->Update(0, 0);
        return board;
    }

    // Every piece lies above the panel, inside the screen, and clear of the
    // closed pocket's button, which would take the press meant for it.
    static void ExpectAbovePanel(const PUZZLE_PIECES_SYSTEM& board, int w, int bottom, bool destination) {
        const TABLE_RECT& pocket = board.pocketCorner;
        ASSERT_GT(pocket.W(), 0);
        for (const PUZZLE_PIECES* p : board.regularList) {
            const TABLE_RECT box = CellBox(p, destination);
            const ZST::iPOINT a = board.OnScreen(box.x0, box.y0), b = board.OnScreen(box.x1, box.y1);
            EXPECT_GE(a.x, 0);
            EXPECT_GE(a.y, 0);
            EXPECT_LE(b.x, w);
            EXPECT_LE(b.y, bottom) << "piece " << p->icol << "," << p->irow << " under the panel";
            EXPECT_TRUE(a.x >= pocket.x1 || a.y >= pocket.y1)
                << "piece " << p->icol << "," << p->irow << " under the pocket's button";
        }
    }

    static std::vector<PUZZLE_PIECES*> All(const PUZZLE_PIECES_SYSTEM& board) {
        return {board.regularList.begin(), board.regularList.end()};
    }
};

TEST_F(TableTest, TargetAndScatteredPiecesFitTheScreenAboveThePanel) {
    const struct {
        int w, h, bottom;
        float minCell, maxCell;  // a cell's side on the screen
    } screens[] = {
        {800, 600, 520, 40, 120},
        {1024, 768, 690, 60, 150},
        {1920, 1080, 990, 150, 200},
        {2560, 1440, 1350, 150, 200},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
        auto board = Scattered(s.w, s.h, s.bottom);
        ASSERT_EQ(board->regularList.size(), 12u);
        const PUZZLE_PIECES_SYSTEM& b = *board;
        // The target lies on the table, and no piece lies on it.
        EXPECT_LE(b.startclip.x, -400);
        EXPECT_LE(b.startclip.y, -300);
        EXPECT_GE(b.endclip.x, 400);
        EXPECT_GE(b.endclip.y, 300);
        for (const PUZZLE_PIECES* p : b.regularList) {
            const TABLE_RECT box = CellBox(p, false);
            EXPECT_TRUE(box.x1 <= -400 || box.x0 >= 400 || box.y1 <= -300 || box.y0 >= 300)
                << "piece " << p->icol << "," << p->irow << " on the target";
        }
        ExpectApart(All(b), false);
        ExpectAbovePanel(b, s.w, s.bottom, false);
        const float cell = static_cast<float>(b.regularList.front()->radius.x) * b.view.scale;
        EXPECT_GE(cell, s.minCell);
        EXPECT_LE(cell, s.maxCell);
        // A piece is picked where it is seen.
        const PUZZLE_PIECES* p = b.regularList[5];
        const ZST::iPOINT seen = b.OnScreen(p->spr->pos.x, p->spr->pos.y);
        const ZST::iPOINT at = b.AtTable(static_cast<float>(seen.x), static_cast<float>(seen.y));
        EXPECT_EQ(b.pieceList[static_cast<std::size_t>(board->WhoIn(at.x, at.y) - 1)], p);
        // Joints are judged in table units: the same tolerance on every screen.
        EXPECT_EQ(GAME::SnapTolerance(p->radius), 40);
    }
}

TEST_F(TableTest, SortingLaysAPileOutInRowsAboveThePanel) {
    auto board = Scattered(1024, 768, 690);
    for (PUZZLE_PIECES* p : board->regularList) p->SetPos(0, 0);
    // A group stays where it lies, and nothing is sorted onto it.
    PUZZLE_PIECES *a = board->regularList[0], *b = board->regularList[1];
    a->nstr = b->nstr = 1;
    board->countstr = 1;
    const ZST::iPOINT corner(board->startclip.x + a->radius.x, board->startclip.y + a->radius.y);
    a->SetPos(corner.x, corner.y);
    b->SetPos(corner.x + a->radius.x, corner.y);
    b->rottata = a->rottata;
    board->Sort();
    EXPECT_EQ(a->destPoint, corner);
    std::vector<PUZZLE_PIECES*> all = All(*board);
    ExpectApart(all, true);
    ExpectAbovePanel(*board, 1024, 690, true);
    // The border pieces come first, in the top rows.
    const auto border = std::find_if(all.begin(), all.end(), [](const PUZZLE_PIECES* p) { return p->borda && p->nstr == 0; });
    const auto inner = std::find_if(all.begin(), all.end(), [](const PUZZLE_PIECES* p) { return !p->borda; });
    ASSERT_NE(border, all.end());
    ASSERT_NE(inner, all.end());
    EXPECT_LE((*border)->destPoint.y, (*inner)->destPoint.y);
}

}  // namespace
