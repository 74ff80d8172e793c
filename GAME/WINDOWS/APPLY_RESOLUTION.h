// Asks the player to keep the screen resolution just switched to. Without an
// answer the countdown runs out and the old resolution comes back, so a mode
// the screen cannot show never strands the player. The countdown runs on while
// the window is in the background: a mode that costs the window its focus
// would otherwise stay for good.
#pragma once

#include <memory>

#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZSPRITE.h"

class APPLY_RESOLUTION : public ZSPRITE {
public:
    // What Update reports when the old resolution is to come back.
    static constexpr int kRevert = -15;

    // The window and both buttons from the current pack, which is the GUI pack;
    // the countdown starts full.
    APPLY_RESOLUTION();
    ~APPLY_RESOLUTION() override;
    APPLY_RESOLUTION(const APPLY_RESOLUTION&) = delete;
    APPLY_RESOLUTION& operator=(const APPLY_RESOLUTION&) = delete;

    // Lays the dialog out around the screen centre; again after a screen-size
    // change.
    void Reset();
    // 1 to keep the resolution; kRevert on Cancel or once the time is up (the
    // buttons are not asked then); 0 otherwise. Counts the step's time down.
    int Update(int, float) override;
    int Render(int) override;

    std::unique_ptr<ZBUTTONMAP4> ok;
    std::unique_ptr<ZBUTTONMAP4> cancel;
    float timeToReset;  // seconds left

private:
    bool pausedWithoutFocus;  // the engine's choice before the dialog opened
};
