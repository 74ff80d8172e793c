// A bitmap font's .fnt description, read and checked before anything of it is
// used: a font is taken whole or not at all.
#pragma once

#include <string>
#include <vector>

namespace ZOT {

// No font of the game comes near this; a line taller than any screen is damage.
inline constexpr int kMaxFontSize = 1024;

struct FontGlyph {
    int id;  // the character's code point
    int x, y, width, height;  // its rectangle on the page, in texels
    int xoffset, yoffset;  // where it is drawn from the pen, in pixels
};

struct FontDescription {
    int size = 0;  // the line height
    std::string page;  // the page picture's name
    std::vector<FontGlyph> glyphs;  // in the order of the file
};

// Reads `adr` from the current pack when the pack holds that name, else from the
// file system. Empty when the description is whole and every number in it is
// one the font can use; otherwise what is wrong with it.
std::string ReadFontDescription(const char* adr, FontDescription& out);

}  // namespace ZOT
