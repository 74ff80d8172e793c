// The player's seven trophies over the dimmed menu: earned ones at their level,
// the others faded, each explained by a tooltip. Built from the record when
// opened; it does not follow later changes.
#pragma once

#include <memory>
#include <vector>

#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/PLAYERS/TROFEI.h"
#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace ZOT {

class ZFONT;

class TROFEI_PANEL : public ZSPRITE {
public:
    // The window, its pictures and the button from the current pack (the GUI
    // pack), the trophies from the trophy pack; no pack is current afterwards.
    // `font` draws the tooltips.
    TROFEI_PANEL(ZFONT* font, GAME::PUZZLE_PLAYER_PROFILE* profile);

    // -1 once the player closes the panel (OK, or Enter down), else 0.
    int Update(int, float) override;
    int Render(int) override;

    GAME::PUZZLE_PLAYER_PROFILE* proFile;  // not owned
    std::unique_ptr<ZBUTTONMAP4> buttonOk;
    std::unique_ptr<ZSPRITE> bluePic;
    std::unique_ptr<ZSPRITE> magnifer;
    ZFONT* font;                                            // not owned
    std::vector<std::unique_ptr<GAME::TROFEI>> vectTrofei;  // in TROFEIS order

private:
    void MakeTrophies();
};

}  // namespace ZOT
