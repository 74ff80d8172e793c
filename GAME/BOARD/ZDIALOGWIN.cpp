#include "GAME/BOARD/ZDIALOGWIN.h"

#include <algorithm>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "ST/Log.h"

namespace GAME {

namespace {

constexpr int kUp = 105, kLow = 170;  // the two rows, below the screen centre

// Where n trophies stand, in list order, relative to the screen centre: up to
// four in the upper row, the rest in the lower one.
const std::vector<ZST::iPOINT> kTrophySlots[] = {
    {},
    {{0, kUp}},
    {{95, kUp}, {-95, kUp}},
    {{0, kUp}, {190, kUp}, {-190, kUp}},
    {{95, kUp}, {-95, kUp}, {285, kUp}, {-285, kUp}},
    {{95, kUp}, {-95, kUp}, {285, kUp}, {-285, kUp}, {0, kLow}},
    {{95, kUp}, {-95, kUp}, {285, kUp}, {-285, kUp}, {190, kLow}, {-190, kLow}},
    {{95, kUp}, {-95, kUp}, {285, kUp}, {-285, kUp}, {190, kLow}, {-190, kLow}, {0, kLow}},
};

}  // namespace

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
    const ZST::iPOINT c = *Game->MS;
    SetPos(c.x, c.y);
    const float X = static_cast<float>(c.x), Y = static_cast<float>(c.y);
    const float h = data.v[1].y * size.y;
    const bool anyTrophy = std::any_of(std::begin(reg->t), std::end(reg->t), [](int level) { return level != 0; });
    // With trophies to show, the win picture moves up to leave them room.
    bluePic->CalculateHotSpot(ZOT::ZENUM::MU);
    bluePic->pos = ZST::fPOINT(X, static_cast<float>(static_cast<int>(Y - h / (anyTrophy ? 3 : 4))));
    const float buttonH = static_cast<float>(buttonNo->wh.y) * buttonNo->size.y;
    buttonNo->pos = ZST::fPOINT(X, static_cast<float>(static_cast<int>(Y + h / 2 - 0.25f * buttonH)));
    MakeTrophies();
    ZOT::LogDebug("ZDIALOGWIN::ZDIALOGWIN()   OK\n");
}

void ZDIALOGWIN::MakeTrophies() {
    {
        PackScope pack(C_NAME_PACK_TROFEI, C_PAS_TROFEI);
        for (int k = COLLECTOR; k <= OVERLORD; ++k) {
            if (reg->t[k] == 0) continue;
            const auto kind = static_cast<TROFEIS>(k);
            const std::string name = TrophyPicture(kind, reg->t[k]);
            ZOT::LogDebug("%s\n", name.c_str());
            auto trophy = std::make_unique<TROFEI>(name.c_str(), 1);
            trophy->hint = TrophyHeader(kind);
            trophy->font = font;
            trofeiMassive.push_back(std::move(trophy));
        }
    }
    const ZST::iPOINT c = *Game->MS;
    const std::vector<ZST::iPOINT>& slots = kTrophySlots[trofeiMassive.size()];
    for (std::size_t i = 0; i < trofeiMassive.size(); ++i) trofeiMassive[i]->SetPos(c.x + slots[i].x, c.y + slots[i].y);
}

void ZDIALOGWIN::SetMinPrev(ZSPRITE* preview) { minPrev.reset(preview); }

int ZDIALOGWIN::Update(int, float) {
    if (buttonNo->Update(0, 0) == 1 || INPUTNAME->KeyDown(kKeyEnter)) {
        Play(eButton);
        return -1;
    }
    for (const auto& trophy : trofeiMassive) trophy->Update();
    return 0;
}

int ZDIALOGWIN::Render(int) {
    const int X = static_cast<int>(pos.x);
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

    big->spot = ZOT::ZENUM::MR;
    big->Render(bx - 110, by + 85, "%ix", reg->countPiece);
    // Both marks are drawn at the size of the rotation mark's picture.
    ZSPRITE* mark = reg->rot != 0 ? sprRotPzl : sprNotRotPzl;
    mark->SetSizePix(sprRotPzl->texture_size.x, sprRotPzl->texture_size.y);
    mark->CalculateHotSpot(ZOT::ZENUM::ML);
    mark->Render(static_cast<float>(bx - 110), static_cast<float>(by + 90));
    big->spot = ZOT::ZENUM::MID;
    big->Render(bx + 130, by + 85, "%i", reg->score);

    font->spot = ZOT::ZENUM::MID;
    font->Rende(bx, by + 230, chTEXT_DIALOG_WIN_TIME);
    big->spot = ZOT::ZENUM::MID;
    big->Rende(bx, by + 175, WinTimeText(*reg).c_str());

    buttonNo->Render(0);
    big->spot = ZOT::ZENUM::MID;
    big->Rende(X, by - 35, chTEXT_DIALOG_WIN_HEADER_1);

    // Every picture first, so no trophy covers a neighbour's tooltip.
    for (const auto& trophy : trofeiMassive) trophy->Render();
    for (const auto& trophy : trofeiMassive) trophy->RenderHint();
    return 0;
}

}  // namespace GAME
