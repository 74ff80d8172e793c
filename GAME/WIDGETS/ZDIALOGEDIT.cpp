/*
 * The name dialog: Update lets the text box take its input first, then OK or Enter copies the text
 * into `string` and empties the box, while Cancel or Escape empties it without copying; only Reset
 * places the parts.
 */
#include "GAME/WIDGETS/ZDIALOGEDIT.h"

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WIDGETS/DIALOG_LAYOUT.h"
#include "gfx/HELPERS/ZFONT.h"

namespace ZOT {

ZDIALOGEDIT::ZDIALOGEDIT(const char* editBox, ZFONT* font)
    : ZSPRITE(chWINDOWMINI),
      buttonOk(std::make_unique<ZBUTTONMAP4>(chBUTTON_OK)),
      buttonCancel(std::make_unique<ZBUTTONMAP4>(chBUTTON_CANCEL)),
      editText(std::make_unique<ZTEXTBOX>(editBox, font)) {
    // Set before Reset, which centres the box by its width.
    editText->SetWidth(400);
    Reset();
}

void ZDIALOGEDIT::Reset() {
    GAME::CentreOnScreen(*this);
    const float h = data.v[1].y;
    // The buttons' centres 20 pixels above the window's lower edge, h being the window's height.
    GAME::PlaceOkCancel(*buttonOk, *buttonCancel, pos.x, pos.y + h / 2 - 20);
    // The box centred across, 50 pixels below the window's centre.
    editText->SetPos(pos.x - editText->width / 2, pos.y - editText->height / 2 + 50);
}

int ZDIALOGEDIT::Update(int, float) {
    // The box takes this step's input before OK or Enter reads its text.
    editText->Update(0, 0);
    if (buttonOk->Update(0, 0) == 1 || INPUTNAME->KeyPressed(kKeyEnter)) {
        Play(eButton);
        string = editText->GetString();
        if (string.empty()) return -1;
        editText->DelAllElement();
        return 1;
    }
    if (buttonCancel->Update(0, 0) == 1 || INPUTNAME->KeyPressed(kKeyEscape)) {
        Play(eButton);
        editText->DelAllElement();
        return -1;
    }
    return 0;
}

int ZDIALOGEDIT::Render(int) {
    ZSPRITE::Render(0);
    const float h = data.v[1].y;
    const int x = static_cast<int>(pos.x);
    big->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    big->spot = ZENUM::MID;
    // The title 0.33 of the window's height above the centre, pushed 50 pixels down as the box is.
    big->Rende(x, static_cast<int>(pos.y - 0.33f * h + 50), chTEXT_NEW_PLAYER_HEADER);
    // The prompt in the small font: the large one would fill the window's width.
    comix->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    comix->spot = ZENUM::MID;
    comix->Rende(x, static_cast<int>(pos.y - 0.12f * h + 50), chTEXT_NEW_PLAYER_PLEASE);
    buttonOk->Render(0);
    buttonCancel->Render(0);
    editText->Render(0);
    // Why the letters stopped: under the box, above the buttons.
    if (editText->ShowsFull()) {
        comix->spot = ZENUM::MID;
        // Half a line plus 4 pixels below the box's lower edge, so the centred message clears the
        // box.
        comix->Rende(x, static_cast<int>(editText->posY + editText->height) + comix->size / 2 + 4,
                     chTEXT_NAME_TOO_LONG);
    }
    return 0;
}

}  // namespace ZOT
