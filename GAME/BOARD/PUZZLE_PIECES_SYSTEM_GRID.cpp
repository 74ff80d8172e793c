// The cutting grid: nodes shifted by a hash of their index, one ear on every inner
// edge, and the 24-point outline of every piece. Everything depends only on the
// picture size and the options, so the same puzzle is cut the same way every time.
#include <algorithm>
#include <vector>

#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/GameGlobals.h"
#include "Tools/PUZZLE_TOOLS.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

namespace {

constexpr int kEar = 7;

// The ear: u in percent along the edge, v in percent across it.
constexpr int kEarU[kEar] = {25, 48, 35, 50, 65, 52, 75};
constexpr int kEarV[kEar] = {-3, 0, 16, 25, 16, 0, -3};

ZST::iPOINT Minus(ZST::iPOINT a, ZST::iPOINT b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

PUZZLE_PIECES_SYSTEM::Grid PUZZLE_PIECES_SYSTEM::GridFor(int w, int h) const {
    Grid g{};
    g.d = std::min(opt.distortion, 1.0f) / 5;
    const auto m = static_cast<float>(opt.minCount);
    if (static_cast<float>(w) / static_cast<float>(h) <= 1) {
        g.countX = opt.minCount;
        g.countY = static_cast<int>(m * static_cast<float>(h) / static_cast<float>(w) + 0.5f);
    } else {
        g.countX = static_cast<int>(m * static_cast<float>(w) / static_cast<float>(h) + 0.5f);
        g.countY = opt.minCount;
    }
    g.cw = static_cast<int>(static_cast<float>(w) / static_cast<float>(g.countX) + 0.5f);
    g.ch = static_cast<int>(static_cast<float>(h) / static_cast<float>(g.countY) + 0.5f);
    return g;
}

void PUZZLE_PIECES_SYSTEM::InitPuzzleEar(ZST::iPOINT* p) {
    for (int i = 0; i < kEar; ++i) p[i] = ZST::iPOINT(kEarU[i], kEarV[i]);
}

void PUZZLE_PIECES_SYSTEM::ChangeCoordFromVector(int x0, int y0, int x1, int y1, ZST::iPOINT* p, bool flip) {
    // Cosine and sine of 1.57 rad: the cross direction is the edge turned a hair
    // less than a quarter turn.
    const float c = 0.0007963267107332633f, s = 0.9999996829318346f;
    const auto dx = static_cast<float>(x1 - x0), dy = static_cast<float>(y1 - y0);
    for (int i = 0; i < kEar; ++i) {
        const auto u = static_cast<float>(p[i].x);
        const auto v = static_cast<float>(flip ? -p[i].y : p[i].y);
        p[i].x = static_cast<int>(static_cast<float>(x0) + (dx * c - dy * s) * v / 100 + dx * u / 100);
        p[i].y = static_cast<int>(static_cast<float>(y0) + (dx * s + dy * c) * v / 100 + dy * u / 100);
    }
}

void PUZZLE_PIECES_SYSTEM::DrawGrid(ZOT::ZOTCOLOR col, int thick, ZOT::ZOTTEX tex) {
    if (!tex) {
        tex = frameGrid->GetTexture();
        GAMETOOLS::PillAll(0x00FFFFFFu, tex);
    }
    const ZST::iPOINT size = zot->GetTextureWH(tex);
    const Grid g = GridFor(size.x, size.y);
    countPieceX = g.countX;
    countPieceY = g.countY;
    const int nx = countPieceX + 1;

    std::vector<ZST::iPOINT> nodes(static_cast<std::size_t>(nx) * static_cast<std::size_t>(countPieceY + 1));
    const auto node = [&](int row, int col) -> ZST::iPOINT& {
        return nodes[static_cast<std::size_t>(row) * static_cast<std::size_t>(nx) + static_cast<std::size_t>(col)];
    };
    int n = 0;
    for (int row = 0; row <= countPieceY; ++row) {
        for (int col = 0; col <= countPieceX; ++col, ++n) {
            const float off = g.d == 0 ? 0.0f
                                       : static_cast<float>(Game->Rand(n) % 10000) * 0.0001f *
                                             static_cast<float>(g.cw) * g.d;
            // The x and y shifts of a node have the same size and sign.
            const float signed_off = Game->RandB(n) ? -off : off;
            ZST::iPOINT p(static_cast<int>(static_cast<float>(g.cw * col) + signed_off),
                          static_cast<int>(static_cast<float>(g.ch * row) + signed_off));
            if (col == countPieceX) p.x = size.x;
            if (row == countPieceY) p.y = size.y;
            if (col == 0) p.x = 0;
            if (row == 0) p.y = 0;
            node(row, col) = p;
        }
    }

    pointsPieces.assign(static_cast<std::size_t>(countPieceX * countPieceY * kOutline), ZST::iPOINT());
    const auto outline = [&](int row, int col) { return &pointsPieces[static_cast<std::size_t>((row * countPieceX + col) * kOutline)]; };
    const auto centre = [&](int row, int col) { return ZST::iPOINT(col * g.cw + g.cw / 2, row * g.ch + g.ch / 2); };

    ZOT::DWORD* bits = zot->TextureLock(tex);
    int e = 0;
    ZST::iPOINT ear[kEar];
    // One edge: its ear falls to a side chosen by a hash of the edge's number.
    const auto edge = [&](ZST::iPOINT a, ZST::iPOINT b) {
        InitPuzzleEar(ear);
        ChangeCoordFromVector(a.x, a.y, b.x, b.y, ear, !Game->RandB(e));
        if (bits) GAMETOOLS::DrawBezier7(a, b, ear, size, bits, col, opt.minCount);
        ++e;
    };

    for (int c = 1; c < countPieceX; ++c) {
        for (int row = 1; row <= countPieceY; ++row) {
            const ZST::iPOINT a = node(row - 1, c), b = node(row, c);
            edge(a, b);
            ZST::iPOINT* l = outline(row - 1, c - 1);
            ZST::iPOINT* r = outline(row - 1, c);
            const ZST::iPOINT lc = centre(row - 1, c - 1), rc = centre(row - 1, c);
            for (int k = 1; k <= 5; ++k) {
                l[6 + k] = Minus(ear[k], lc);
                r[24 - k] = Minus(ear[k], rc);
            }
        }
    }
    for (int row = 1; row < countPieceY; ++row) {
        for (int c = 1; c <= countPieceX; ++c) {
            edge(node(row, c - 1), node(row, c));
            ZST::iPOINT* above = outline(row - 1, c - 1);
            ZST::iPOINT* below = outline(row, c - 1);
            const ZST::iPOINT ac = centre(row - 1, c - 1), bc = centre(row, c - 1);
            for (int k = 1; k <= 5; ++k) {
                above[18 - k] = Minus(ear[k], ac);
                below[k] = Minus(ear[k], bc);
            }
        }
    }
    // Every piece's corners are the nodes around its cell, those on the
    // picture's left and right edges half a cell out, and a side on the
    // picture's edge is straight; a picture one piece wide or high has no
    // inner edge that would set them.
    for (int row = 0; row < countPieceY; ++row) {
        for (int col = 0; col < countPieceX; ++col) {
            ZST::iPOINT* o = outline(row, col);
            const auto corner = [&](int r, int c) {
                ZST::iPOINT p = Minus(node(r, c), centre(row, col));
                if (c == 0) p.x = -g.cw / 2;
                if (c == countPieceX) p.x = g.cw / 2;
                return p;
            };
            o[0] = corner(row, col);
            o[6] = corner(row, col + 1);
            o[12] = corner(row + 1, col + 1);
            o[18] = corner(row + 1, col);
            if (row == 0) std::fill(o + 1, o + 6, ZST::iPOINT(0, -g.ch / 2));
            if (col == countPieceX - 1) std::fill(o + 7, o + 12, ZST::iPOINT(g.cw / 2, 0));
            if (row == countPieceY - 1) std::fill(o + 13, o + 18, ZST::iPOINT(0, g.ch / 2));
            if (col == 0) std::fill(o + 19, o + 24, ZST::iPOINT(-g.cw / 2, 0));
        }
    }
    if (bits) zot->TextureUnlock(tex);
    if (thick == 1) DrawGrid3px(col);
}

void PUZZLE_PIECES_SYSTEM::DrawGrid3px(ZOT::ZOTCOLOR col) {
    const ZOT::ZOTTEX tex = frameGrid->GetTexture();
    const ZST::iPOINT size = zot->GetTextureWH(tex);
    ZOT::DWORD* bits = zot->TextureLock(tex);
    if (!bits) return;
    const int w = size.x, h = size.y;
    const auto widen = [&](int x, int y) {
        ZOT::DWORD& p = bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
        if (p != col) p = 0x77FFFFFFu;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] != col)
                continue;
            if (x > 0) widen(x - 1, y);
            if (x < w - 1) widen(x + 1, y);
            if (y > 0) widen(x, y - 1);
            if (y < h - 1) widen(x, y + 1);
        }
    }
    zot->TextureUnlock(tex);
}

}  // namespace GAME
