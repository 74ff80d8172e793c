// The finish of a freshly cut piece: a bevel that lights the top and left rims and
// shades the bottom and right ones, then soft steps of alpha along the edge.
#include <cstdlib>
#include <vector>

#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "Tools/PUZZLE_TOOLS.h"

namespace GAME {

namespace {

constexpr ZOT::DWORD kColour = 0x00FFFFFFu;

int Alpha(ZOT::DWORD p) { return static_cast<int>(p >> 24); }

ZOT::DWORD WithAlpha(ZOT::DWORD p, int a) { return (p & kColour) | static_cast<ZOT::DWORD>(a) << 24; }

std::size_t At(int x, int y, int w) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
}

// Calls f with each 4-neighbour of (x, y) inside the picture: left, right, up, down.
template <typename F>
[[gnu::always_inline]] inline void Around(const ZOT::DWORD* bits, int w, int h, int x, int y, F&& f) {
    const ZOT::DWORD* p = bits + At(x, y, w);
    if (x > 0) f(p[-1]);
    if (x < w - 1) f(p[1]);
    if (y > 0) f(p[-w]);
    if (y < h - 1) f(p[w]);
}

// The opaque 4-neighbours of (x, y): how many, and the last of them.
struct Opaque {
    int n = 0;
    ZOT::DWORD last = 0;
};

[[gnu::always_inline]] inline Opaque OpaqueAround(const ZOT::DWORD* bits, int w, int h, int x, int y) {
    Opaque o;
    Around(bits, w, h, x, y, [&](ZOT::DWORD q) {
        if (Alpha(q) == 255) {
            ++o.n;
            o.last = q;
        }
    });
    return o;
}

}  // namespace

void PUZZLE_PIECES_SYSTEM::DrawBeauty(ZOT::ZOTTEX tex, ZST::iPOINT size) {
    const ZST::iPOINT real = zot->GetTextureWH(tex);
    const int w = GAMETOOLS::MinInt(size.x, real.x), h = GAMETOOLS::MinInt(size.y, real.y);
    ZOT::DWORD* bits = zot->TextureLock(tex);
    if (!bits) return;
    // The rim is about 2 % of the piece deep, 2 to 5 pixels.
    int s = static_cast<int>(size.x * 0.02), k = 6 * s;
    if (s < 2) {
        s = 2;
        k = 20;
    }
    if (s > 5) {
        s = 5;
        k = 30;
    }
    const auto point = [&](int x, int y, int v) { GAMETOOLS::DrawPointInTex(x, y, bits, real.x, real.y, v); };
    // Down every column: light where a run of the piece starts, dark where it ends.
    // Each column is independent, so they are walked side by side row after row.
    std::vector<char> run(static_cast<std::size_t>(w > 0 ? w : 0), 0);
    for (int y = 0; y < h - 1; ++y) {
        for (int x = 0; x < w - 1; ++x) {
            ZOT::DWORD& p = bits[At(x, y, real.x)];
            if (p != 0) {
                // Cut-line pixels came in transparent; inside a run they belong to the piece.
                if (Alpha(p) == 0) p |= 0xFF000000u;
                if (!run[static_cast<std::size_t>(x)]) {
                    for (int i = 0; i < s; ++i) point(x, y + i, std::abs(k - i * s));
                    run[static_cast<std::size_t>(x)] = 1;
                }
            } else if (run[static_cast<std::size_t>(x)]) {
                for (int i = 1; i <= s; ++i) point(x, y - i, -std::abs(k - (s - 1) * i));
                run[static_cast<std::size_t>(x)] = 0;
            }
        }
    }
    // Along every row the same, left to right.
    for (int y = 0; y < h; ++y) {
        bool inRun = false;
        for (int x = 0; x < w - 1; ++x) {
            ZOT::DWORD& p = bits[At(x, y, real.x)];
            if (p != 0) {
                if (!inRun) {
                    for (int i = 0; i < s; ++i) point(x + i, y, std::abs(k - i * s));
                    inRun = true;
                }
                if (Alpha(p) == 0) p = WithAlpha(p, 254);
            } else if (inRun) {
                for (int i = 1; i <= s; ++i) point(x - i, y, -std::abs(k - (s - 1) * i));
                inRun = false;
            }
        }
    }
    zot->TextureUnlock(tex);
}

int PUZZLE_PIECES_SYSTEM::GetPowerPixel(const ZOT::DWORD* bits, int w, int h, int y, int x, ZOT::BYTE a) {
    int n = 0;
    Around(bits, w, h, x, y, [&](ZOT::DWORD q) { n += Alpha(q) == a; });
    return n;
}

ZOT::DWORD PUZZLE_PIECES_SYSTEM::GetAnyPix(const ZOT::DWORD* bits, int w, int h, int y, int x) {
    return OpaqueAround(bits, w, h, x, y).last;
}

void PUZZLE_PIECES_SYSTEM::SmoothAlpha(ZOT::ZOTTEX tex) {
    const ZST::iPOINT size = zot->GetTextureWH(tex);
    const int w = size.x, h = size.y;
    ZOT::DWORD* bits = zot->TextureLock(tex);
    if (!bits) return;
    // Transparent pixels in a notch of the edge take the colour of the piece:
    // opaque when mostly surrounded, nearly opaque in a corner.
    std::vector<std::size_t> steps;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            ZOT::DWORD& p = bits[At(x, y, w)];
            if (Alpha(p) != 0) continue;
            // Most of a piece texture is empty margin: nothing at all around.
            const bool inner = x > 0 && y > 0 && x < w - 1 && y < h - 1;
            if (inner && (((&p)[-1] | (&p)[1] | (&p)[-w] | (&p)[w]) & 0xFF000000u) == 0) continue;
            const Opaque o = OpaqueAround(bits, w, h, x, y);
            if (o.n == 1)
                steps.push_back(At(x, y, w));
            else if (o.n == 2)
                p = WithAlpha(o.last, 230);
            else if (o.n >= 3)
                p = o.last;
        }
    }
    // Pixels beside a straight stretch of edge fade out along it from each corner.
    int a = 210;
    for (int round = 0; round < 10; ++round, a -= 20) {
        for (const std::size_t i : steps) {
            if (Alpha(bits[i]) != 0) continue;
            const int x = static_cast<int>(i % static_cast<std::size_t>(w)), y = static_cast<int>(i / static_cast<std::size_t>(w));
            if (GetPowerPixel(bits, w, h, y, x, static_cast<ZOT::BYTE>(a + 20)) > 0)
                bits[i] = WithAlpha(GetAnyPix(bits, w, h, y, x), a);
        }
    }
    zot->TextureUnlock(tex);
}

}  // namespace GAME
