// How the player last cut a picture on the set-up screen: the pieces along the
// shorter side, the distortion and whether pieces turn. It lives in its own
// small file in the player's folder, beside set.bin, whose bytes stay as they
// are.
#pragma once

#include <optional>
#include <string>

namespace GAME {

struct CUT_CHOICE {
    int count = 3;        // pieces along the shorter side
    int distortion = 0;   // percent
    bool rotation = false;
};

inline constexpr const char* kCutChoiceFile = "cut.xml";

// The choice kept in `path`; none when the file is missing, damaged or holds no
// choice. The numbers are as written: the set-up screen's sliders, which own
// the ranges, keep whatever is shown within them.
std::optional<CUT_CHOICE> LoadCutChoice(const std::string& path);

// Replaces the file whole (temporary file, then rename); false on failure.
bool SaveCutChoice(const std::string& path, const CUT_CHOICE& choice);

}  // namespace GAME
