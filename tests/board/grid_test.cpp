// The cutting grid: how many pieces, where the nodes lie, the ears, the outlines
// of border pieces and the preview lines.
#include <cstdlib>
#include <set>

#include "gfx/HELPERS/ZSPRITE.h"
#include "GAME/GameGlobals.h"
#include "tests/board/BoardTest.h"

using GAME::PUZZLE_PIECES_SYSTEM;

namespace {

constexpr int kOut = PUZZLE_PIECES_SYSTEM::kOutline;

const ZST::iPOINT& Point(const PUZZLE_PIECES_SYSTEM& b, int row, int col, int k) {
    return b.pointsPieces[static_cast<std::size_t>((row * b.countPieceX + col) * kOut + k)];
}

// Node (row, col) of the inner grid, read back from the outline of the piece below
// and right of it, which has it as its top-left corner.
ZST::iPOINT Node(const PUZZLE_PIECES_SYSTEM& b, int row, int col, ZST::iPOINT cell) {
    const ZST::iPOINT p = Point(b, row, col, 0);
    return {p.x + col * cell.x + cell.x / 2, p.y + row * cell.y + cell.y / 2};
}

}  // namespace

TEST_F(BoardTest, TheShorterSideGetsMinCountPiecesAndTheLongerItsShare) {
    struct Case {
        int w, h, minCount;
        int countX, countY, cw, ch;
    };
    const Case cases[] = {
        {600, 600, 3, 3, 3, 200, 200},  {800, 600, 3, 4, 3, 200, 200}, {600, 800, 3, 3, 4, 200, 200},
        {900, 600, 3, 5, 3, 180, 200},  {1000, 600, 4, 7, 4, 143, 150},
    };
    for (const Case& c : cases) {
        auto board = Board(Picture(c.w, c.h), c.minCount, 0);
        board->DrawGrid(0xFFFFFFFFu, 1, 0);
        EXPECT_EQ(board->countPieceX, c.countX) << c.w << "x" << c.h;
        EXPECT_EQ(board->countPieceY, c.countY) << c.w << "x" << c.h;
        ASSERT_EQ(board->pointsPieces.size(), static_cast<std::size_t>(c.countX * c.countY * kOut));
        // The first piece's flat left and top sides sit half a cell from its centre.
        EXPECT_EQ(Point(*board, 0, 0, 21), ZST::iPOINT(-c.cw / 2, 0)) << c.w << "x" << c.h;
        EXPECT_EQ(Point(*board, 0, 0, 3), ZST::iPOINT(0, -c.ch / 2)) << c.w << "x" << c.h;
    }
}

TEST_F(BoardTest, WithoutDistortionNodesStayOnTheGridAndOnlyTheEarsBulge) {
    auto board = Board(Picture(600, 600), 3, 0);
    board->DrawGrid(0xFFFFFFFFu, 1, 0);
    std::set<int> earSides;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            for (const auto& [k, corner] : {std::pair{0, ZST::iPOINT(-100, -100)}, std::pair{6, ZST::iPOINT(100, -100)},
                                            std::pair{12, ZST::iPOINT(100, 100)}, std::pair{18, ZST::iPOINT(-100, 100)}})
                EXPECT_EQ(Point(*board, row, col, k), corner) << row << "," << col << " point " << k;
            // An inner right side carries an ear whose tip stands a quarter cell off the side.
            if (col < 2) {
                const int tip = Point(*board, row, col, 9).x;
                EXPECT_NEAR(std::abs(tip - 100), 50, 1) << row << "," << col;
                earSides.insert(tip > 100);
            }
        }
    }
    EXPECT_EQ(earSides.size(), 2u) << "ears bulge to both sides";
}

TEST_F(BoardTest, DistortionShiftsNodesDiagonallyByAtMostAFifthOfACell) {
    const std::string picture = Picture(600, 600);
    auto board = Board(picture, 5, 1.0f);
    board->DrawGrid(0xFFFFFFFFu, 1, 0);
    const ZST::iPOINT cell(120, 120);
    int moved = 0;
    for (int row = 1; row < 5; ++row) {
        for (int col = 1; col < 5; ++col) {
            const ZST::iPOINT n = Node(*board, row, col, cell);
            const int dx = n.x - col * cell.x, dy = n.y - row * cell.y;
            EXPECT_EQ(dx, dy) << row << "," << col;
            EXPECT_LE(std::abs(dx), cell.x / 5) << row << "," << col;
            moved += dx != 0;
        }
    }
    EXPECT_GT(moved, 8);
    board.reset();  // the game has one board at a time

    // More than full distortion is full distortion; less is not.
    const auto outlines = [&](float distortion) {
        auto b = Board(picture, 5, distortion);
        b->DrawGrid(0xFFFFFFFFu, 1, 0);
        return b->pointsPieces;
    };
    const auto full = outlines(1.0f);
    EXPECT_TRUE(outlines(1.7f) == full);
    EXPECT_FALSE(outlines(0.5f) == full);
}

TEST_F(BoardTest, BorderPiecesHaveStraightOuterSides) {
    struct Case {
        int w, h, minCount;
        int nx, ny, cw, ch;
    };
    const Case cases[] = {
        {800, 600, 4, 5, 4, 160, 150},
        // No inner edge in one direction, or none at all.
        {100, 300, 1, 1, 3, 100, 100},
        {300, 100, 1, 3, 1, 100, 100},
        {100, 100, 1, 1, 1, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        auto board = Board(Picture(c.w, c.h), c.minCount, 1.0f);
        board->DrawGrid(0xFFFFFFFFu, 1, 0);
        const int nx = board->countPieceX, ny = board->countPieceY;
        ASSERT_EQ(nx, c.nx);
        ASSERT_EQ(ny, c.ny);
        for (int row = 0; row < ny; ++row) {
            for (int col = 0; col < nx; ++col) {
                const auto side = [&](int from, int to, bool xAxis, int value) {
                    for (int k = from; k <= to; ++k) {
                        const ZST::iPOINT& p = Point(*board, row, col, k % kOut);
                        EXPECT_EQ(xAxis ? p.x : p.y, value) << row << "," << col << " point " << k % kOut;
                    }
                };
                if (row == 0) side(0, 6, false, -c.ch / 2);
                if (col == nx - 1) side(6, 12, true, c.cw / 2);
                if (row == ny - 1) side(12, 18, false, c.ch / 2);
                if (col == 0) side(18, 24, true, -c.cw / 2);
            }
        }
    }
}

TEST_F(BoardTest, ThePreviewGridIsWhiteLinesWidenedOnAClearMask) {
    auto board = Board(Picture(600, 600), 3, 0.5f);
    board->DrawGrid(0xFFFFFFFFu, 1, 0);
    const auto px = Pixels(board->frameGrid->GetTexture());
    const auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y * 600 + x)]; };
    int white = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 600; ++x) {
            const std::uint32_t p = at(x, y);
            ASSERT_TRUE(p == 0x00FFFFFFu || p == 0xFFFFFFFFu || p == 0x77FFFFFFu) << std::hex << p;
            if (p != 0xFFFFFFFFu) continue;
            ++white;
            for (const auto& [nx, ny] : {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y - 1}, std::pair{x, y + 1}})
                if (nx >= 0 && ny >= 0 && nx < 600 && ny < 600) {
                    EXPECT_NE(at(nx, ny), 0x00FFFFFFu) << nx << "," << ny;
                }
        }
    }
    // Two vertical and two horizontal cut lines; the picture's own edge is not drawn.
    EXPECT_GT(white, 4 * 600);
    for (const auto& [x, y] : {std::pair{100, 0}, std::pair{0, 100}, std::pair{599, 500}, std::pair{500, 599}})
        EXPECT_EQ(at(x, y), 0x00FFFFFFu) << x << "," << y;
}
