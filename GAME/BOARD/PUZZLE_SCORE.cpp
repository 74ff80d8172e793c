#include "GAME/BOARD/PUZZLE_SCORE.h"

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

PUZZLE_SCORE::PUZZLE_SCORE(ZOT::ZFONT* font_) : font(font_) {}

void PUZZLE_SCORE::SetScore(int v) {
    if (v <= 0) return;
    asASecond = (static_cast<float>(v) - scoreShow) / 2.0f;
    scoreReal = v;
}

void PUZZLE_SCORE::Update() {
    // The last step of counting may overshoot; it is cut back here.
    if (static_cast<float>(scoreReal) < scoreShow) scoreShow = static_cast<float>(scoreReal);
    if (scoreShow != static_cast<float>(scoreReal)) scoreShow += asASecond * Game->GetDt();
}

void PUZZLE_SCORE::Render(int x, int y) {
    font->spot = ZOT::ZENUM::MID;
    // The table text is a checked format: it takes exactly one int.
    font->Render(x, y, chTEXT_PUZZLE_SCORE_UP, static_cast<int>(scoreShow));
}

}  // namespace GAME
