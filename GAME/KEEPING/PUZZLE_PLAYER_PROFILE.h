// One player's settings, totals and trophy levels, stored byte for byte as the
// player's set.bin (76 bytes, little-endian, fields at fixed offsets).
#pragma once

#include <cstddef>
#include <cstdint>

#include "ST/STDATA.h"

namespace GAME {

// Index of a trophy's level in PUZZLE_PLAYER_PROFILE::t.
enum TROFEIS : int { COLLECTOR = 0, JIGSAW_MASTER = 1, ENDURANCE = 2, MEDITATION = 3, BICH = 4, SAGE = 5, OVERLORD = 6 };

// The highest level of each kind, by TROFEIS: one picture a level, one
// threshold of the trophy rule a level.
inline constexpr std::uint8_t kTrophyLevels[] = {5, 3, 4, 4, 4, 6, 1};

// The boards show a total score as a signed whole number: it goes no higher.
inline constexpr std::uint32_t kMaxTotalScore = 0x7FFFFFFF;

struct PUZZLE_PLAYER_PROFILE {
    std::int32_t iScreenVariant;  // ZENUM::SCREEN_RES
    bool bFScreen;
    bool bFastCollector;
    std::int32_t color;  // ZENUM::COLORS, ARGB
    std::uint8_t t[7];   // trophy levels by TROFEIS
    float fMusicVolume;
    float fSoundVolume;
    char name[20];  // reserved: carried as loaded
    bool bCursor;
    bool bShowHelp;
    std::int32_t itime;
    std::int32_t nCompleted;
    std::uint32_t score;
    std::uint32_t pieces;
    std::uint32_t pafos;      // reserved
    std::uint8_t diference;   // reserved
};

// The file format is the in-memory layout; pin it.
static_assert(sizeof(PUZZLE_PLAYER_PROFILE) == 76);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, bFScreen) == 4);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, bFastCollector) == 5);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, color) == 8);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, t) == 12);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, fMusicVolume) == 20);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, fSoundVolume) == 24);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, name) == 28);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, bCursor) == 48);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, bShowHelp) == 49);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, itime) == 52);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, nCompleted) == 56);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, score) == 60);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, pieces) == 64);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, pafos) == 68);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, diference) == 72);

}  // namespace GAME
