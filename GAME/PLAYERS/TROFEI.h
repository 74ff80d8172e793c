// A trophy picture with a tooltip that fades in while the mouse rests on it.
#pragma once

#include <string>

#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace ZOT {
class ZFONT;
}

namespace GAME {

// The picture of trophy `kind` at `level`, as named in the trophy pack: the kind's
// name, the level and the picture extension ("trofi_master2.png"). The overlord has
// a single picture whatever the level.
std::string TrophyPicture(TROFEIS kind, int level);
// The trophy's short name ("Собиратель").
const char* TrophyHeader(TROFEIS kind);
// What the trophy is given for, as the trophy panel explains it.
const char* TrophyDescription(TROFEIS kind);

class TROFEI : public ZSPRITE {
public:
    // The picture from the current pack.
    explicit TROFEI(const char* picture);

    using ZSPRITE::Render;
    using ZSPRITE::Update;
    // Once per frame while shown: follows the mouse and fades the tooltip in.
    void Update();
    void Render();
    // Draws the tooltip, in a box at a fixed place below the screen centre, while
    // the mouse is over the trophy. Owners call it after drawing everything
    // else, so no picture covers a tip.
    void RenderHint();

    std::string hint;  // tooltip text; empty shows none
    bool ShowToolTip = false;
    // Dark text on a light paper plate with a brown edge: readable over the
    // dimmed table and over every picture under it.
    ZOT::ZOTCOLORRGBA hintColor{ZOT::ZOTCOLOR{0xFFFFF6E0u}};
    ZOT::ZOTCOLORRGBA hintBrdrCol{ZOT::ZOTCOLOR{0xFF8A5A2Bu}};
    ZOT::ZOTCOLORRGBA fontCol;
    ZOT::ZFONT* font = nullptr;  // not owned; none shows no tooltip
    float timerTT = 0;  // fade-in clock, 0 to 0.3 s
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the tooltip box last drawn
};

}  // namespace GAME
