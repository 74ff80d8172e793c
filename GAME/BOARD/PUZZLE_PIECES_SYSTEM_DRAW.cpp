// Drawing the pieces in z-order: the resting ones first, bottom up, each group's
// shadows under all of its pieces; then, over the pocket, the lifted pieces and
// the pocket's own. Grouped pieces carry the light effects of the finish.
#include <cmath>

#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/BOARD/PUZZLE_POCKET.h"
#include "gfx/HELPERS/PARTICLE_CIRCLE.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

void PUZZLE_PIECES_SYSTEM::RenderPieces() {
    zot->SetAnisotropic(true);
    for (int i = Count() - 1; i >= 0; --i) {
        const PUZZLE_PIECES* p = PieceAt(i);
        if (p->vk == 0 && p->height == 0) i = DrawUnit(i);
    }
    zot->SetAnisotropic(false);
    partHelp->Render(0);
}

int PUZZLE_PIECES_SYSTEM::DrawUnit(int i) {
    PUZZLE_PIECES* p = PieceAt(i);
    if (p->nstr != 0) return DrawPieceShadowNstr(i);
    p->RenderShadow(view);
    p->Render(view);
    return i;
}

int PUZZLE_PIECES_SYSTEM::DrawPieceShadowNstr(int i) {
    const int n = PieceAt(i)->nstr;
    int top = i;
    while (top > 0 && PieceAt(top - 1)->nstr == n) --top;
    // All shadows of a group first, so no shadow falls on a piece of its own group.
    for (int k = i; k >= top; --k) PieceAt(k)->RenderShadow(view);
    for (int k = i; k >= top; --k) {
        PieceAt(k)->Render(view);
        RenderPieceEffects(PieceAt(k));
    }
    return top;
}

void PUZZLE_PIECES_SYSTEM::RenderPieceEffects(PUZZLE_PIECES* p) {
    if (p->nstr == nstrGlow) p->RenderHelp(view, std::sin(timeGlow));
    if (noBorder >= 0 && borderList[static_cast<std::size_t>(noBorder)] == p)
        p->RenderHelp(view, std::sin(timeBorF * 6.2f));
    if (noGlowPiece >= 0 && regularList[static_cast<std::size_t>(noGlowPiece)] == p)
        p->RenderHelp(view, std::sin(timeGlowPiece * 6.2f));
}

void PUZZLE_PIECES_SYSTEM::Odnoklasniki() {
    zot->SetAnisotropic(true);
    const ZST::fPOINT off = pocket->Offset();
    for (int i = Count() - 1; i >= 0; --i) {
        PUZZLE_PIECES* p = PieceAt(i);
        if (p->vk != 0) {
            // The pocket's pieces slide with it.
            const ZST::fPOINT at = view.ToScreen(p->spr->pos);
            const float x = at.x + off.x, y = at.y + off.y;
            p->RenderShadow(x, y);
            p->Render(static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)));
        } else if (p->height != 0) {
            i = DrawUnit(i);
        }
    }
    zot->SetAnisotropic(false);
}

}  // namespace GAME
