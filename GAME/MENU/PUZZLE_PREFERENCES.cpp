// The controller's settings windows: opening them, trying their choices out
// while they are open, and applying the player's record when they close.
#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/MENU/PUZZLE.h"
#include "GAME/WINDOWS/PUZZLE_OPTIONS_GAME.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "GAME/WINDOWS/PUZZLE_SETTINGS.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZMOUSEBASE.h"

namespace GAME {

void PUZZLE::ShowGameCursor(bool game) {
    Game->ShowCursor(!game);
    // Without the game's cursor the sprite is drawn fully transparent.
    Mouse->SetColor(game ? 0xFFFFFFFFu : 0u);
}

void PUZZLE::ApplyLive(const SETTINGS_WINDOW& w) {
    ShowGameCursor(w.GetCursorState());
    SetVolume(w.GetSoundVolume());
    SetVolumeMelody(w.GetMusicVolume());
}

void PUZZLE::SetMainOptions() {
    PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
    delete Settings;
    Settings = new PUZZLE_SETTINGS(chPTNS_GM_CHBOX, comix, profile->GetSettings());
}

void PUZZLE::LevelOptOnOff() {
    if (levelOpt) {
        delete levelOpt;
        levelOpt = nullptr;
        return;
    }
    PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
    levelOpt = new PUZZLE_OPTIONS_GAME(profile->GetSettings());
}

void PUZZLE::UpdateSettings() {
    const int r = Settings->Update(0, 0);
    if (r == 1 || r == -1) {
        SetPrefences();
        SettingsOff();
    } else if (r == PUZZLE_RESOLUTION::APPLY) {
        // A mode on trial: it reaches the screen configuration only once the
        // player has kept it and closed the settings, so a mode that leaves him
        // nothing to click on is not the one the next start comes up in.
        ApplyScreenMode();
        Settings->Update(PUZZLE_SETTINGS::kScreenChanged, 0);
    } else if (r >= SETTINGS_WINDOW::MUSIC && r <= SETTINGS_WINDOW::CURSOR) {
        if (const auto* w = dynamic_cast<const SETTINGS_WINDOW*>(Settings)) ApplyLive(*w);
    }
}

bool PUZZLE::UpdateLevelOptions() {
    if (!levelOpt) return false;
    switch (levelOpt->Update(0, 0)) {
        case PUZZLE_OPTIONS_GAME::kColor: pPieceSys->SetColored(levelOpt->GetColor()); break;
        case 1:
        case -1:
            SetPrefences();
            pPieceSys->SetColored(static_cast<ZOT::ZENUM::COLORS>(profile->GetSettings()->color));
            LevelOptOnOff();
            break;
        case SETTINGS_WINDOW::MUSIC:
        case SETTINGS_WINDOW::SOUND:
        case SETTINGS_WINDOW::CURSOR: ApplyLive(*levelOpt); break;
        default: break;
    }
    return true;
}

}  // namespace GAME
