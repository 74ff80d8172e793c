// The current player: his folder below the game's profile folder, the name of the
// player who played last (LC.pzl) and his settings record (set.bin), plus the
// other players' names and scores for the boards.
//
// Everything a player owns lives in <game profile folder>/<name>/. The set of
// players is the set of those folders.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GAME/OBJECTS/PUZZLE_PLAYER_PROFILE.h"

namespace ZOT {
class ZFONT;
}

namespace GAME {

class PROFILE {
public:
    // Finds the player who played last, or makes the default player current,
    // creating whatever folders are missing.
    explicit PROFILE(ZOT::ZFONT* font);

    // Store the engine's profile folder (company) or the game's in `adrdata`.
    const char* GetProfileDir();
    const char* GetGameProfileDir();
    // The current player's folder, ending in a separator; the next call
    // overwrites the text.
    const char* GetPlayerDir();

    void CreateDefault();
    void CreateProfileDir();
    // Records the current name in LC.pzl and makes sure his folder exists.
    void SetLastCharacter();
    // 1 when LC.pzl names a player (who becomes current), else 0.
    int GetLastCharacter();

    void LoadSettings();
    void LoadDefaultSettings();
    // Writes set.bin, then the engine's screen configuration for the chosen mode.
    void SaveSettings();
    // The record stays the same object for the whole run, whoever plays.
    PUZZLE_PLAYER_PROFILE* GetSettings();

    void AddProfile();
    // Drives the player manager; 0 while no manager is open.
    int Update();
    void Render();
    void RenderName(int x, int y);
    void Reset(int w, int h);

    // The player folders, newest name first; unusable names are left out.
    const std::vector<std::string>& GetNames();
    // A player's total score: from his set.bin, the in-memory total for the
    // current player, -1 when there is none.
    int GetScore4Player(const char* player);
    // 1 when the game's profile folder holds an entry of that name.
    int CheckName(const char* player);

    std::string adrdata;
    std::string name;
    std::unique_ptr<PUZZLE_PLAYER_PROFILE> data;
    ZOT::ZFONT* font = nullptr;
    bool firstTime = false;
    std::vector<std::string> names;

private:
    // The display fields come from the engine's screen configuration, which is
    // the authority for them, never from set.bin.
    void TakeDisplayFromConfig();
    std::string SettingsPath();
    std::string playerDir;
};

}  // namespace GAME
