/*
 * The constructor builds four equal swatch buttons, a tint plate and a shadow and finds the
 * starting choice; the swatches get their places only from SetPos, and Render draws each swatch
 * with the plate tinted in its colour on top.
 */
#include "GAME/WINDOWS/CHOICE_COLOR.h"

#include <algorithm>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/PackScope.h"

namespace GAME {

namespace {

constexpr int kSwatch = 75;         // a swatch's side, its hit box too
constexpr int kStep = 95;           // from one swatch's centre to the next
constexpr int kShadowOffset = 8;    // the chosen swatch's shadow, down and right
// The tint plate, smaller than a swatch and centred on it, so the swatch shows round it.
constexpr int kPlateW = 51, kPlateH = 55;

}  // namespace

CHOICE_COLOR::CHOICE_COLOR(ZOT::ZOTCOLOR curCol)
    : front(std::make_unique<ZSPRITE>(chFrontColor)),
      massCol{C_COLOR_BACKGROUND_0, C_COLOR_BACKGROUND_1, C_COLOR_BACKGROUND_2, C_COLOR_BACKGROUND_3} {
    front->SetSizePix(kPlateW, kPlateH);
    front->CalculateHotSpot(ZOT::ZENUM::MID);
    {
        // The swatches and the shadow come from the menu pack, which is current only inside this
        // block.
        PackScope menu(C_NAME_PACK_MENU, C_PAS_MENY);
        for (std::unique_ptr<ZBUTTON>& c : color) {
            c = std::make_unique<ZBUTTON>(chWhitePlain);
            c->SetSizePix(kSwatch, kSwatch);
            c->CalculateHotSpot(ZOT::ZENUM::MID);
        }
        shadow = std::make_unique<ZSPRITE>(chQShadow);
    }
    shadow->SetSizePix(kSwatch, kSwatch);
    shadow->CalculateHotSpot(ZOT::ZENUM::MID);
    const auto found = std::find(massCol.begin(), massCol.end(), curCol);
    // A curCol equal to C_COLOR_BACKGROUND_2 gives 2.
    curColor = found == massCol.end() ? 0 : static_cast<int>(found - massCol.begin());
}

int CHOICE_COLOR::Update() {
    for (std::size_t i = 0; i < color.size(); ++i) {
        // Any non-zero answer counts as a press; the first swatch pressed wins.
        if (color[i]->Update(0, 0) != 0) {
            curColor = static_cast<int>(i);
            return curColor;
        }
    }
    return -1;
}

void CHOICE_COLOR::Render() {
    for (std::size_t i = 0; i < color.size(); ++i) {
        ZBUTTON& swatch = *color[i];
        if (static_cast<int>(i) == curColor)
            shadow->Render(swatch.pos.x + kShadowOffset, swatch.pos.y + kShadowOffset);
        swatch.Render(0);
        front->SetColor(massCol[i]);
        front->Render(swatch.pos.x, swatch.pos.y);
    }
}

void CHOICE_COLOR::SetPos(int x, int y) {
    pos = ZST::iPOINT(x, y);
    // Swatch i goes to x + 95·i: at x 100 the centres are 100, 195, 290 and 385, with 20 pixels
    // between edges.
    for (std::size_t i = 0; i < color.size(); ++i) color[i]->SetPos(x + kStep * static_cast<int>(i), y);
}

}  // namespace GAME
