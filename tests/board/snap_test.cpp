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
    // 4 x 3 cells of 100 pixels; piece (1, 1) lies at (500, 400).
    const SnapCase cases[] = {
        {"nine pixels across the joint", {{1, 1, 500, 400}}, {2, 1, 600, 409}, {{1, 1}, {2, 1}}},
        {"ten pixels across the joint", {{1, 1, 500, 400}}, {2, 1, 600, 410}, {}},
        {"nine pixels along the joint", {{1, 1, 500, 400}}, {1, 2, 509, 500}, {{1, 1}, {1, 2}}},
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
