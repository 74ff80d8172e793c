// Snapping rules, one table: how close, on which side and in which turn a
// dropped piece must lie to join its neighbours, and what joins it makes.
#include <algorithm>
#include <set>

#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "tests/board/BoardTest.h"

using GAME::PUZZLE_PIECES;
using GAME::PUZZLE_PIECES_SYSTEM;

namespace {

struct Placed {
    int col, row;
    int x, y;  // position
    int rottata = 0;
    int nstr = 0;
};

struct SnapCase {
    const char* name;
    std::vector<Placed> lying;  // already on the table
    Placed dropped;
    std::set<std::pair<int, int>> joined;  // the dropped piece's group afterwards, empty if it stays loose
};

PUZZLE_PIECES* Find(PUZZLE_PIECES_SYSTEM& board, int col, int row) {
    return board.regularList[static_cast<std::size_t>(row * board.countPieceX + col)];
}

int IndexOf(const PUZZLE_PIECES_SYSTEM& board, const PUZZLE_PIECES* p) {
    return static_cast<int>(std::find(board.pieceList.begin(), board.pieceList.end(), p) - board.pieceList.begin());
}

void Put(PUZZLE_PIECES_SYSTEM& board, const Placed& at) {
    PUZZLE_PIECES* p = Find(board, at.col, at.row);
    p->SetPos(at.x, at.y);
    p->rottata = at.rottata;
    p->nstr = at.nstr;
}

TEST_F(BoardTest, ADroppedPieceSnapsOnlyToTrueNeighboursLyingReady) {
    // 4 x 3 cells of 100 pixels, which snap within 20; piece (1, 1) lies at (500, 400).
    const SnapCase cases[] = {
        {"twenty pixels across the joint", {{1, 1, 500, 400}}, {2, 1, 600, 420}, {{1, 1}, {2, 1}}},
        {"21 pixels across the joint", {{1, 1, 500, 400}}, {2, 1, 600, 421}, {}},
        {"twenty pixels along the joint", {{1, 1, 500, 400}}, {1, 2, 520, 500}, {{1, 1}, {1, 2}}},
        {"21 pixels short of the joint", {{1, 1, 500, 400}}, {2, 1, 579, 400}, {}},
        {"right neighbour lying to the left", {{1, 1, 500, 400}}, {2, 1, 400, 400}, {}},
        {"upper neighbour lying below", {{1, 1, 500, 400}}, {1, 0, 500, 500}, {}},
        {"a cell apart but not neighbours", {{1, 1, 500, 400}}, {3, 1, 600, 400}, {}},
        {"turned differently", {{1, 1, 500, 400, 0}}, {2, 1, 600, 400, 1}, {}},
        // Turned a quarter clockwise, the right neighbour lies below.
        {"both turned a quarter", {{1, 1, 500, 400, 1}}, {2, 1, 500, 500, 1}, {{1, 1}, {2, 1}}},
        {"both upside down", {{1, 1, 500, 400, 2}}, {2, 1, 400, 400, 2}, {{1, 1}, {2, 1}}},
        {"both turned three quarters", {{1, 1, 500, 400, 3}}, {2, 1, 500, 300, 3}, {{1, 1}, {2, 1}}},
        {"against two neighbours at once",
         {{1, 1, 500, 400}, {2, 0, 600, 300}},
         {2, 1, 603, 404},
         {{1, 1}, {2, 0}, {2, 1}}},
        {"already one group", {{1, 1, 500, 400, 0, 7}}, {2, 1, 600, 400, 0, 7}, {{1, 1}, {2, 1}}},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = Board(Picture(400, 300), 3, 0, true);
        board->Narezator();
        for (const Placed& at : c.lying) Put(*board, at);
        Put(*board, c.dropped);
        PUZZLE_PIECES* a = Find(*board, c.dropped.col, c.dropped.row);
        const int groupsBefore = board->countstr;
        bool glued = false;
        while (board->Banzai(IndexOf(*board, a))) glued = true;
        EXPECT_EQ(glued, !c.joined.empty() && c.dropped.nstr == 0);
        std::set<std::pair<int, int>> group;
        if (a->nstr != 0)
            for (const PUZZLE_PIECES* p : board->regularList)
                if (p->nstr == a->nstr) group.emplace(p->icol, p->irow);
        EXPECT_EQ(group, c.joined);
        if (!glued) {
            EXPECT_EQ(board->countstr, groupsBefore);
            continue;
        }
        // Snapped exactly a cell from the neighbour it was dropped against.
        const PUZZLE_PIECES* b = Find(*board, c.lying[0].col, c.lying[0].row);
        const int dx = std::abs(a->GetPosX() - b->GetPosX()), dy = std::abs(a->GetPosY() - b->GetPosY());
        EXPECT_EQ(std::max(dx, dy), 100);
        EXPECT_EQ(std::min(dx, dy), 0);
        EXPECT_EQ(board->regCg, static_cast<int>(c.joined.size()) - 1);
    }
}

TEST(SnapTolerance, GrowsWithThePieceButNeverBelowNinePixels) {
    struct Case {
        ZST::iPOINT cell;
        int snap;
    };
    const Case cases[] = {
        {{20, 20}, 9},   {{45, 45}, 9},   {{50, 50}, 10},   {{100, 80}, 16},
        {{80, 100}, 16}, {{200, 150}, 30}, {{250, 250}, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GAME::SnapTolerance(c.cell), c.snap) << c.cell.x << " x " << c.cell.y;
}

// The whole rule at every size: a piece dropped right at the tolerance joins
// exactly into place, one pixel further it stays loose.
TEST_F(BoardTest, SnappingFollowsThePieceSize) {
    struct Case {
        int picW, picH, minCount;  // pictures whose cells come out w x h
    };
    const Case cases[] = {{400, 300, 3}, {1600, 1200, 3}, {240, 180, 6}, {1200, 900, 15}};
    for (const Case& c : cases) {
        // One board at a time: boards share the game's emitters and font.
        ZST::iPOINT cell;
        {
            auto sized = Board(Picture(c.picW, c.picH), c.minCount, 0, true);
            sized->Narezator();
            cell = Find(*sized, 1, 1)->radius;
        }
        const int snap = GAME::SnapTolerance(cell);
        SCOPED_TRACE(testing::Message() << cell.x << " x " << cell.y << " cells, " << snap << " px");
        for (const int off : {snap, snap + 1}) {
            auto fresh = Board(Picture(c.picW, c.picH), c.minCount, 0, true);
            fresh->Narezator();
            Put(*fresh, {1, 1, 500, 400});
            Put(*fresh, {2, 1, 500 + cell.x, 400 + off});
            PUZZLE_PIECES* a = Find(*fresh, 2, 1);
            const bool glued = fresh->Banzai(IndexOf(*fresh, a));
            EXPECT_EQ(glued, off == snap) << off << " px across";
            if (glued) {
                EXPECT_EQ(ZST::iPOINT(a->GetPosX(), a->GetPosY()), ZST::iPOINT(500 + cell.x, 400));
            }
        }
    }
}

TEST_F(BoardTest, FastAssemblyPlacesOnlyUprightPiecesDroppedNearTheirHome) {
    struct Case {
        int offset, rottata;
        bool placed;
    };
    // Cells of 100 pixels: within a third of a cell of home is near enough.
    const Case cases[] = {{20, 0, true}, {33, 0, false}, {5, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " px, turned " << c.rottata);
        auto board = Board(Picture(400, 300), 3, 0, true);
        board->Narezator();
        PUZZLE_PIECES* p = Find(*board, 2, 1);
        const ZST::iPOINT home = board->HomePosition(p);
        Put(*board, {2, 1, home.x + c.offset, home.y, c.rottata});
        EXPECT_EQ(board->TestFastCollector(IndexOf(*board, p)), c.placed ? 1 : 0);
        EXPECT_EQ(p->fixedPos, c.placed);
        EXPECT_EQ(ZST::iPOINT(p->GetPosX(), p->GetPosY()) == home, c.placed);
    }
}

}  // namespace
