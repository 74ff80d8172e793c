#include "GAME/PLAYERS/TROFEI.h"

#include <cmath>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

namespace {

constexpr float kFadeIn = 0.3f;  // seconds until the tooltip is fully shown
constexpr int kPadX = 12, kPadY = 6;  // the plate's margin around the text

// The table entries of each kind, by TROFEIS: the picture (a name to which the
// level is added, the overlord's whole), the short name and the description.
struct Kind {
    char* const* picture;
    char* const* header;
    char* const* description;
};
const Kind kKinds[] = {
    {&chTEXT_TROFEI_COLLECTOR_PATH, &chTEXT_TROFEI_COLLECTOR_HEADER, &chTEXT_TROFEI_COLLECTOR},
    {&chTEXT_TROFEI_JIGSAW_MASTER_PATH, &chTEXT_TROFEI_JIGSAW_MASTER_HEADER, &chTEXT_TROFEI_JIGSAW_MASTER},
    {&chTEXT_TROFEI_ENDURANCE_PATH, &chTEXT_TROFEI_ENDURANCE_HEADER, &chTEXT_TROFEI_ENDURANCE},
    {&chTEXT_TROFEI_MEDITATION_PATH, &chTEXT_TROFEI_MEDITATION_HEADER, &chTEXT_TROFEI_MEDITATION},
    {&chTEXT_TROFEI_BICH_PATH, &chTEXT_TROFEI_BICH_HEADER, &chTEXT_TROFEI_BICH},
    {&chTEXT_TROFEI_SAGE_PATH, &chTEXT_TROFEI_SAGE_HEADER, &chTEXT_TROFEI_SAGE},
    {&chTEXT_TROFEI_OVERLORD_PATH, &chTEXT_TROFEI_OVERLORD_HEADER, &chTEXT_TROFEI_OVERLORD},
};

}  // namespace

std::string TrophyPicture(TROFEIS kind, int level) {
    if (kind == OVERLORD) return *kKinds[kind].picture;
    return std::string(*kKinds[kind].picture) + std::to_string(level) + chTEXT_TROFEI_EXTENSION;
}

const char* TrophyHeader(TROFEIS kind) { return *kKinds[kind].header; }

const char* TrophyDescription(TROFEIS kind) { return *kKinds[kind].description; }

TROFEI::TROFEI(const char* picture) : ZSPRITE(picture), fontCol(ZOT::ZOTCOLOR{C_FONT_MAIN_COLOR}) {}

void TROFEI::Update() {
    timerTT = std::fmin(timerTT + Game->GetDt(), kFadeIn);
    if (!hint.empty() && font) {
        const float halfW = data.v[3].x * size.x / 2, halfH = data.v[1].y * size.y / 2;
        const float mx = static_cast<float>(INPUTNAME->GetMouseX()), my = static_cast<float>(INPUTNAME->GetMouseY());
        ShowToolTip = std::fabs(mx - pos.x) < halfW && std::fabs(my - pos.y) < halfH;
        if (!ShowToolTip) timerTT = 0;
    }
    // Box, border and text fade in together to fully opaque.
    const float shown = timerTT / kFadeIn;
    hintColor.a = hintBrdrCol.a = fontCol.a = shown;
}

void TROFEI::Render() { ZSPRITE::Render(0); }

void TROFEI::RenderHint() {
    if (!ShowToolTip || !font || hint.empty()) return;
    const int tw = font->GetStringLenght(hint.c_str());
    const int th = font->GetStringHeight(hint.c_str());
    const ZST::iPOINT c = *Game->MS;
    x0 = c.x - tw / 2 - kPadX;
    y0 = c.y + 180 - kPadY;
    x1 = c.x + tw / 2 + kPadX;
    y1 = c.y + th + 180 + kPadY;
    const int tx = c.x, ty = c.y + 190;
    zot->RenderBox(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1),
                   hintBrdrCol, hintColor);
    const int oldColor = font->GetColor();
    font->SetColor(static_cast<int>(static_cast<ZOT::ZOTCOLOR>(fontCol)));
    font->spot = ZOT::ZENUM::MID;
    // A hint is table text drawn as it is, never used as a format.
    font->Rende(tx, ty, hint.c_str());
    font->SetColor(oldColor);
    font->SetDefaultHeight();
}

}  // namespace GAME
