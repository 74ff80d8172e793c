/*
 * A two-frame check box: a left press near its centre flips state, and Render draws from the
 * strip's halves.
 */
#include "gfx/HELPERS/CHECKBASE.h"

#include "ST/ST_GAME.h"

using namespace ZOT;

ZBUTTONCHK::ZBUTTONCHK(const char* name) : ZSPRITE(name, 0), inp(GetGame()->GetInput()) {
    // Half the strip's height, so the round hit area is as wide as the box is tall.
    radius = texture_size.y / 2;
    size = ZST::fPOINT(0.5f, 1);
}

int ZBUTTONCHK::Update(int, float) {
    if (inp->IsMouseNear(pos.x, pos.y, static_cast<float>(radius)) && inp->Lkm() == 1) {
        state = state == 0 ? 1 : 0;
        return 1;
    }
    return 0;
}

int ZBUTTONCHK::Render(int) {
    if (renderTwice || state == 0) {
        SetTexelCoord(0, 0, 0.5f, 1);
        ZSPRITE::Render(0);
    }
    if (state != 0) {
        SetTexelCoord(0.5f, 0, 1, 1);
        ZSPRITE::Render(0);
    }
    return 0;
}
