/*
 * A centred message window with OK and Cancel buttons: Reset lays the buttons out from the
 * window's position, Update turns a click into 1 or -1 with the button sound, and Render draws the
 * window, the buttons and the text.
 */
#include "GAME/BOARD/PUZZLE_MESS_RES.h"

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WIDGETS/DIALOG_LAYOUT.h"
#include "gfx/HELPERS/ZFONT.h"

PUZZLE_MESSAGE_RESOLUTION::PUZZLE_MESSAGE_RESOLUTION()
    : ZSPRITE(chWINDOWMINI),
      btnOk(std::make_unique<BUTTONACT>(chBUTTON_OK, nullptr)),
      btnCancel(std::make_unique<BUTTONACT>(chBUTTON_CANCEL, nullptr)) {
    Reset();
}

void PUZZLE_MESSAGE_RESOLUTION::Reset() {
    // Centred first, because the buttons are placed from the new pos.
    GAME::CentreOnScreen(*this);
    // The four lines of text fill the window down to the buttons.
    GAME::PlaceOkCancel(*btnOk, *btnCancel, pos.x, pos.y + data.v[1].y * BUTTONSOKANDCANCELINDENTY);
}

int PUZZLE_MESSAGE_RESOLUTION::Update() {
    if (btnCancel->Update(0, 0) == 1) {
        Play(eButton);
        return -1;
    }
    if (btnOk->Update(0, 0) == 1) {
        Play(eButton);
        return 1;
    }
    return 0;
}

void PUZZLE_MESSAGE_RESOLUTION::Render() {
    ZSPRITE::Render(0);
    btnOk->Render(0);
    btnCancel->Render(0);
    // The shared font's anchor is set before each draw so the text is centred on the window.
    comix->spot = ZOT::ZENUM::MID;
    comix->Rende(static_cast<int>(pos.x), static_cast<int>(pos.y), chTEXT_PUUZLE_WAS_ASSEMBLY_OTHER_RES);
}
