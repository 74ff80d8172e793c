// set.bin: one PUZZLE_PLAYER_PROFILE as its raw bytes, through the engine's record
// files (text-mode encoding, so records written on Windows read back too).
#pragma once

#include <string>

#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE.h"

namespace GAME {

inline constexpr float kDefaultPlayerVolume = 0.3f;

// All 76 bytes zero, padding included: padding is written to disk as it is.
void ClearRecord(PUZZLE_PLAYER_PROFILE& rec);

// The settings a new player starts with (cursor, help, volumes, colour); the
// display fields and the totals are left as they are.
void SetNewRecordSettings(PUZZLE_PLAYER_PROFILE& rec);

// Fills `rec` from the file: a short file fills only its first bytes (the rest
// keeps what `rec` held), a long one is read up to the record's size. Values no
// setting can hold (a bool byte other than 0 or 1, a volume outside 0..1 or NaN,
// a colour the game does not offer) are replaced by the new-player values; a
// trophy level above the kind's highest and a negative play time or count of
// finished puzzles by 0, a score above kMaxTotalScore by that. False when the
// file cannot be read: missing, not a regular file, or far larger than any
// record.
bool LoadPlayerRecord(const std::string& path, PUZZLE_PLAYER_PROFILE& rec);

// Replaces the file whole (temporary file, then rename); false on failure.
bool SavePlayerRecord(const std::string& path, const PUZZLE_PLAYER_PROFILE& rec);

// The record's settings and trophy levels on the standard output.
void DebugRecord(const PUZZLE_PLAYER_PROFILE& rec);

}  // namespace GAME
