// The pixel routines under the cutter: clipped writes, closed cut lines, and a
// flood fill whose frontier grows as far as a piece needs.
#include <vector>

#include "Tools/PUZZLE_TOOLS.h"
#include "GAME/GameGlobals.h"
#include "tests/board/BoardTest.h"

namespace {

constexpr std::uint32_t kGuard = 0xDEADBEEFu;

std::size_t At(int x, int y, int w) { return static_cast<std::size_t>(y * w + x); }

}  // namespace

TEST_F(BoardTest, PointsOutsideThePictureAreNotWritten) {
    const int w = 5, h = 4;
    // The picture with guard words before and after it.
    std::vector<std::uint32_t> mem(w * h + 2 * w, kGuard);
    std::uint32_t* bits = mem.data() + w;
    std::fill(bits, bits + w * h, 0xFF808080u);
    // Inside, a point lightens or darkens the colour and keeps the alpha; a
    // transparent pixel is left alone.
    GAMETOOLS::DrawPointInTex(1, 1, bits, w, h, 200);
    EXPECT_EQ(bits[At(1, 1, w)], 0xFFFFFFFFu);
    GAMETOOLS::DrawPointInTex(2, 1, bits, w, h, -200);
    EXPECT_EQ(bits[At(2, 1, w)], 0xFF000000u);
    bits[At(3, 1, w)] = 0x00808080u;
    GAMETOOLS::DrawPointInTex(3, 1, bits, w, h, 30);
    EXPECT_EQ(bits[At(3, 1, w)], 0x00808080u);
    for (const auto& [x, y] : {std::pair{-1, 0}, std::pair{w, 0}, std::pair{0, -1}, std::pair{0, h}, std::pair{w, h - 1},
                               std::pair{-1, h}})
        GAMETOOLS::DrawPointInTex(x, y, bits, w, h, 40);
    GAMETOOLS::DrawLineInTex(-3, -3, w + 3, h + 3, w, h, bits, 0x12345678u);
    for (int i = 0; i < w; ++i) {
        EXPECT_EQ(mem[static_cast<std::size_t>(i)], kGuard);
        EXPECT_EQ(mem[static_cast<std::size_t>(w + w * h + i)], kGuard);
    }
}

TEST_F(BoardTest, AFillStopsAtAClosedChainOfLines) {
    const int n = 100;
    const ZOT::ZOTTEX src = zot->TextureCreate(n, n), mask = zot->TextureCreate(n, n), dst = zot->TextureCreate(n, n);
    GAMETOOLS::PillAll(0xFF336699u, src);
    GAMETOOLS::PillAll(0xFFFFFFFFu, mask);
    {
        // A diamond of diagonal lines, the hardest case for a 4-connected fill.
        ZOT::DWORD* m = zot->TextureLock(mask);
        const ZST::iPOINT c[] = {{50, 10}, {90, 50}, {50, 90}, {10, 50}, {50, 10}};
        for (int i = 0; i < 4; ++i) GAMETOOLS::DrawLineInTex(c[i].x, c[i].y, c[i + 1].x, c[i + 1].y, n, n, m, 0x00FFFFFFu);
        zot->TextureUnlock(mask);
    }
    GAMETOOLS::CopyPiece(50, 50, src, dst, mask, n, n, 50, 50);
    const auto out = Pixels(dst), rest = Pixels(src);
    int filled = 0;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const int d = std::abs(x - 50) + std::abs(y - 50);
            const std::uint32_t p = out[At(x, y, n)];
            if (d > 41) {
                EXPECT_EQ(p, 0u) << x << "," << y;
                EXPECT_EQ(rest[At(x, y, n)], 0xFF336699u) << x << "," << y;
            }
            if (d < 39) {
                EXPECT_EQ(p, 0xFF336699u) << x << "," << y;
            }
            filled += p == 0xFF336699u;
        }
    }
    // The filled pixels are taken out of the picture copy, nothing else is.
    int taken = 0;
    for (const std::uint32_t p : rest) taken += p == 0x00336699u;
    EXPECT_EQ(taken, filled);
}

TEST_F(BoardTest, AFillStaysInsideItsTextureOnEverySide) {
    const int n = 100, t = 21;
    const ZOT::ZOTTEX src = zot->TextureCreate(n, n), mask = zot->TextureCreate(n, n), dst = zot->TextureCreate(t, t);
    GAMETOOLS::PillAll(0xFF336699u, src);
    GAMETOOLS::PillAll(0xFFFFFFFFu, mask);
    // No cut lines at all: only the texture bounds the fill. Cell centre (50, 50)
    // lands on texture pixel (11, 11), so the texture covers 39..59.
    GAMETOOLS::CopyPiece(50, 50, src, dst, mask, t, t, 50, 50);
    for (const std::uint32_t p : Pixels(dst)) EXPECT_EQ(p, 0xFF336699u);
    const auto rest = Pixels(src);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            EXPECT_EQ(rest[At(x, y, n)] >> 24, (x >= 39 && x <= 59 && y >= 39 && y <= 59) ? 0u : 255u) << x << "," << y;
}

TEST_F(BoardTest, AFillFrontierGrowsAsFarAsThePieceNeeds) {
    // A 1200 x 1200 piece: its frontier reaches far more than a few thousand points.
    const int n = 1200;
    const ZOT::ZOTTEX src = zot->TextureCreate(n, n), mask = zot->TextureCreate(n, n), dst = zot->TextureCreate(n, n);
    GAMETOOLS::PillAll(0xFF336699u, src);
    GAMETOOLS::PillAll(0xFFFFFFFFu, mask);
    GAMETOOLS::CopyPiece(600, 600, src, dst, mask, n, n, 600, 600);
    const auto out = Pixels(dst);
    int filled = 0;
    for (const std::uint32_t p : out) filled += p == 0xFF336699u;
    // All but the picture's outer frame, which stops the fill.
    EXPECT_EQ(filled, (n - 2) * (n - 2));
}
