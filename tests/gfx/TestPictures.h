// Pictures and font descriptions the gfx tests make for themselves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ST/STDATA.h"

namespace ZOT {
class ZFONT;
}

std::vector<std::uint32_t> Solid(int w, int h, std::uint32_t argb);
// Many colours, none of them black: every pixel differs from its neighbours,
// so a piece cut from it shows where each pixel went.
std::vector<std::uint32_t> Varied(int w, int h);
// The pixels of a texture the engine's renderer holds, row by row.
std::vector<std::uint32_t> TexturePixels(ZOT::ZOTTEX tex);
bool WritePng(const std::filesystem::path& path, int w, int h, const std::vector<std::uint32_t>& argb);
bool WriteJpeg(const std::filesystem::path& path, int w, int h, const std::vector<std::uint32_t>& argb);

struct TestGlyph {
    int id, x, y, width, height, yoffset;
};

// A .fnt description: size, one page, the glyphs, and "count" as given.
std::string FntXml(int size, const std::string& page, const std::vector<TestGlyph>& glyphs, int count);
// A font of printable ASCII and the Russian alphabet, every glyph a white square
// `glyph` pixels wide and high, drawn without space between letters; its page
// and description are written into `dir`.
ZOT::ZFONT* SquareFont(const std::filesystem::path& dir, int glyph);
