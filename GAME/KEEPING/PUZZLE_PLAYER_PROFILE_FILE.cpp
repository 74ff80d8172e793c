#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE_FILE.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "GAME/GLOBAL_VARIBLES.h"
#include "ST/iFile.h"
#include "ST/Log.h"

namespace GAME {

namespace {

constexpr std::int32_t kDefaultColor = static_cast<std::int32_t>(ZOT::ZENUM::WHITE);

void Replaced(const char* field) { std::printf("set.bin: %s out of range, default used\n", field); }

// A byte other than 0 or 1 is not a bool the program may read; it is fixed in the
// raw bytes, before the record's bool fields are ever looked at.
void FixBool(unsigned char* bytes, std::size_t offset, bool def, const char* field) {
    if (bytes[offset] > 1) {
        bytes[offset] = def ? 1 : 0;
        Replaced(field);
    }
}

void FixVolume(float& v, const char* field) {
    if (!(v >= 0.0f && v <= 1.0f)) {
        v = kDefaultPlayerVolume;
        Replaced(field);
    }
}

// A total no play can make negative.
void FixCount(std::int32_t& v, const char* field) {
    if (v < 0) {
        v = 0;
        Replaced(field);
    }
}

}  // namespace

void ClearRecord(PUZZLE_PLAYER_PROFILE& rec) { std::memset(&rec, 0, sizeof rec); }

void SetNewRecordSettings(PUZZLE_PLAYER_PROFILE& rec) {
    rec.bCursor = true;
    rec.bShowHelp = true;
    rec.fMusicVolume = kDefaultPlayerVolume;
    rec.fSoundVolume = kDefaultPlayerVolume;
    rec.color = kDefaultColor;
}

bool LoadPlayerRecord(const std::string& path, PUZZLE_PLAYER_PROFILE& rec) {
    unsigned char bytes[sizeof(PUZZLE_PLAYER_PROFILE)];
    std::memcpy(bytes, &rec, sizeof bytes);
    if (ZOT::ifile.LoadData(path.c_str(), bytes, sizeof bytes) != 0) return false;
    FixBool(bytes, offsetof(PUZZLE_PLAYER_PROFILE, bFScreen), false, "bFScreen");
    FixBool(bytes, offsetof(PUZZLE_PLAYER_PROFILE, bFastCollector), false, "bFastCollector");
    FixBool(bytes, offsetof(PUZZLE_PLAYER_PROFILE, bCursor), true, "bCursor");
    FixBool(bytes, offsetof(PUZZLE_PLAYER_PROFILE, bShowHelp), true, "bShowHelp");
    std::memcpy(&rec, bytes, sizeof bytes);
    FixVolume(rec.fMusicVolume, "fMusicVolume");
    FixVolume(rec.fSoundVolume, "fSoundVolume");
    // Any opaque colour is the player's, even one no swatch offers; one that is
    // not opaque was never chosen (a record cut short inside the field).
    if ((static_cast<std::uint32_t>(rec.color) >> 24) != 0xFF) {
        rec.color = kDefaultColor;
        Replaced("color");
    }
    // Each field alone: the rest of the record is still the player's. A level
    // no picture shows was never earned; the levels that follow a total come
    // back with the next win.
    for (int k = COLLECTOR; k <= OVERLORD; ++k) {
        if (rec.t[k] > kTrophyLevels[k]) {
            rec.t[k] = 0;
            Replaced("trophy level");
        }
    }
    FixCount(rec.itime, "itime");
    FixCount(rec.nCompleted, "nCompleted");
    // Another player's boards would show more as a negative number.
    if (rec.score > kMaxTotalScore) {
        rec.score = kMaxTotalScore;
        std::printf("set.bin: score beyond what the boards show, %u kept\n", kMaxTotalScore);
    }
    return true;
}

bool SavePlayerRecord(const std::string& path, const PUZZLE_PLAYER_PROFILE& rec) {
    return ZOT::ifile.SaveData(path.c_str(), &rec, sizeof rec) == 0;
}

void DebugRecord(const PUZZLE_PLAYER_PROFILE& rec) {
    ZOT::LogDebug("screen %d\nFull? %d\nFastCollector%d\nMusicVolum %f\nSound %f\nCursor %d\nColor %d\ntrofei:\n",
                rec.iScreenVariant, rec.bFScreen, rec.bFastCollector, rec.fMusicVolume, rec.fSoundVolume,
                rec.bCursor, rec.color);
    for (const std::uint8_t level : rec.t) ZOT::LogDebug("%d\n", level);
}

}  // namespace GAME
