// A button drawn from a strip of four equal frames side by side: 0 normal,
// 1 hover, 2 pressed, 3 disabled. It reports a click only when the press and the
// release both happen on it.
#pragma once

#include "ST/ST_INPUT.h"
#include "gfx/HELPERS/ZSPRITE.h"

class ZBUTTONMAP4 : public ZSPRITE {
public:
    explicit ZBUTTONMAP4(const char* name);

    // 1 in the step the left button is released over the button after being
    // pressed on it, else 0. A disabled button still reports its clicks; being
    // disabled only changes the frame shown.
    int Update(int v, float t) override;
    // Shows the frame of `state`; the argument is not used.
    void SetState(int n);
    void Activate(bool b);
    // As if the mouse had left: a window opened over the button takes the
    // input, and the button must not keep its hover or pressed look under it.
    virtual void Rest();
    int GetState() const { return state; }
    // The width of one frame.
    int GetW() const { return static_cast<int>(data.v[3].x) / 4; }
    // The quad spans the whole strip, so a scale of 1 shows one frame at a
    // quarter of the horizontal scale.
    void SetSize(float x, float y) override { size = ZST::fPOINT(x * 0.25f, y); }
    void SetSize(float s) { SetSize(s, s); }

    ZST::iPOINT wh;  // one frame, unscaled: also the hit box
    bool active = true;
    bool pushed = false;  // the press that is still held began on this button
    int state = 1;
    ZOT::ST_INPUT* inp = nullptr;
};
