// The real game booted on a desktop of the fixture's size, with what a test of
// the settings windows looks at: the live volumes and cursor, the player's
// record and the files it is kept in.
#pragma once

#include <SDL_mixer.h>

#include <cstring>
#include <string>

#include "GAME/GameGlobals.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "GAME/WINDOWS/PUZZLE_SETTINGS.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "ST/ST_A.h"
#include "tests/menu/MenuGame.h"
#include "tests/support/TempDir.h"

namespace settingstest {

// What the mixer plays `sound` at, 0 to 128, and what a setting asks for.
inline int Volume(const ZOT::ST_A* sound) { return Mix_VolumeChunk(sound->music, -1); }
inline int Volume(float setting) { return static_cast<int>(setting * 128); }

inline GAME::PUZZLE_PLAYER_PROFILE& Record(GAME::PUZZLE& c) { return *c.profile->GetSettings(); }

// The player's record as last written to his set.bin.
inline GAME::PUZZLE_PLAYER_PROFILE SavedRecord(GAME::PUZZLE& c) {
    const std::string bytes = testsupport::ReadBytes(std::string(c.profile->GetPlayerDir()) + "set.bin");
    GAME::PUZZLE_PLAYER_PROFILE saved{};
    if (bytes.size() == sizeof saved) std::memcpy(&saved, bytes.data(), sizeof saved);
    return saved;
}

}  // namespace settingstest

class SettingsGame : public MenuGame {
protected:
    void SetUp() override {
        // The texts of this build's table: the shared game data may have been
        // made before its newest entries.
        SaveDefaultStrings();
        MenuGame::SetUp();
    }

    // Clicks a button's centre wherever the logical screen lies in the window:
    // full screen fits it into the desktop, letterboxed.
    template <class Button>
    void ClickOn(const Button* b) {
        const ZOT::ZOTGFX& g = *Game->GetGfx();
        const auto client = [](float at, int fitted, int logical, int shift) {
            return static_cast<int>(at * static_cast<float>(fitted) / static_cast<float>(logical)) + shift;
        };
        player->Click(client(b->pos.x, g.widthNew, g.adaptWidth, g.shiftWidth),
                      client(b->pos.y, g.heightNew, g.adaptHeight, g.shiftHeight));
    }
    // The settings window from the menu's button; null if none opened.
    GAME::PUZZLE_SETTINGS* OpenSettings() {
        ClickOn(controller().BtnOptions);
        return dynamic_cast<GAME::PUZZLE_SETTINGS*>(controller().Settings);
    }
    GAME::PUZZLE_PLAYER_PROFILE& record() { return settingstest::Record(controller()); }
    std::string GameXml() { return testsupport::ReadBytes(std::string(Game->GetGameProfileDirg()) + "game.xml"); }
    ZST::iPOINT Screen() const { return {Game->GetScreenWidth(), Game->GetScreenHeight()}; }
};
