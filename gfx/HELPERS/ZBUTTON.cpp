/*
 * Makes a sprite clickable. The hit box starts at the picture's pixel size, IsMouseInButton tests
 * it against the mouse, and Update turns the kind of press into a code.
 */
#include "gfx/HELPERS/ZBUTTON.h"

#include <cmath>

#include "ST/ST_GAME.h"

using namespace ZOT;

ZBUTTON::ZBUTTON(const char* name) : ZSPRITE(name, 0), inp(GetGame()->GetInput()) {
    // The quad's vertices give the picture's extent: v[3].x the width, v[1].y the height.
    w = static_cast<int>(data.v[3].x);
    h = static_cast<int>(data.v[1].y);
}

ZBUTTON::ZBUTTON(ZOTTEX tex) : ZSPRITE(tex), inp(GetGame()->GetInput()) {
    w = zot->GetTextureW(tex);
    h = zot->GetTextureH(tex);
}

int ZBUTTON::Update(int, float) {
    if (!IsMouseInButton()) return 0;
    // A double click is tested before the single presses, so it takes precedence.
    if (inp->mouse.dblClick) return 3;
    if (inp->Lkm() == 1) return 1;
    if (inp->Rkm() == 1) return 2;
    return 0;
}

bool ZBUTTON::IsMouseInButton() const {
    const float fw = static_cast<float>(w) * size.x, fh = static_cast<float>(h) * size.y;
    // w / 2 and h / 2 are integer halves, so an odd size puts the box's corner half a pixel off
    // centre before scaling.
    return inp->IsMouseInFrame(static_cast<int>(pos.x - static_cast<float>(w / 2) * size.x),
                               static_cast<int>(pos.y - static_cast<float>(h / 2) * size.y), static_cast<int>(fw),
                               static_cast<int>(fh)) != 0;
}

float ZBUTTON::HowFar(float x, float y) const { return std::hypot(x - pos.x, y - pos.y); }

// With h 0 the float division gives infinity, or NaN at distance 0.
float ZBUTTON::HowFarPsnt(float x, float y) const { return HowFar(x, y) / static_cast<float>(h); }

void ZBUTTON::SetSizePix(int x, int y) {
    w = x;
    h = y;
    ZSPRITE::SetSizePix(x, y);
}
