// The finish of a piece: bevel depth and strength by texture width, which pixels
// count as the piece, and the soft steps along its edge.
#include <vector>

#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/GameGlobals.h"
#include "tests/board/BoardTest.h"

using GAME::PUZZLE_PIECES_SYSTEM;

namespace {

std::size_t At(int x, int y, int w) { return static_cast<std::size_t>(y * w + x); }
int Blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }

}  // namespace

TEST_F(BoardTest, TheBevelIsTwoPixelsDeepOnSmallPiecesAndFiveOnLargeOnes) {
    struct Case {
        int w;
        int depth, strength;
    };
    const Case cases[] = {{60, 2, 20}, {149, 2, 12}, {150, 3, 18}, {249, 4, 24}, {250, 5, 30}, {400, 5, 30}};
    const int h = 60, top = 20, bottom = 40, grey = 0x80;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const ZOT::ZOTTEX tex = zot->TextureCreate(c.w, h);
        {
            ZOT::DWORD* p = zot->TextureLock(tex);
            for (int y = top; y < bottom; ++y)
                for (int x = 10; x < c.w - 10; ++x) p[At(x, y, c.w)] = 0xFF808080u;
            p[At(c.w / 2 + 1, 30, c.w)] = 0x00808080u;  // a cut line's colour, still transparent
            p[At(c.w / 2 + 2, 30, c.w)] = 0;             // a black cut-line pixel
            zot->TextureUnlock(tex);
        }
        PUZZLE_PIECES_SYSTEM::DrawBeauty(tex, ZST::iPOINT(c.w, h));
        const auto px = Pixels(tex);
        const int x = c.w / 2, s = c.depth, k = c.strength;
        for (int i = 0; i < s; ++i) EXPECT_EQ(Blue(px[At(x, top + i, c.w)]), grey + k - i * s) << "top row " << i;
        EXPECT_EQ(Blue(px[At(x, top + s, c.w)]), grey);
        for (int i = 1; i <= s; ++i)
            EXPECT_EQ(Blue(px[At(x, bottom - i, c.w)]), grey - std::abs(k - (s - 1) * i)) << "bottom row " << i;
        EXPECT_EQ(Blue(px[At(x, bottom - s - 1, c.w)]), grey);
        EXPECT_EQ(px[At(x + 1, 30, c.w)] >> 24, 255u);
        EXPECT_EQ(px[At(x + 2, 30, c.w)], 0u);
        zot->TextureFree(tex);
    }
}

TEST_F(BoardTest, TheBevelReachesTheTextureEdgesWithoutWritingPastThem) {
    // Runs that start on the last rows and columns and end on the first ones: the
    // rims would fall outside the texture.
    const int w = 250, h = 8;
    const ZOT::ZOTTEX tex = zot->TextureCreate(w, h);
    {
        ZOT::DWORD* p = zot->TextureLock(tex);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (y < 2 || y >= h - 2 || x >= w - 3) p[At(x, y, w)] = 0xFF808080u;
        zot->TextureUnlock(tex);
    }
    PUZZLE_PIECES_SYSTEM::DrawBeauty(tex, ZST::iPOINT(w, h));
    const auto px = Pixels(tex);
    // Column 5: a run on the top two rows, lit and then shaded where it ends; one
    // on the bottom rows that never ends inside the column scan.
    EXPECT_EQ(Blue(px[At(5, 0, w)]), 0x80 + 30 - 22);
    EXPECT_EQ(Blue(px[At(5, 6, w)]), 0x80 + 30);
    EXPECT_EQ(px[At(5, 3, w)], 0u);
    // The rows' light rims stop at the right edge instead of running into the next row.
    EXPECT_EQ(Blue(px[At(0, 6, w)]), 0x80 + 30 + 30);
    EXPECT_EQ(Blue(px[At(1, 6, w)]), 0x80 + 30 + 25);
}

TEST_F(BoardTest, EdgeStepsFadeAlongTheEdgeFromACorner) {
    // . . . . . .
    // . . . A A A
    // B B B B B B
    // B B B B . B     the hole is closed
    // B B B B C B
    const int w = 6, h = 5;
    const std::uint32_t a = 0xFF0000AAu, b = 0xFF0000BBu, c = 0xFF0000CCu;
    const ZOT::ZOTTEX tex = zot->TextureCreate(w, h);
    {
        ZOT::DWORD* p = zot->TextureLock(tex);
        for (int x = 3; x < 6; ++x) p[At(x, 1, w)] = a;
        for (int y = 2; y < 5; ++y)
            for (int x = 0; x < 6; ++x) p[At(x, y, w)] = b;
        p[At(4, 3, w)] = 0;
        p[At(4, 4, w)] = c;
        zot->TextureUnlock(tex);
    }
    PUZZLE_PIECES_SYSTEM::SmoothAlpha(tex);
    const auto px = Pixels(tex);
    // The corner pixel takes the last opaque neighbour of left, right, up, down.
    EXPECT_EQ(px[At(2, 1, w)], 0xE60000BBu);
    EXPECT_EQ(px[At(1, 1, w)], 0xD20000BBu);
    EXPECT_EQ(px[At(0, 1, w)], 0xBE0000BBu);
    EXPECT_EQ(px[At(4, 3, w)], c);
    for (int x = 0; x < w; ++x) EXPECT_EQ(px[At(x, 0, w)], 0u) << x;
    EXPECT_EQ(PUZZLE_PIECES_SYSTEM::GetPowerPixel(px.data(), w, h, 0, 4, 255), 1);
    EXPECT_EQ(PUZZLE_PIECES_SYSTEM::GetAnyPix(px.data(), w, h, 0, 0), 0u);
}
