// The settings a player can change during a puzzle, from the play panel: music
// and sound volume, the game's cursor, fast assembly and the colour of the
// table under the pieces.
#pragma once

#include <memory>

#include "GAME/WINDOWS/CHOICE_COLOR.h"
#include "GAME/WINDOWS/SETTINGS_WINDOW.h"

namespace GAME {

class PUZZLE_OPTIONS_GAME : public SETTINGS_WINDOW {
public:
    // What Update reports beyond the shared codes: a colour was chosen.
    static constexpr int kColor = 9;

    // Every picture from the current pack (the GUI pack), the swatches from the
    // menu pack; no pack is current afterwards.
    explicit PUZZLE_OPTIONS_GAME(PUZZLE_PLAYER_PROFILE* ProFile);

    // 0, a SETTINGS_WINDOW code or kColor; OK also writes the colour.
    int Update(int, float) override;
    int Render(int) override;
    ZOT::ZENUM::COLORS GetColor() const { return curColor; }

    std::unique_ptr<CHOICE_COLOR> choiceColor;
    ZOT::ZENUM::COLORS curColor;  // chosen so far
};

}  // namespace GAME
