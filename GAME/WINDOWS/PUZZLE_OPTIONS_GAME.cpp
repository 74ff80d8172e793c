/*
 * The in-game options window adds a row of table-colour swatches to what SETTINGS_WINDOW provides.
 * Update checks the swatches first, then the shared sliders and boxes, then OK and Cancel, and
 * returns at the first of these that reacts, so each step reports one change. The colour picked so
 * far is held in curColor and reaches the player's record only when Answer returns 1. Render draws
 * the dimming layer, the shared controls, and the swatches with their label on the swatches' row.
 */
#include "GAME/WINDOWS/PUZZLE_OPTIONS_GAME.h"


#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "gfx/HELPERS/ZFONT.h"
#include "ST/Log.h"

namespace GAME {

namespace {

constexpr int kGearGap = 20;
constexpr float kColorsY = 0.2f;  // the swatches' row, in window heights below the centre
constexpr int kColorsX = -50;

}  // namespace

PUZZLE_OPTIONS_GAME::PUZZLE_OPTIONS_GAME(PUZZLE_PLAYER_PROFILE* ProFile_)
    : SETTINGS_WINDOW(ProFile_, comix, chPTNS_GM_CHBOX),
      // Last: it leaves no pack current.
      choiceColor(std::make_unique<CHOICE_COLOR>(static_cast<ZOT::ZOTCOLOR>(ProFile_->color))),
      curColor(static_cast<ZOT::ZENUM::COLORS>(ProFile_->color)) {
    ZOT::LogDebug("PUZZLE_OPTIONS_GAME::PUZZLE_OPTIONS_GAME \n");
    // LayOut centres the window, so the swatches are placed only afterwards, from the new pos and
    // H().
    LayOut(chTEXT_SETTINGS_GAME_HEADER, kGearGap);
    choiceColor->SetPos(static_cast<int>(pos.x) + kColorsX, static_cast<int>(pos.y + kColorsY * H()));
    ZOT::LogDebug("PUZZLE SETTINGS OK\n");
}

int PUZZLE_OPTIONS_GAME::Update(int, float) {
    // A pick gives the swatch's index (0 or more) into massCol; a negative value means no swatch
    // was clicked.
    if (const int k = choiceColor->Update(); k >= 0) {
        curColor = static_cast<ZOT::ZENUM::COLORS>(choiceColor->massCol[static_cast<std::size_t>(k)]);
        return kColor;
    }
    if (const int r = UpdateControls()) return r;
    const int answer = Answer();
    // Answer has already written the shared choices on OK; the colour follows here, and on Cancel
    // the record keeps its old colour.
    if (answer == 1) ProFile->color = static_cast<std::int32_t>(curColor);
    return answer;
}

int PUZZLE_OPTIONS_GAME::Render(int) {
    blackTranslucent->Render(0);
    RenderControls(chTEXT_SETTINGS_GAME_HEADER);
    RenderLabel(chTEXT_SETTINGS_GAME_BACKGROUND, static_cast<float>(choiceColor->pos.y));
    choiceColor->Render();
    return 0;
}

}  // namespace GAME
