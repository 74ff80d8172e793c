/*
 * Whole-texture fills, single-pixel shading and the conversion of a point array into outline nodes
 * for the cutter. PillAll and ReplaceColor both go through ForPixels, which locks the game's
 * texture, hands the pixel span to a lambda and then unlocks it; when the lock yields no pixels,
 * both the work and the unlock are skipped.
 */
#include "Tools/PUZZLE_TOOLS.h"

#include <algorithm>
#include <cstddef>

#include "ST/ST_GAME.h"

namespace GAMETOOLS {

int MaxInt(int a, int b) { return a > b ? a : b; }
int MinInt(int a, int b) { return a < b ? a : b; }

namespace {

// Runs f over the texture's pixels, row after row.
template <typename F>
void ForPixels(ZOT::ZOTTEX tex, F&& f) {
    ZOT::ZOTGFX* zot = ZOT::GetGame()->GetGfx();
    const ZST::iPOINT wh = zot->GetTextureWH(tex);
    ZOT::DWORD* bits = zot->TextureLock(tex);
    if (!bits) return;
    // The span ends w * h words past the start; the product is taken in size_t.
    f(bits, bits + static_cast<std::size_t>(wh.x) * static_cast<std::size_t>(wh.y));
    zot->TextureUnlock(tex);
}

}  // namespace

void PillAll(ZOT::ZOTCOLOR col, ZOT::ZOTTEX tex) {
    ForPixels(tex, [&](ZOT::DWORD* first, ZOT::DWORD* last) { std::fill(first, last, col); });
}

void ReplaceColor(ZOT::ZOTCOLOR from, ZOT::ZOTCOLOR to, ZOT::ZOTTEX tex) {
    ForPixels(tex, [&](ZOT::DWORD* first, ZOT::DWORD* last) { std::replace(first, last, from, to); });
}

void DrawPointInTex(int x, int y, ZOT::DWORD* bits, int w, int h, int v) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    ZOT::DWORD& p = bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
    // A pixel with alpha 0 keeps its value whatever v is.
    if ((p >> 24) == 0) return;
    ZOT::DWORD out = p & 0xFF000000u;
    // Shifts 0, 8 and 16 cover blue, green and red, while alpha stays as masked above; for
    // example, a channel of 240 with v = 40 gives 280, which is clamped to 255.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int c = std::clamp(static_cast<int>((p >> shift) & 0xFFu) + v, 0, 255);
        out |= static_cast<ZOT::DWORD>(c) << shift;
    }
    p = out;
}

void IpointToCutVector(const ZST::iPOINT* pts, ZOT::ZOTCUTVECTOR* head, int n) {
    // Each node goes in right after head, in front of the previous one, so whatever head->next
    // held before ends up behind point 0.
    for (int i = 0; i < n; ++i)
        head->next = new ZOT::ZOTCUTVECTOR{i, static_cast<float>(pts[i].x), static_cast<float>(pts[i].y), head->next};
}

}  // namespace GAMETOOLS
