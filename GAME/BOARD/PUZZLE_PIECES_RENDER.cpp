// Drawing a piece: the piece itself, tinted when selected; its drop shadow, which
// moves away and fades as the piece is lifted; and the glow of hover and hint.
#include <cmath>

#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "ST/ST_GAME.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

namespace {
constexpr ZOT::ZOTCOLOR kOpaqueWhite = 0xFFFFFFFFu;
}

// Glow is left off for pieces placed for good here, while Render(x, y) uses the glow flag as it
// stands.
void PUZZLE_PIECES::Render(const TABLE_VIEW& v) {
    const ZST::fPOINT at = v.ToScreen(spr->pos);
    DrawAt(at.x, at.y, glow && !fixedPos);
}

void PUZZLE_PIECES::Render(float x, float y) { DrawAt(x, y, glow); }

void PUZZLE_PIECES::RenderShadow(const TABLE_VIEW& v) {
    const ZST::fPOINT at = v.ToScreen(spr->pos);
    DrawShadowAt(at.x, at.y);
}

void PUZZLE_PIECES::RenderShadow(float x, float y) { DrawShadowAt(x, y); }

void PUZZLE_PIECES::RenderHelp(const TABLE_VIEW& v, float f) {
    const ZST::fPOINT at = v.ToScreen(spr->pos);
    DrawHelpAt(at.x, at.y, f);
}

void PUZZLE_PIECES::DrawAt(float x, float y, bool withGlow) {
    spr->SetBlendMode(ZOT::ZENUM::BLEND_NORMAL);
    const float rg = vstr ? 0.55f : 1.0f;  // selected pieces look blue
    spr->SetColor(ZOT::ZOTCOLORRGBA(rg, rg, 1.0f, show));
    spr->Render(x, y);
    // A piece that is fading in or out gets neither the hint nor the hover overlay.
    if (show < 1.0f) return;
    if (help) {
        // The hint pulses: f = 1 - sin(0.005 t) swings between 0 and 2, so the overlay's alpha, f
        // times 0.4, runs from 0 to 0.8; the hover glow's 0.2 gives a steady 0.08.
        const double t = ZOT::GetGame()->jtime.GetCurTime();
        DrawHelpAt(x, y, static_cast<float>(1 - std::sin(0.005 * t)));
    } else if (withGlow) {
        DrawHelpAt(x, y, 0.2f);
    }
}

void PUZZLE_PIECES::DrawHelpAt(float x, float y, float f) {
    spr->SetBlendMode(ZOT::ZENUM::BLEND_SHADOW);
    spr->SetColor(ZOT::ZOTCOLORRGBA(1.0f, 1.0f, 1.0f, f * 0.4f));
    spr->Render(x, y);
    // Only the colour is restored; the blend mode stays BLEND_SHADOW until the next draw sets its
    // own.
    spr->SetColor(kOpaqueWhite);
}

void PUZZLE_PIECES::DrawShadowAt(float x, float y) {
    if (show != 1.0f) return;
    // Height 0 gives a shadow 2 px off at alpha 0.8; fully lifted, 12 px off at alpha 0.4.
    const float off = height * 10 + 2;
    spr->SetBlendMode(ZOT::ZENUM::BLEND_NORMAL);
    spr->SetColor(ZOT::ZOTCOLORRGBA(0, 0, 0, (1 - height) * 0.4f + 0.4f));
    spr->Render(static_cast<float>(static_cast<int>(x + off)), static_cast<float>(static_cast<int>(y + off)));
    spr->SetColor(kOpaqueWhite);
}

}  // namespace GAME
