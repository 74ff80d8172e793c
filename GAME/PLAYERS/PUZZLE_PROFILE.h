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

#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE.h"

namespace ZOT {
class ZFONT;
}

namespace GAME {

class PAZZLE_PROFILE_MANAGER;

class PROFILE {
public:
    // What Update reports to the menu.
    enum Report { BUSY = -6, CHANGES = -5 };

    // Finds the player who played last, or makes the default player current,
    // creating whatever folders are missing. When nobody has played yet, the
    // new-player dialog opens at once so the first player can type his name;
    // the default player gets his folder only if he declines.
    explicit PROFILE(ZOT::ZFONT* font);
    ~PROFILE();
    PROFILE(const PROFILE&) = delete;
    PROFILE& operator=(const PROFILE&) = delete;

    // Store the engine's profile folder (company) or the game's in `adrdata`.
    const char* GetProfileDir();
    const char* GetGameProfileDir();
    // The current player's folder, ending in a separator; the next call
    // overwrites the text.
    const char* GetPlayerDir();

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

    // Opens the player manager with every player listed, the current one on top
    // and selected.
    void AddProfile();
    // Drives the open player manager: BUSY while it stays open and takes the
    // input, CHANGES when another player became current (the manager may stay
    // open, after a delete), 0 when there is no manager or it closed without a
    // change.
    int Update();
    void Render();
    void RenderName(int x, int y);
    // Lays the open manager out for the current screen; w and h are not used.
    void Reset(int w, int h);

    // The player folders, newest name first; unusable names are left out.
    const std::vector<std::string>& GetNames();
    // A player's total score: from his set.bin, the in-memory total for the
    // current player, -1 when there is none.
    int GetScore4Player(const char* player);
    // 1 when the game's profile folder holds an entry of that name.
    int CheckName(const char* player);
    // The profile folder and the player folders, on the standard output.
    void ShowPlayers() const;

    std::string adrdata;
    std::string name;
    std::unique_ptr<PUZZLE_PLAYER_PROFILE> data;
    ZOT::ZFONT* font = nullptr;
    bool firstTime = false;
    std::vector<std::string> names;
    std::unique_ptr<PAZZLE_PROFILE_MANAGER> manager;  // while open

private:
    // `player` becomes current, with his folder and record, when his name can
    // be a folder of its own; else nothing changes.
    bool Become(const char* player);
    // Every name typed in gets his folder and a new record, the manager's
    // choice becomes current and the manager closes.
    int TakeChosen();
    // The manager closes; on the first start the default player is made current.
    int Cancelled();
    // A folder with a new settings record for `player`, unless he has one.
    void MakePlayer(const std::string& player);
    // Deletes the selected player's folder; on success the manager's next
    // choice becomes current. A folder that cannot be deleted keeps its player.
    int DeleteSelected();
    // The current record's display fields from the engine's screen configuration.
    void TakeDisplayFromConfig();
    std::string SettingsPath();
    std::string playerDir;
};

}  // namespace GAME
