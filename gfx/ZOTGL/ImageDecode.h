// PNG and JPEG pictures turned into 32-bit ARGB words, top row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ST/SmallFile.h"

namespace ZOT {

struct DecodedImage {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
};

// Width and height from a PNG or JPEG header without decoding; false for anything
// else, including a header cut short.
bool ReadImageInfo(const unsigned char* data, std::size_t size, int& w, int& h);

// The most pixels a picture may have: twice the largest atlas page the game
// fills (4096 x 4096), and a third more than a player's 24-megapixel photo.
// Decoding one takes three copies of 4 bytes a pixel at its peak (the decoder's
// surface, its ARGB conversion and the texture's words): 384 MiB at the cap,
// where the 16384 x 16384 the side limit alone would let through takes 3 GiB.
inline constexpr long long kMaxPicturePixels = 32ll * 1024 * 1024;

// Whether a picture of w x h pixels may be decoded: positive, at most
// TextureStore::kMaxSide on a side and kMaxPicturePixels in all.
bool PictureSizeAllowed(int w, int h);

// False, with a log line, when the bytes are not a whole PNG or JPEG (a chunk or
// segment running past the end, a PNG without IEND, a JPEG without its
// end-of-image marker), or its size is not allowed (PictureSizeAllowed): all of
// it checked before anything is decoded. False also when the decoder fails.
bool DecodeImage(const unsigned char* data, std::size_t size, DecodedImage& out);

// The whole file, when it is a regular file of a size a picture may have.
FileRead ReadImageFile(const char* path, std::string& out);

}  // namespace ZOT
