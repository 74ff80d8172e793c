// The flood fill that lifts one piece out of the picture copy. It runs breadth
// first between two frontier lists; they grow as far as a piece needs.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "ST/ST_GAME.h"
#include "Tools/PUZZLE_TOOLS.h"

namespace GAMETOOLS {

namespace {

constexpr ZOT::DWORD kAlpha = 0xFF000000u;

struct Fill {
    ZOT::DWORD* src;
    ZOT::DWORD* dst;
    const ZOT::DWORD* grid;
    int srcW, gridW, gridH, dstW;
    int ox, oy;          // destination pixel = picture pixel + (ox, oy)
    int x0, y0, x1, y1;  // where the fill may go, in picture pixels: [x0, x1) x [y0, y1)
};

std::size_t At(int x, int y, int w) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
}

// One pixel reached from a filled neighbour.
[[gnu::always_inline]] inline void CopyPieceNearPix(const Fill& f, int x, int y, std::vector<ZST::iPOINT>& next) {
    if (x < f.x0 || y < f.y0 || x >= f.x1 || y >= f.y1) return;
    ZOT::DWORD& s = f.src[At(x, y, f.srcW)];
    ZOT::DWORD& d = f.dst[At(x + f.ox, y + f.oy, f.dstW)];
    // The picture's outer edge stops the fill like a cut line.
    const bool edge = x == 0 || y == 0 || x == f.gridW - 1 || y == f.gridH - 1;
    if (edge || (f.grid[At(x, y, f.gridW)] & kAlpha) == 0) {
        // Its colour goes into the piece transparent, for the edge smoothing.
        d = s & ~kAlpha;
    } else if ((s & kAlpha) != 0) {
        d = s | kAlpha;
        s &= ~kAlpha;
        next.push_back({x, y});
    }
}

void CopyPieceOneStep(const Fill& f, const std::vector<ZST::iPOINT>& cur, std::vector<ZST::iPOINT>& next) {
    for (const ZST::iPOINT p : cur) {
        CopyPieceNearPix(f, p.x + 1, p.y, next);
        CopyPieceNearPix(f, p.x - 1, p.y, next);
        CopyPieceNearPix(f, p.x, p.y + 1, next);
        CopyPieceNearPix(f, p.x, p.y - 1, next);
    }
}

}  // namespace

void CopyPiece(int sx, int sy, ZOT::ZOTTEX src, ZOT::ZOTTEX dst, ZOT::ZOTTEX grid, int dw, int dh, int cx, int cy) {
    ZOT::ZOTGFX* zot = ZOT::GetGame()->GetGfx();
    const ZST::iPOINT srcWH = zot->GetTextureWH(src), gridWH = zot->GetTextureWH(grid), dstWH = zot->GetTextureWH(dst);
    ZOT::DWORD* d = zot->TextureLock(dst);
    ZOT::DWORD* s = zot->TextureLock(src);
    ZOT::DWORD* g = zot->TextureLock(grid);
    if (d && s && g) {
        // The piece's cell centre lands at (dw - dw / 2, dh - dh / 2); the fill stays
        // inside the picture, the mask and the piece texture.
        const int ox = dw - dw / 2 - cx, oy = dh - dh / 2 - cy;
        const Fill f{s,
                     d,
                     g,
                     srcWH.x,
                     gridWH.x,
                     gridWH.y,
                     dstWH.x,
                     ox,
                     oy,
                     std::max(0, -ox),
                     std::max(0, -oy),
                     std::min({srcWH.x, gridWH.x, std::min(dw, dstWH.x) - ox}),
                     std::min({srcWH.y, gridWH.y, std::min(dh, dstWH.y) - oy})};
        // Kept from piece to piece: after the first pieces of a cut they no longer grow.
        thread_local std::vector<ZST::iPOINT> cur, next;
        cur.assign(1, ZST::iPOINT(sx, sy));
        while (!cur.empty()) {
            next.clear();
            CopyPieceOneStep(f, cur, next);
            cur.swap(next);
        }
    }
    zot->TextureUnlock(grid);
    zot->TextureUnlock(src);
    zot->TextureUnlock(dst);
}

}  // namespace GAMETOOLS
