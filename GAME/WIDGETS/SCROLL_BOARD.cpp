/*
 * Shared frame of the boards: a subclass reports its rows through Rows and calls RowsChanged after
 * adding some, Update moves curIndex with the slider, and the subclass draws RenderFrame, then
 * rows curIndex up to EndShown.
 */
#include "GAME/WIDGETS/SCROLL_BOARD.h"

#include <algorithm>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

SCROLL_BOARD::SCROLL_BOARD(ZOT::ZFONT* font_, const char* picture, int visible_)
    : ZSPRITE(chSTBACK),
      font(font_),
      slider(std::make_unique<ZVSLIDER_E>(chPTNS_GM_SLIDER, chBUTTONMINUS, chBUTTONPLUS)),
      buttonOk(std::make_unique<ZBUTTONMAP4>(chBUTTON_OK)),
      blueSprite(std::make_unique<ZSPRITE>(picture)),
      visible(visible_) {
    const ZST::iPOINT c = *Game->MS;
    SetPos(c.x, c.y);
    const float h = data.v[1].y;
    buttonOk->SetPos(c.x, static_cast<int>(pos.y + h / 2 - 0.25f * static_cast<float>(buttonOk->wh.y)));
    // Nothing to scroll until the list outgrows the window.
    slider->SetMaxMin(0, 0);
}

// With 12 rows and 8 visible the slider's top is 4, so the last position shows rows 4 to 11.
void SCROLL_BOARD::RowsChanged() { slider->SetMax(static_cast<float>(Rows() - visible)); }

// With 5 rows, curIndex 0 and 8 visible this gives 5, not 8.
int SCROLL_BOARD::EndShown() const { return std::min(Rows(), curIndex + visible); }

int SCROLL_BOARD::Update(int, float) {
    if (buttonOk->Update(0, 0) == 1 || INPUTNAME->KeyPressed(kKeyEnter) || INPUTNAME->KeyPressed(kKeyEscape)) {
        Play(eButton);
        return -1;
    }
    // The slider is asked only when rows overflow, so a short list stays at curIndex 0.
    if (Rows() > visible && slider->Update(0, 0) == 1) curIndex = slider->GetValue();
    return 0;
}

void SCROLL_BOARD::RenderFrame(const char* header, int x, int y) {
    blackTranslucent->Render(0);
    ZSPRITE::Render(0);
    blueSprite->Render(0);
    big->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    big->spot = ZOT::ZENUM::MID;
    big->Rende(x, y, header);
    buttonOk->Render(0);
    slider->Render(0);
}

}  // namespace GAME
