// A check box drawn from a strip of two equal frames side by side: 0 the empty
// box, 1 the mark. A left press within `radius` of its position toggles it.
#pragma once

#include "ST/ST_INPUT.h"
#include "gfx/HELPERS/ZSPRITE.h"

class ZBUTTONCHK : public ZSPRITE {
public:
    explicit ZBUTTONCHK(const char* name);

    // 1 in the step the box is toggled, else 0.
    int Update(int v, float t) override;
    // The box (unless marked and not `renderTwice`), then the mark when marked.
    int Render(int v) override;
    int GetState() const { return state; }

    bool active = false;  // free for owners; the box itself never reads it
    int state = 0;        // 0 clear, 1 marked
    int radius = 0;
    ZOT::ST_INPUT* inp = nullptr;
    // A mark drawn over the box; false for marks that are a whole picture of their own.
    bool renderTwice = true;
};
