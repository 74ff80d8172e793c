// PNG and JPEG pictures turned into 32-bit ARGB words, top row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZOT {

struct DecodedImage {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
};

// Width and height from a PNG or JPEG header without decoding; false for anything
// else, including a header cut short.
bool ReadImageInfo(const unsigned char* data, std::size_t size, int& w, int& h);

// False when the bytes are not a decodable PNG or JPEG, or the picture is larger
// than TextureStore::kMaxSide on a side (checked before anything is decoded).
bool DecodeImage(const unsigned char* data, std::size_t size, DecodedImage& out);

// The whole file; false when it cannot be read or is implausibly large for a picture.
bool ReadImageFile(const char* path, std::vector<unsigned char>& out);

}  // namespace ZOT
