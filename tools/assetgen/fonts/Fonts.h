#pragma once

#include "FontAtlas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::fonts {

// The game's bitmap fonts: the main comic-like font, the big font (headings,
// loading percentage, score), the score pop-up digits and the board's debug font.
std::vector<FontStyle> GameFontStyles();

struct GeneratedFile {
    std::string name;           // entry name in the fonts pack
    std::vector<uint8_t> bytes;
};

// Every .fnt description with its page picture, for the fonts pack. The same
// bytes on every run.
std::vector<GeneratedFile> MakeFonts();

} // namespace assetgen::fonts
