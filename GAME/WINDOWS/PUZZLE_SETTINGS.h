// The main menu's settings: music and sound volume, the game's cursor, fast
// assembly, and the buttons that open the screen-size chooser and the credits.
// While one of those is open the settings only pass the input on to it.
#pragma once

#include <memory>

#include "GAME/WINDOWS/PUZZLE_AUTHORS.h"
#include "GAME/WINDOWS/PUZZLE_RESOLUTION.h"
#include "GAME/WINDOWS/SETTINGS_WINDOW.h"

namespace GAME {

class PUZZLE_SETTINGS : public SETTINGS_WINDOW {
public:
    // Update's argument after the screen changed size: lay out again first.
    static constexpr int kScreenChanged = 15;

    // Every picture from the current pack, which is the GUI pack. `CheckPath`
    // is the check boxes' picture, `font` writes the labels and the rows of the
    // resolution screen.
    PUZZLE_SETTINGS(const char* CheckPath, ZOT::ZFONT* font, PUZZLE_PLAYER_PROFILE* pProFile);

    // 0, a SETTINGS_WINDOW code, or a code of the open resolution screen that
    // concerns the owner (FULL_SCREEN, APPLY).
    int Update(int v, float t) override;
    int Render(int) override;
    // Lays the window and an open resolution screen out for the screen's size.
    void Reset();

    std::unique_ptr<ZBUTTONMAP4> buttonR;      // opens the resolution screen
    std::unique_ptr<ZBUTTONMAP4> buttonAvtor;  // opens the credits
    std::unique_ptr<PUZZLE_AUTHORS> authors;
    std::unique_ptr<PUZZLE_RESOLUTION> resolution;

private:
    // A sub-screen made from the GUI pack, with the sound of its button.
    template <class Screen, class... Args>
    static std::unique_ptr<Screen> Open(Args... args);
};

}  // namespace GAME
