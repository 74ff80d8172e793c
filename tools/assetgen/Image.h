#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen {

// A picture as the game's textures hold it: 32-bit 0xAARRGGBB words, row by
// row from the top, no padding.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h, uint32_t fill = 0xFF000000u) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    uint32_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
};

// Resizes to w x h with a Lanczos-3 filter widened by the scale factor and
// applied in linear light, so fine detail averages out instead of aliasing and
// thin bright lines keep their brightness.
Image Downscale(const Image& src, int w, int h);

// PNG file bytes (8-bit RGBA, or RGB when every pixel is opaque).
std::vector<uint8_t> EncodePng(const Image& image);
// Writes EncodePng's bytes to a file; false when it cannot be written whole.
bool WritePng(const std::filesystem::path& path, const Image& image);

} // namespace assetgen
