#include "Fonts.h"

#include "Charset.h"

namespace assetgen::fonts {

namespace {

const char* const kComfortaa = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
const char* const kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kDejaVuMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

} // namespace

std::vector<FontStyle> GameFontStyles()
{
    // The game tints the text fonts (dark blue, white, orange), so their glyphs are
    // white; the pop-up digits are drawn untinted and carry their own colours.
    // Letter spacing in the resource table is -6 for the small font and -8 for
    // the others: the padding on both sides of each glyph.
    FontStyle comix;
    comix.fntName = "PuzzleComix.fnt";
    comix.pageName = "PuzzleComix.png";
    comix.faces = {kComfortaa, kDejaVuBold};
    comix.pixelSize = 18;
    comix.lineHeight = 24;
    comix.pad = 3;

    FontStyle big;
    big.fntName = "Font_big.fnt";
    big.pageName = "Font_big.png";
    big.faces = {kComfortaa, kDejaVuBold};
    big.pixelSize = 29;
    big.lineHeight = 36;
    big.pad = 4;
    big.shadowAlpha = 0.35f;
    big.shadowDx = 1;
    big.shadowDy = 2;

    FontStyle numbers;
    numbers.fntName = "numbers.fnt";
    numbers.pageName = "numbers.png";
    numbers.faces = {kComfortaa, kDejaVuBold};
    numbers.pixelSize = 28;
    numbers.lineHeight = 34;
    numbers.pad = 4;
    numbers.fill = Hex(0xFFF3A0);
    numbers.fillBottom = Hex(0xF5A21E);
    numbers.outline = 2.f;
    numbers.outlineColour = Hex(0x5A2E0E);
    numbers.shadowAlpha = 0.45f;
    numbers.shadowDx = 1;
    numbers.shadowDy = 2;

    FontStyle debug;
    debug.fntName = "Tahtah.fnt";
    debug.pageName = "Tahtah.png";
    debug.faces = {kDejaVuMono};
    debug.pixelSize = 13;
    debug.lineHeight = 16;
    debug.pad = 0;

    return {comix, big, numbers, debug};
}

std::vector<GeneratedFile> MakeFonts()
{
    std::vector<GeneratedFile> files;
    const std::vector<char32_t> characters = GameCharacters();
    for (const FontStyle& style : GameFontStyles()) {
        const BitmapFont font = RenderBitmapFont(style, characters);
        files.push_back({style.fntName, std::vector<uint8_t>(font.description.begin(), font.description.end())});
        files.push_back({style.pageName, EncodePng(font.page)});
    }
    return files;
}

} // namespace assetgen::fonts
