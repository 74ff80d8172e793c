/*
 * The constructor turns off pausing without focus so the countdown keeps running, keeping the
 * previous choice for the destructor to restore; Update takes each step's time off and answers
 * kRevert once it reaches zero.
 */
#include "GAME/WINDOWS/APPLY_RESOLUTION.h"

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WIDGETS/DIALOG_LAYOUT.h"
#include "gfx/HELPERS/ZFONT.h"

APPLY_RESOLUTION::APPLY_RESOLUTION()
    : ZSPRITE(chWINDOWMINI),
      ok(std::make_unique<ZBUTTONMAP4>(chBUTTON_OK)),
      cancel(std::make_unique<ZBUTTONMAP4>(chBUTTON_CANCEL)),
      timeToReset(C_TIME_FOR_RESET_VIDEO_MODE),
      pausedWithoutFocus(Game->Prefences.bPaused) {
    Game->PauseWithoutFocus(false);
    Reset();
}

APPLY_RESOLUTION::~APPLY_RESOLUTION() { Game->PauseWithoutFocus(pausedWithoutFocus); }

void APPLY_RESOLUTION::Reset() {
    GAME::CentreOnScreen(*this);
    GAME::PlaceOkCancelOnLowerEdge(*this, *ok, *cancel);
}

int APPLY_RESOLUTION::Update(int, float) {
    timeToReset -= Game->GetDt();
    // Checked before the buttons, so a click in the step the time runs out still reverts.
    if (timeToReset <= 0) return kRevert;
    if (ok->Update(0, 0) == 1) return 1;
    if (cancel->Update(0, 0) == 1) return kRevert;
    return 0;
}

int APPLY_RESOLUTION::Render(int) {
    ZSPRITE::Render(0);
    comix->spot = ZOT::ZENUM::MID;
    // The message at the window's centre, the seconds 1.2 lines below it.
    comix->Rende(static_cast<int>(pos.x), static_cast<int>(pos.y), chTEXT_DIALOG_APPLY_RESOLUTION);
    // Whole seconds, rounded: the last half second shows 0.
    comix->Render(static_cast<int>(pos.x), static_cast<int>(pos.y + 1.2f * static_cast<float>(comix->size)), "%i",
                  static_cast<int>(timeToReset + 0.5f));
    ok->Render(0);
    cancel->Render(0);
    return 1;
}
