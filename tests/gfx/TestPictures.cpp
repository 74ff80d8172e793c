#include "tests/gfx/TestPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>

#include "ST/ST_GAME.h"
#include "gfx/HELPERS/ZFONT.h"

namespace {

// SDL uses the vector's memory directly rather than copying it, so `argb` must outlive the
// surface. The pitch is w * 4 bytes. The const_cast is only there because SDL's signature takes
// non-const pixels.
SDL_Surface* Surface(int w, int h, const std::vector<std::uint32_t>& argb) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb.data()), w, h, 32, w * 4,
                                              SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

std::vector<std::uint32_t> TexturePixels(ZOT::ZOTTEX tex) {
    ZOT::ZOTGFX& gfx = *ZOT::GetGame()->GetGfx();
    // Reads the texture's size, locks it, copies w * h pixels, then unlocks. The copy outlives the
    // lock.
    const ZST::iPOINT wh = gfx.GetTextureWH(tex);
    const ZOT::DWORD* p = gfx.TextureLock(tex);
    std::vector<std::uint32_t> out(p, p + static_cast<std::size_t>(wh.x) * static_cast<std::size_t>(wh.y));
    gfx.TextureUnlock(tex);
    return out;
}

std::vector<std::uint32_t> Solid(int w, int h, std::uint32_t argb) {
    return std::vector<std::uint32_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), argb);
}

// Every pixel is opaque, with red = 7x mod 256, green = 5y mod 256 and blue = 0x40 | ((x + y) &
// 0x3F). Blue stays in 0x40..0x7F, so no pixel is black. E.g. (1, 2) gives 0xFF070A43.
std::vector<std::uint32_t> Varied(int w, int h) {
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                0xFF000040u | static_cast<std::uint32_t>((x * 7) & 0xFF) << 16 |
                static_cast<std::uint32_t>((y * 5) & 0xFF) << 8 | static_cast<std::uint32_t>((x + y) & 0x3F);
    return argb;
}

bool WritePng(const std::filesystem::path& path, int w, int h, const std::vector<std::uint32_t>& argb) {
    SDL_Surface* s = Surface(w, h, argb);
    // True only when the surface was made and IMG_SavePNG returned 0.
    const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool WriteJpeg(const std::filesystem::path& path, int w, int h, const std::vector<std::uint32_t>& argb) {
    SDL_Surface* s = Surface(w, h, argb);
    // JPEG quality 95.
    const bool ok = s && IMG_SaveJPG(s, path.c_str(), 95) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// lineHeight equals `size`, and each glyph's xadvance equals its width with xoffset 0. The count
// attribute is written as passed, so it may differ from glyphs.size().
std::string FntXml(int size, const std::string& page, const std::vector<TestGlyph>& glyphs, int count) {
    std::ostringstream x;
    x << "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"Test\" size=\"" << size << "\"/>\n"
      << "  <common lineHeight=\"" << size << "\"/>\n  <pages><page id=\"0\" file=\"" << page << "\"/></pages>\n"
      << "  <chars count=\"" << count << "\">\n";
    for (const TestGlyph& g : glyphs)
        x << "    <char id=\"" << g.id << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\"" << g.width
          << "\" height=\"" << g.height << "\" xoffset=\"0\" yoffset=\"" << g.yoffset << "\" xadvance=\"" << g.width
          << "\"/>\n";
    x << "  </chars>\n</font>\n";
    return x.str();
}

ZOT::ZFONT* SquareFont(const std::filesystem::path& dir, int glyph) {
    std::vector<TestGlyph> glyphs;
    // Printable ASCII 32..126, then code points 0x410 through 0x451 for the Russian alphabet.
    for (int id = 32; id < 127; ++id) glyphs.push_back({id, 0, 0, glyph, glyph, 0});
    for (int id = 0x410; id <= 0x451; ++id) glyphs.push_back({id, 0, 0, glyph, glyph, 0});
    // The no-break space and the dash of the game's texts.
    for (int id : {0xA0, 0x2014}) glyphs.push_back({id, 0, 0, glyph, glyph, 0});
    // Every glyph's cell is (0, 0) on an all-white 16 x 16 page, written with its full path so the
    // font finds it wherever the test runs.
    WritePng(dir / "font.png", 16, 16, Solid(16, 16, 0xFFFFFFFFu));
    std::ofstream(dir / "test.fnt") << FntXml(glyph, (dir / "font.png").string(), glyphs,
                                              static_cast<int>(glyphs.size()));
    auto* font = new ZOT::ZFONT((dir / "test.fnt").c_str(), 0);
    // With no letter spacing, a string's width is glyph times its character count.
    font->letterspace = 0;
    return font;
}
