#include "GAME/BOARD/PUZZLE_EXPENSE.h"

#include <cmath>
#include <numbers>

#include "GAME/GameGlobals.h"
#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

PUZZLE_EXPENSE::PUZZLE_EXPENSE(ZOT::ZFONT* font_, float life_, const char* text_, int x, int y)
    : font(font_), life(life_), text(text_ ? text_ : "") {
    pos = ZST::fPOINT(static_cast<float>(x), static_cast<float>(y));
}

ZOT::ZENUM::MSG PUZZLE_EXPENSE::Update() {
    if (life <= 0) return ZOT::ZENUM::KILLME;
    const float dt = Game->GetDt();
    life -= dt;
    // A quarter turn per second: the scale below reaches its top when a
    // one-second life ends.
    size += dt * std::numbers::pi_v<float> / 2;
    return ZOT::ZENUM::NOTHING;
}

void PUZZLE_EXPENSE::Render() {
    font->SetSize(1 + 2 * std::sin(size));
    font->spot = ZOT::ZENUM::MID;
    // Scaled glyphs need smooth filtering; the shared font goes back to its
    // natural size for everyone else.
    zot->SetAnisotropic(true);
    font->Rende(static_cast<int>(pos.x), static_cast<int>(pos.y), text.c_str());
    zot->SetAnisotropic(false);
    font->SetSize(1.0f);
}

}  // namespace GAME
