#pragma once

#include "Fonts.h"
#include "Image.h"

#include <cairo.h>

#include <cstdint>
#include <map>
#include <string>

namespace assetgen::ui {

// Text drawn the way the game's font object draws it, for the preview sheets:
// page rectangles, y offsets, the table's letter spacing and tint colours.
struct LoadedFont {
    int size = 0;
    Image page;
    struct Letter {
        int x, y, w, h, yoffset;
    };
    std::map<char32_t, Letter> letters;
};

LoadedFont LoadFont(const fonts::BitmapFont& font);
// Width of the first line as the game measures it.
int TextWidth(const LoadedFont& f, const std::string& text, int spacing);
// Each line starts at x, glyphs advance by their width plus the spacing, lines
// are `size` apart; the colour multiplies the glyphs.
void DrawText(cairo_surface_t* target, const LoadedFont& f, int x, int y, const std::string& text, int spacing,
              uint32_t tint);
// The game's fonts by file name, rendered once.
const std::map<std::string, LoadedFont>& GameFonts();

} // namespace assetgen::ui
