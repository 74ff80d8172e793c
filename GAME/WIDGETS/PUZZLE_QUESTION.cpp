#include "GAME/WIDGETS/PUZZLE_QUESTION.h"

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WIDGETS/CENTRED_TEXT.h"
#include "GAME/WIDGETS/DIALOG_LAYOUT.h"
#include "gfx/HELPERS/ZFONT.h"

namespace {

// From the window's outer edge to the text: the wooden frame and a little paper.
constexpr float kEdge = 44;
// Between the text and the picture or the buttons.
constexpr float kGap = 14;

}  // namespace

PUZZLE_QUESTION::PUZZLE_QUESTION(const char* logoPicture, const char* question_)
    : ZSPRITE(chWINDOWMINI),
      logo(std::make_unique<ZSPRITE>(logoPicture)),
      ok(std::make_unique<ZBUTTONMAP4>(chBUTTON_OK)),
      cancel(std::make_unique<ZBUTTONMAP4>(chBUTTON_CANCEL)),
      question(question_) {
    Reset();
}

std::unique_ptr<PUZZLE_QUESTION> PUZZLE_QUESTION::Notice(const char* text) {
    auto notice = std::make_unique<PUZZLE_QUESTION>(chNOTICE, text);
    notice->cancel.reset();
    notice->Reset();
    return notice;
}

void PUZZLE_QUESTION::Reset() {
    GAME::CentreOnScreen(*this);
    logo->SetPos(static_cast<int>(pos.x - data.v[3].x / 4), static_cast<int>(pos.y));
    if (cancel)
        GAME::PlaceOkCancelOnLowerEdge(*this, *ok, *cancel);
    else
        GAME::PlaceOkOnLowerEdge(*this, *ok);
}

int PUZZLE_QUESTION::Update(int, float) {
    if (ok->Update(0, 0) == 1 || INPUTNAME->KeyPressed(kKeyEnter) || (!cancel && INPUTNAME->KeyPressed(kKeyEscape))) {
        Play(eButton);
        return 1;
    }
    if (cancel && (cancel->Update(0, 0) == 1 || INPUTNAME->KeyPressed(kKeyEscape))) {
        Play(eButton);
        return -1;
    }
    return 0;
}

int PUZZLE_QUESTION::Render(int) {
    blackTranslucent->Render(0);
    ZSPRITE::Render(0);
    logo->Render(0);
    // The text fills the room right of the picture and above the buttons,
    // centred in it, the large font made smaller when the text would not fit.
    const float left = logo->pos.x + static_cast<float>(logo->texture_size.x / 2) + kGap;
    const float right = pos.x + data.v[3].x / 2 - kEdge;
    const float top = pos.y - data.v[1].y / 2 + kEdge;
    const float bottom = ok->pos.y - static_cast<float>(ok->wh.y) / 2 - kGap;
    big->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    GAME::RenderFittedLines(*big, static_cast<int>((left + right) / 2), static_cast<int>((top + bottom) / 2), question,
                            right - left, bottom - top);
    ok->Render(0);
    if (cancel) cancel->Render(0);
    return 1;
}
