// Tells the player that the saved puzzle just opened was put together on a
// screen of another size and asks whether to go on with it. Only the buttons
// answer; the keys are left to the board behind.
#pragma once

#include <memory>

#include "gfx/HELPERS/BOTTONATION.h"
#include "gfx/HELPERS/ZSPRITE.h"

class PUZZLE_MESSAGE_RESOLUTION : public ZSPRITE {
public:
    // The window and both buttons from the current pack, which is the GUI pack.
    PUZZLE_MESSAGE_RESOLUTION();

    // Lays the message out around the screen centre; again after a screen-size
    // change.
    void Reset();
    using ZSPRITE::Update;
    // 1 to go on, -1 to leave, 0 while the player has not answered. Cancel is
    // asked first, so two clicks in one step leave.
    int Update();
    using ZSPRITE::Render;
    void Render();

    std::unique_ptr<BUTTONACT> btnOk;
    std::unique_ptr<BUTTONACT> btnCancel;
};
