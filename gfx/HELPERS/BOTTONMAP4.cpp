/*
 * Runs a four-frame button: each Update finds the mouse in the frame as drawn, tracks whether a
 * held press began there, and shows the strip's quarter for the state; Rest and Activate reset
 * that state from outside.
 */
#include "gfx/HELPERS/BOTTONMAP4.h"

#include "ST/ST_GAME.h"

using namespace ZOT;

ZBUTTONMAP4::ZBUTTONMAP4(const char* name) : ZSPRITE(name, 0), inp(GetGame()->GetInput()) {
    size = ZST::fPOINT(0.25f, 1);
    wh = ZST::iPOINT(texture_size.x / 4, texture_size.y);
    SetTexelCoord(0, 0, 0.25f, 1);
}

int ZBUTTONMAP4::Update(int, float) {
    state = 0;
    // The hit box is the frame as drawn: a button shown smaller than its
    // picture must not take presses meant for what lies beside it.
    const int w = static_cast<int>(static_cast<float>(wh.x) * size.x * 4.0f);
    const int h = static_cast<int>(static_cast<float>(wh.y) * size.y);
    if (inp->IsMouseInFrame(static_cast<int>(pos.x) - w / 2, static_cast<int>(pos.y) - h / 2, w, h)) {
        // A click returns before SetState, so that step keeps the frame shown before it.
        if (pushed && inp->Lkm() == -1) return 1;
        state = 1;
        if (inp->Lkm() == 1) {
            state = 2;
            pushed = true;
        } else if (pushed && inp->Lkm() != 0) {
            state = 2;
        } else {
            pushed = false;
        }
    } else {
        pushed = false;
    }
    if (!active) state = 3;
    SetState(state);
    return 0;
}

void ZBUTTONMAP4::SetState(int) {
    const float u = static_cast<float>(state) * 0.25f;
    SetTexelCoord(u, 0, u + 0.25f, 1);
}

void ZBUTTONMAP4::Rest() {
    pushed = false;
    state = active ? 0 : 3;
    SetState(state);
}

void ZBUTTONMAP4::Activate(bool b) {
    active = b;
    state = b ? 0 : 3;
    SetState(state);
}
