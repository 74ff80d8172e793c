#include "GAME/PLAYERS/TROFEI_PANEL.h"

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"

namespace ZOT {

namespace {

constexpr ZOTCOLOR kFaded = 0x33FFFFFFu;  // a trophy not earned yet

// Where each kind stands, by TROFEIS, relative to the screen centre: four in the
// upper row, three in the lower, w being the trophy's width.
struct Slot {
    int halfWidths;  // times w / 2
    int widths;      // times w
    int gap;
    int dy;
};
const Slot kSlots[] = {
    {-1, 0, -10, -100},  // COLLECTOR
    {1, 0, 10, -100},    // JIGSAW_MASTER
    {3, 0, 30, -100},    // ENDURANCE
    {-3, 0, -30, -100},  // MEDITATION
    {0, 0, 0, 100},      // BICH
    {0, 1, 10, 100},     // SAGE
    {0, -1, -10, 100},   // OVERLORD
};

}  // namespace

TROFEI_PANEL::TROFEI_PANEL(ZFONT* font_, GAME::PUZZLE_PLAYER_PROFILE* profile)
    : ZSPRITE(chSTBACK),
      proFile(profile),
      buttonOk(std::make_unique<ZBUTTONMAP4>(chBUTTON_OK)),
      bluePic(std::make_unique<ZSPRITE>(chTROFEIPIC)),
      magnifer(std::make_unique<ZSPRITE>(chMagnifer)),
      font(font_) {
    const ZST::iPOINT c = *Game->MS;
    SetPos(c.x, c.y);
    const float X = pos.x, Y = pos.y, h = data.v[1].y;
    bluePic->SetPos(c.x, static_cast<int>(Y - 230));
    buttonOk->SetPos(c.x, static_cast<int>(Y + h / 2 - 0.25f * static_cast<float>(buttonOk->wh.y)));
    magnifer->SetPos(static_cast<int>(X - 80), static_cast<int>(Y + h / 2 - 60));
    MakeTrophies();
}

void TROFEI_PANEL::MakeTrophies() {
    GAME::PackScope pack(C_NAME_PACK_TROFEI, C_PAS_TROFEI);
    const ZST::iPOINT c = *Game->MS;
    for (int k = GAME::COLLECTOR; k <= GAME::OVERLORD; ++k) {
        const auto kind = static_cast<GAME::TROFEIS>(k);
        const int level = proFile->t[k];
        // Not earned yet: the first level's picture, faded.
        auto trophy = std::make_unique<GAME::TROFEI>(GAME::TrophyPicture(kind, level != 0 ? level : 1).c_str());
        if (level == 0) trophy->SetColor(kFaded);
        trophy->hint = GAME::TrophyDescription(kind);
        trophy->font = font;
        const Slot& s = kSlots[k];
        const int w = trophy->texture_size.x;
        trophy->SetPos(c.x + s.halfWidths * (w / 2) + s.widths * w + s.gap, c.y + s.dy);
        vectTrofei.push_back(std::move(trophy));
    }
}

int TROFEI_PANEL::Update(int, float) {
    for (const auto& trophy : vectTrofei) trophy->Update();
    if (buttonOk->Update(0, 0) == 1 || INPUTNAME->KeyDown(kKeyEnter)) {
        Play(eButton);
        return -1;
    }
    return 0;
}

int TROFEI_PANEL::Render(int) {
    blackTranslucent->Render(0);
    ZSPRITE::Render(0);
    bluePic->Render(0);
    magnifer->Render(0);
    buttonOk->Render(0);
    big->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    big->spot = ZENUM::MID;
    big->Rende(static_cast<int>(pos.x), static_cast<int>(pos.y - 255), chTEXT_TROFEI_BOARD_HEADER);
    // Every picture first, so no trophy covers a tooltip.
    for (const auto& trophy : vectTrofei) trophy->Render();
    for (const auto& trophy : vectTrofei) trophy->RenderHint();
    return 0;
}

}  // namespace ZOT
