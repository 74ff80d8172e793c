#pragma once

#include "Colour.h"
#include "Image.h"

#include <string>
#include <vector>

namespace assetgen::fonts {

// How one bitmap font of the game is rendered.
struct FontStyle {
    std::string fntName;                 // the description's entry name ("PuzzleComix.fnt")
    std::string pageName;                // its page picture
    std::vector<std::string> faces;      // font files; later ones fill glyphs the first lacks
    int pixelSize = 0;                   // em size in pixels
    int lineHeight = 0;                  // the description's "size": line pitch and anchor height
    int pad = 0;                         // blank pixels on each side of a glyph; the game's letter
                                         // spacing of -2 * pad takes them back out
    Rgb fill{1, 1, 1};                   // glyph colour (white for fonts the game tints)
    Rgb fillBottom{1, 1, 1};             // the fill runs to this colour down the glyph
    float outline = 0.f;                 // outline width in pixels, 0 for none
    Rgb outlineColour{0, 0, 0};
    float shadowAlpha = 0.f;             // soft drop shadow, 0 for none
    int shadowDx = 0, shadowDy = 0;
};

// One glyph as the description lists it.
struct Glyph {
    char32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0; // rectangle on the page
    int yoffset = 0;                          // from the top of the line box
    int advance = 0;                          // pen advance without the padding
};

struct BitmapFont {
    FontStyle style;
    Image page;
    std::vector<Glyph> glyphs;
    std::string description; // the .fnt XML
};

// Renders `characters` with FreeType and packs them on one page. A character
// that no face has is left out (and reported on standard error).
BitmapFont RenderBitmapFont(const FontStyle& style, const std::vector<char32_t>& characters);

} // namespace assetgen::fonts
