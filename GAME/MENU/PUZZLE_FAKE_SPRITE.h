// Stands in the settings slot at start-up: it "closes" on the first frame, so that
// frame applies the player's preferences and lays the menu out before anything is
// drawn.
#pragma once

#include "gfx/HELPERS/ZSPRITE.h"

class PUZZLE_FAKE : public ZSPRITE {
public:
    int Update(int, float) override { return 1; }
    int Render(int) override { return 0; }
};
