// The screen-size chooser opened from the settings: full screen or a window of
// 1024x768, 1440x900 or 1920x1080 (each offered only on a larger desktop), or
// the desktop's own size. It edits the player's record directly and keeps the
// values it opened with: Cancel, a refused confirmation or a countdown that
// runs out puts them back.
#pragma once

#include <memory>

#include "GAME/WINDOWS/APPLY_RESOLUTION.h"
#include "GAME/WIDGETS/CHEBOX_TEXT.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace ZOT {
class ZFONT;
}

namespace GAME {

class PUZZLE_RESOLUTION : public ZSPRITE {
public:
    // What Update reports besides 0, 1 (OK without a change: close me) and -1
    // (Cancel, or the new mode was kept: close me).
    enum Code : int {
        FULL_SCREEN = 3,  // the full-screen box was toggled
        APPLY = APPLY_RESOLUTION::kRevert,  // the record's screen mode changed: apply it now
    };

    // Every picture from the current pack, which is the GUI pack. `font` writes
    // the rows; the record is edited in place.
    PUZZLE_RESOLUTION(ZOT::ZFONT* font, PUZZLE_PLAYER_PROFILE* pProFile);

    int Update(int, float) override;
    int Render(int) override;
    // Ticks the row of the mode `newRes` alone; the desktop's row also shows the
    // engine's configured full-screen flag.
    void ChangeResolution(int newRes);
    // Unticks every size row; the full-screen box stays.
    void DeselectAllResolution();
    // Lays the screen and an open confirmation out around the screen's centre.
    void Reset();

    PUZZLE_PLAYER_PROFILE* proFile;  // not owned
    PUZZLE_PLAYER_PROFILE tmpPF{};   // iScreenVariant and bFScreen as the screen opened
    std::unique_ptr<ZSPRITE> blueSprite;
    std::unique_ptr<CHEBOX_TEXT> xga;
    std::unique_ptr<CHEBOX_TEXT> mac_air;  // null unless the desktop is larger
    std::unique_ptr<CHEBOX_TEXT> full_hd;  // null unless the desktop is larger
    std::unique_ptr<CHEBOX_TEXT> defResolution;
    std::unique_ptr<CHEBOX_TEXT> full_screen;
    std::unique_ptr<APPLY_RESOLUTION> _applyRes;  // the confirmation while it counts down
    ZOT::ZFONT* font;                             // not owned
    std::unique_ptr<BUTTONACT> buttonOk;
    std::unique_ptr<ZBUTTONMAP4> buttonCansel;
    // The mode last asked for cannot be shown here; the screen says so until
    // the next choice.
    bool refused = false;

private:
    // The record's mode and the rows back to what the screen opened with.
    void Restore();
    // Asks the player to keep the mode just chosen, or tells him it cannot be
    // shown; APPLY when the mode is to be switched to, else 0.
    int TryNewMode();
};

}  // namespace GAME
