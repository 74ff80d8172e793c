#include "GAME/MENU/PUZZLE_IMG_HCANGE_SCREEN.h"

#include <initializer_list>
#include <utility>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

namespace {

// Of the big window's picture, from its top: enough of it for two rows of
// choices with OK and Cancel under the rotation choice, clear of the border
// strip along the screen's lower edge.
constexpr float kPanelPart = 0.42f;

// A slider with its caption above it, left-aligned a little after its start.
void RenderWithCaption(ZOT::ZSLIDER_E& slider, const char* format, int value) {
    slider.Render(0);
    comix->Render(static_cast<int>(slider.posX) + 20, static_cast<int>(slider.posY - 1.5f * slider.height), format,
                  value);
}

}  // namespace

PUZZLE_IMG_HCANGE_SCREEN::PUZZLE_IMG_HCANGE_SCREEN() {
    {
        PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
        Ok = std::make_unique<ZBUTTONMAP4>(chBUTTON_OK);
        Cancel = std::make_unique<ZBUTTONMAP4>(chBUTTON_CANCEL);
        count = std::make_unique<ZOT::ZSLIDER_E>(chPTNS_GM_SLIDER, chBUTTONMINUS, chBUTTONPLUS);
        count->SetMin(3);
        count->SetMax(15);
        distort = std::make_unique<ZOT::ZSLIDER_E>(chPTNS_GM_SLIDER, chBUTTONMINUS, chBUTTONPLUS);
        rotaccept = std::make_unique<ZBUTTONCHK>(chPTNS_GM_CHBOX_ROT);
        MenuFrame = std::make_unique<ZSPRITE>(chSTBACK);
        rotationSprite = std::make_unique<ZSPRITE>(chROTATION_TEXT);
    }
    // The ticked frame is a whole box of its own.
    rotaccept->renderTwice = false;
    MenuFrame->SetSizePix(MenuFrame->texture_size.x, static_cast<int>(kPanelPart * MenuFrame->texture_size.y));
    MenuFrame->SetTexelCoord(0, 0, 1, kPanelPart);
    MenuFrame->CalculateHotSpot(ZOT::ZENUM::MID);
    rotationSprite->CalculateHotSpot(ZOT::ZENUM::MR);
    Reset();
}

int PUZZLE_IMG_HCANGE_SCREEN::Update() {
    if (Ok->Update(0, 0) == 1 || INPUTNAME->KeyDown(kKeyEnter)) return 1;
    if (Cancel->Update(0, 0) == 1 || INPUTNAME->KeyDown(kKeyEscape)) {
        Play(eButton);
        return -1;
    }
    for (ZST::ST* choice : std::initializer_list<ZST::ST*>{count.get(), distort.get(), rotaccept.get()})
        if (choice->Update(0, 0) != 0) return -2;
    return 0;
}

void PUZZLE_IMG_HCANGE_SCREEN::Render(int distortion, int pieces) {
    MenuFrame->Render(0);
    rotationSprite->Render(0);
    comix->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    comix->spot = ZOT::ZENUM::ML;
    comix->Render(static_cast<int>(rotationSprite->pos.x) + 8, static_cast<int>(rotationSprite->pos.y), "%s: %s",
                  chTEXT_DIALOG_WIN_ROTATION, GetRotAccept() ? chTEXT_DIALOG_WIN_YES : chTEXT_DIALOG_WIN_NO);
    Ok->Render(0);
    Cancel->Render(0);
    RenderWithCaption(*count, chTEXT_IMG_CHANGE_SCREEN_COUNT, pieces);
    RenderWithCaption(*distort, chTEXT_IMG_CHANGE_SCREEN_DISTORT, distortion);
    rotaccept->Render(0);
}

int PUZZLE_IMG_HCANGE_SCREEN::GetCount() const { return static_cast<int>(count->GetValue()); }

int PUZZLE_IMG_HCANGE_SCREEN::GetDistort() const { return static_cast<int>(distort->GetValue()); }

bool PUZZLE_IMG_HCANGE_SCREEN::GetRotAccept() const { return rotaccept->GetState() != 0; }

void PUZZLE_IMG_HCANGE_SCREEN::Choose(const CUT_CHOICE& choice) {
    count->SetReal(static_cast<float>(choice.count));
    distort->SetReal(static_cast<float>(choice.distortion));
    rotaccept->state = choice.rotation ? 1 : 0;
}

CUT_CHOICE PUZZLE_IMG_HCANGE_SCREEN::Choice() const { return {GetCount(), GetDistort(), GetRotAccept()}; }

int PUZZLE_IMG_HCANGE_SCREEN::GetWidth() const { return static_cast<int>(MenuFrame->data.v[1].y * MenuFrame->size.y); }

// Two rows in the panel: distortion above piece count on the left, each slider
// under its caption; on the right the rotation choice above OK and Cancel.
void PUZZLE_IMG_HCANGE_SCREEN::Reset() {
    const int W = Game->GetScreenWidth(), H = Game->GetScreenHeight();
    const int X = W / 2;
    const int e = static_cast<int>(MenuFrame->data.v[3].x * MenuFrame->size.x);
    const int d = GetWidth();
    MenuFrame->SetPos(X, H - d / 2);

    const float k = count->height;
    // The panel's lower edge runs under the screen's border, so the rows are
    // measured from its top: the first caption clears the frame, and a caption
    // stands 1.5 knobs above its slider, a row being the caption, the slider and
    // half a knob between rows.
    const int upper = H - d + static_cast<int>(0.36f * static_cast<float>(d));
    const int lower = static_cast<int>(static_cast<float>(upper) + 2.5f * k);
    const int sliderX = static_cast<int>(static_cast<float>(X) - 0.4f * static_cast<float>(e));
    for (const auto& [slider, y] : {std::pair{count.get(), lower}, std::pair{distort.get(), upper}}) {
        slider->SetTotalSize(0.45f * static_cast<float>(e));
        slider->SetPos(sliderX, y);
    }

    Ok->SetPos(X + e / 4 + 50, lower);
    Cancel->SetPos(static_cast<int>(Ok->pos.x) + Ok->wh.y, lower);
    rotationSprite->SetPos(X + e / 8 + 50, upper);
    rotaccept->SetPos(X + e / 2 - 60, upper);
}

}  // namespace GAME
