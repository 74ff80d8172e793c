/*
 * Shows the win dialog over a darkened screen. It draws the win picture with the piece count,
 * rotation, score and play time read from a REG record, plus a row or two of earned trophies with
 * their names, and an OK button. The constructor places the picture and the button from the dialog
 * sprite's height around Game->MS. MakeTrophies fills two parallel lists, sprites and captions, in
 * one order that the slot table and Render both follow. Update reports -1 once the dialog is
 * dismissed.
 */
#include "GAME/BOARD/ZDIALOGWIN.h"

#include <algorithm>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "ST/Log.h"

namespace GAME {

namespace {

// Up to four trophies stand in one row at three quarters of their size; more
// take two rows at half size, so that each has room for its name under it and
// the lower row stays clear of the button.
constexpr int kOneRow = 120, kUp = 95, kLow = 188;  // rows, below the screen centre
constexpr float kOneRowScale = 0.75f, kTwoRowsScale = 0.5f;
constexpr int kCaptionGap = 2;  // between a trophy's lower edge and its name

// Where n trophies stand, in list order, relative to the screen centre.
const std::vector<ZST::iPOINT> kTrophySlots[] = {
    {},
    {{0, kOneRow}},
    {{95, kOneRow}, {-95, kOneRow}},
    {{0, kOneRow}, {190, kOneRow}, {-190, kOneRow}},
    {{95, kOneRow}, {-95, kOneRow}, {285, kOneRow}, {-285, kOneRow}},
    {{95, kUp}, {-95, kUp}, {285, kUp}, {-285, kUp}, {0, kLow}},
    {{95, kUp}, {-95, kUp}, {285, kUp}, {-285, kUp}, {190, kLow}, {-190, kLow}},
    {{95, kUp}, {-95, kUp}, {285, kUp}, {-285, kUp}, {190, kLow}, {-190, kLow}, {0, kLow}},
};

}  // namespace

// Hours appear only when nonzero: 0 hours, 5 and 7 give 05:07, while 1 hour gives 01:05:07.
std::string WinTimeText(const REG& r) {
    char text[48];
    if (r.h != 0)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", r.h, r.mo, r.s);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", r.mo, r.s);
    return text;
}

ZDIALOGWIN::ZDIALOGWIN(const char* sprPath, const char*, ZOT::ZFONT* font_, REG* reg_, int bx, int by, int sx,
                       int sy)
    : ZSPRITE(sprPath),
      buttonNo(std::make_unique<BUTTONACT>(chBUTTON_OK, nullptr)),
      bluePic(std::make_unique<ZSPRITE>(chWINPIC)),
      font(font_),
      reg(reg_),
      BUTTON_X(bx),
      BUTTON_Y(by),
      STRING_X(sx),
      STRING_Y(sy) {
    ZOT::LogDebug("ZDIALOGWIN::ZDIALOGWIN()\n");
    // The dialog, the picture, the button and every trophy slot are placed from this point.
    const ZST::iPOINT c = *Game->MS;
    SetPos(c.x, c.y);
    const float X = static_cast<float>(c.x), Y = static_cast<float>(c.y);
    // The dialog's height as drawn, its texture height times its scale.
    const float h = data.v[1].y * size.y;
    const bool anyTrophy = std::any_of(std::begin(reg->t), std::end(reg->t), [](int level) { return level != 0; });
    // With trophies to show, the win picture moves up to leave them room.
    bluePic->CalculateHotSpot(ZOT::ZENUM::MU);
    // For a dialog 600 high, the picture's top middle lies 200 above the centre with trophies and
    // 150 without.
    bluePic->pos = ZST::fPOINT(X, static_cast<float>(static_cast<int>(Y - h / (anyTrophy ? 3 : 4))));
    const float buttonH = static_cast<float>(buttonNo->wh.y) * buttonNo->size.y;
    // The button's position lies a quarter of its scaled height above the dialog's lower edge.
    buttonNo->pos = ZST::fPOINT(X, static_cast<float>(static_cast<int>(Y + h / 2 - 0.25f * buttonH)));
    MakeTrophies();
    ZOT::LogDebug("ZDIALOGWIN::ZDIALOGWIN()   OK\n");
}

void ZDIALOGWIN::MakeTrophies() {
    {
        // Trophy pictures are read from their own pack only inside this scope.
        PackScope pack(C_NAME_PACK_TROFEI, C_PAS_TROFEI);
        // Each trophy with a nonzero level, from COLLECTOR to OVERLORD, adds a sprite and its
        // caption at the same index.
        for (int k = COLLECTOR; k <= OVERLORD; ++k) {
            if (reg->t[k] == 0) continue;
            const auto kind = static_cast<TROFEIS>(k);
            const std::string name = TrophyPicture(kind, reg->t[k]);
            ZOT::LogDebug("%s\n", name.c_str());
            trofeiMassive.push_back(std::make_unique<TROFEI>(name.c_str()));
            captions.push_back(TrophyHeader(kind));
        }
    }
    const ZST::iPOINT c = *Game->MS;
    // Five trophies, for example, stand at 95 and 285 on either side in the upper row and in the
    // middle of the lower row, all at half size.
    const std::vector<ZST::iPOINT>& slots = kTrophySlots[trofeiMassive.size()];
    const float scale = trofeiMassive.size() <= 4 ? kOneRowScale : kTwoRowsScale;
    for (std::size_t i = 0; i < trofeiMassive.size(); ++i) {
        trofeiMassive[i]->size = ZST::fPOINT(scale, scale);
        trofeiMassive[i]->SetPos(c.x + slots[i].x, c.y + slots[i].y);
    }
}

// The dialog takes ownership of the preview, and any previous preview is deleted.
void ZDIALOGWIN::SetMinPrev(ZSPRITE* preview) { minPrev.reset(preview); }

int ZDIALOGWIN::Update(int, float) {
    // The button and Enter act alike: both play the same sound and return -1.
    if (buttonNo->Update(0, 0) == 1 || INPUTNAME->KeyDown(kKeyEnter)) {
        Play(eButton);
        return -1;
    }
    return 0;
}

int ZDIALOGWIN::Render(int) {
    const int X = static_cast<int>(pos.x);
    // All text is laid out from the picture's top middle, in two columns 130 to either side of it.
    const int bx = static_cast<int>(bluePic->pos.x), by = static_cast<int>(bluePic->pos.y);
    blackTranslucent->Render(0);
    ZSPRITE::Render(0);
    bluePic->Render(0);
    font->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    big->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));

    font->spot = ZOT::ZENUM::MID;
    font->Rende(bx - 130, by + 20, chTEXT_DIALOG_WIN_AMOUNT);
    font->spot = ZOT::ZENUM::MID;
    font->Rende(bx + 130, by + 20, chTEXT_DIALOG_WIN_SCORE);

    big->spot = ZOT::ZENUM::MID;
    big->Render(bx - 130, by + 75, "%i", reg->countPiece);
    // Whether pieces could be turned, in words under their number, both in
    // the plaque's cell.
    font->spot = ZOT::ZENUM::MID;
    font->Rende(bx - 130, by + 110,
                reg->rot != 0 ? chTEXT_DIALOG_WIN_WITH_ROTATION : chTEXT_DIALOG_WIN_WITHOUT_ROTATION);
    big->spot = ZOT::ZENUM::MID;
    big->Render(bx + 130, by + 85, "%i", reg->score);

    font->spot = ZOT::ZENUM::MID;
    font->Rende(bx, by + 230, chTEXT_DIALOG_WIN_TIME);
    big->spot = ZOT::ZENUM::MID;
    // The time value is drawn above its label: 175 below the picture's top, against 230 for the
    // label.
    big->Rende(bx, by + 175, WinTimeText(*reg).c_str());

    buttonNo->Render(0);
    big->spot = ZOT::ZENUM::MID;
    // The header sits 35 above the picture's top.
    big->Rende(X, by - 35, chTEXT_DIALOG_WIN_HEADER_1);

    for (std::size_t i = 0; i < trofeiMassive.size(); ++i) {
        TROFEI& trophy = *trofeiMassive[i];
        trophy.Render();
        // The trophy's lower edge lies half its scaled height below its position: a sprite 200
        // high at half size ends 50 below it.
        const float bottom = trophy.pos.y + trophy.size.y * trophy.data.v[1].y / 2;
        font->spot = ZOT::ZENUM::MID;
        // The caption's middle lies the gap plus half a font size below that edge, so its top
        // clears the trophy.
        font->Rende(static_cast<int>(trophy.pos.x), static_cast<int>(bottom) + kCaptionGap + font->size / 2,
                    captions[i]);
    }
    return 0;
}

}  // namespace GAME
