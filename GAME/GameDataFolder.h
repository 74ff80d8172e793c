// Where the game reads its own data: the tables, the puzzle list, the packs and
// the splash logo, all named relative to the current folder. An installed game
// finds that folder beside its binary, whatever folder it was started from.
#pragma once

#include <filesystem>

// The data folder of a game whose binary is `binary`: `named` when it is set and
// not empty (the JIGSAW_DATA_DIR variable); else the installed data at
// `fromBinary`, relative to the binary's folder, when it holds the puzzle list;
// else empty: the current folder is the data, as when a build's game folder is
// entered to play or test.
std::filesystem::path FindGameData(const char* named, const std::filesystem::path& binary, const char* fromBinary);

enum class GameData {
    Current,  // the current folder, the game's own: missing tables are written there
    Found,    // found and entered; it may belong to the system and is never written
    Missing,  // the named folder cannot be entered; the player has been told
};

// Finds the running game's data (JIGSAW_DATA_DIR, else `fromBinary` beside the
// binary) and enters it.
GameData EnterGameData(const char* fromBinary);
