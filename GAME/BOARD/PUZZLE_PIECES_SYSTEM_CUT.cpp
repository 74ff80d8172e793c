// Cutting the picture: every piece's texture lifted out of a copy of the picture
// along the cut lines, then its place on the table and fly-in drawn from the
// engine's generator, reseeded first so the same puzzle always comes out the same.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "Tools/PUZZLE_TOOLS.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "ST/Log.h"

namespace GAME {

int PUZZLE_PIECES_SYSTEM::Narezator() {
    ZOT::LogDebug("narezator\n");
    Game->jrand.Seed(0);

    const ZOT::ZOTTEX picture = frame->GetTexture();
    const ZST::iPOINT wh = zot->GetTextureWH(picture);
    // The fill marks what it has taken in the copy's alpha.
    const ZOT::ZOTTEX tmp = zot->TextureCreate(wh.x, wh.y);
    {
        ZOT::DWORD* to = zot->TextureLock(tmp);
        const ZOT::DWORD* from = zot->TextureLock(picture);
        if (to && from) std::memcpy(to, from, static_cast<std::size_t>(wh.x) * static_cast<std::size_t>(wh.y) * 4);
        zot->TextureUnlock(picture);
        zot->TextureUnlock(tmp);
    }
    const ZOT::ZOTTEX mask = frameGrid->GetTexture();
    GAMETOOLS::PillAll(0xFFFFFFFFu, mask);
    DrawGrid(0x00FFFFFFu, 0, mask);

    const Grid g = GridFor(wh.x, wh.y);
    countPieceX = g.countX;
    countPieceY = g.countY;
    // Room around the cell for node shifts and ears.
    const int margin = 2 * static_cast<int>(static_cast<float>(g.cw) * g.d) + 2 * static_cast<int>(g.ch * 0.3);
    const ZST::iPOINT texSize(g.cw + margin, g.ch + margin);
    opt.typeBorder = 0;
    FitView();
    const std::vector<ZST::iPOINT> places = ScatterPlaces();
    // The pieces come flying in from beyond the edges of the screen.
    const ZST::iPOINT ms = *Game->MS;
    const ZST::fPOINT middle = view.ToTable(ZST::fPOINT(static_cast<float>(ms.x), static_cast<float>(ms.y)));
    const float flyR = static_cast<float>(GAMETOOLS::MaxInt(ms.x, ms.y) + 200) / view.scale;

    for (int row = 0; row < countPieceY; ++row) {
        for (int col = 0; col < countPieceX; ++col) {
            const ZST::iPOINT* pts = &pointsPieces[static_cast<std::size_t>((row * countPieceX + col) * kOutline)];
            const int sx = (pts[23].x + pts[7].x) / 2 + g.cw * col + g.cw / 2;
            const int sy = (pts[1].y + pts[13].y) / 2 + g.ch * row + g.ch / 2;
            PIECE_OPT o;
            o.tex = CutGrid(sx, sy, tmp, texSize, ZST::iPOINT(g.cw, g.ch), col, row);
            o.rc = ZST::iPOINT(col, row);
            o.radius = ZST::iPOINT(g.cw, g.ch);
            o.borda = row == 0 || col == 0 || col == countPieceX - 1 || row == countPieceY - 1;
            o.rottata = opt.rotata ? Game->jrand.GetRandomI(0, 3, 0) : 0;
            o.pos = places[static_cast<std::size_t>(row * countPieceX + col)];
            const float a = Game->jrand.GetRandomF(0, 6.2831855f, 0);
            o.startPos = ZST::iPOINT(static_cast<int>(middle.x + std::cos(a) * flyR),
                                     static_cast<int>(middle.y + std::sin(a) * flyR));
            auto* head = new ZOT::ZOTCUTVECTOR{0, 0, 0, nullptr};
            GAMETOOLS::IpointToCutVector(pts, head, kOutline);
            auto* piece = new PUZZLE_PIECES();
            piece->SetPoints(head);
            piece->InitPiece(o);
            piece->spr->size = ZST::fPOINT(view.scale, view.scale);
            pieceList.push_back(piece);
            regularList.push_back(piece);
        }
    }

    // The mask keeps the cut lines for the board's tools, in black. The fill only
    // read it, so recolouring its lines draws the same grid again.
    GAMETOOLS::ReplaceColor(0x00FFFFFFu, 0x00000000u, mask);
    zot->TextureFree(tmp);
    ResetRegistr();
    CompleteVectorBorder();
    // The light runs around the finished border in 0.8 s whatever its length.
    maxTimeBor = 2 * (0.4f / static_cast<float>(std::max(1, countPieceX + countPieceY - 2)));
    maxGlowPiece = 12;
    return 0;
}

ZOT::ZOTTEX PUZZLE_PIECES_SYSTEM::CutGrid(int sx, int sy, ZOT::ZOTTEX tmp, ZST::iPOINT texSize, ZST::iPOINT cell,
                                          int col, int row) {
    const ZST::iPOINT size(texSize.x + 1, texSize.y + 1);
    const ZOT::ZOTTEX tex = zot->TextureCreatePaged(size.x, size.y);
    GAMETOOLS::CopyPiece(sx, sy, tmp, tex, frameGrid->GetTexture(), size.x, size.y, cell.x * col + cell.x / 2,
                         cell.y * row + cell.y / 2);
    DrawBeauty(tex, size);
    SmoothAlpha(tex);
    return tex;
}

void PUZZLE_PIECES_SYSTEM::CompleteVectorBorder() {
    const int nx = countPieceX, ny = countPieceY;
    const auto at = [&](int i) { return regularList[static_cast<std::size_t>(i)]; };
    borderList.clear();
    for (int c = 0; c <= nx - 2; ++c) borderList.push_back(at(c));
    for (int r = 0; r <= ny - 2; ++r) borderList.push_back(at(nx * r + nx - 1));
    for (int c = nx - 1; c >= 1; --c) borderList.push_back(at(nx * (ny - 1) + c));
    for (int r = ny - 1; r >= 1; --r) borderList.push_back(at(nx * r));
}

}  // namespace GAME
