#include "GAME/WIDGETS/PUZZLE_QUESTION.h"

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WIDGETS/DIALOG_LAYOUT.h"
#include "gfx/HELPERS/ZFONT.h"

PUZZLE_QUESTION::PUZZLE_QUESTION(const char* logoPicture, const char* question_)
    : ZSPRITE(chWINDOWMINI),
      logo(std::make_unique<ZSPRITE>(logoPicture)),
      ok(std::make_unique<ZBUTTONMAP4>(chBUTTON_OK)),
      cancel(std::make_unique<ZBUTTONMAP4>(chBUTTON_CANCEL)),
      question(question_) {
    Reset();
}

void PUZZLE_QUESTION::Reset() {
    GAME::CentreOnScreen(*this);
    logo->SetPos(static_cast<int>(pos.x - data.v[3].x / 4), static_cast<int>(pos.y));
    GAME::PlaceOkCancelOnLowerEdge(*this, *ok, *cancel);
}

int PUZZLE_QUESTION::Update(int, float) {
    if (ok->Update(0, 0) == 1 || INPUTNAME->KeyPressed(kKeyEnter)) {
        Play(eButton);
        return 1;
    }
    if (cancel->Update(0, 0) == 1 || INPUTNAME->KeyPressed(kKeyEscape)) {
        Play(eButton);
        return -1;
    }
    return 0;
}

int PUZZLE_QUESTION::Render(int) {
    blackTranslucent->Render(0);
    ZSPRITE::Render(0);
    logo->Render(0);
    // The question starts at the picture's right edge.
    big->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    big->spot = ZOT::ZENUM::ML;
    big->Rende(static_cast<int>(logo->pos.x + static_cast<float>(logo->texture_size.x / 2)), static_cast<int>(pos.y),
               question);
    ok->Render(0);
    cancel->Render(0);
    return 1;
}
