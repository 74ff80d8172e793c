// The structure of PNG and JPEG files, read without decoding a pixel: the size a
// header claims, and whether the file holds all of its parts.
#pragma once

#include <cstddef>
#include <string>

namespace ZOT {

enum class PictureKind { None, Png, Jpeg };

struct PictureHeader {
    PictureKind kind = PictureKind::None;
    int w = 0, h = 0;
};

// The kind by the file's first bytes alone: a PNG signature, or a JPEG's
// start-of-image marker followed by another marker.
PictureKind PictureKindOf(const unsigned char* d, std::size_t n);

// The kind and size from the header; kind None for anything else, or when the
// header is cut short or damaged before the size.
PictureHeader ReadPictureHeader(const unsigned char* d, std::size_t n);

// Empty when the picture is whole; otherwise what is wrong, for the log. Whole
// means: every PNG chunk lies inside the file and the chunks end with IEND;
// every JPEG marker segment lies inside the file and the image ends with its
// end-of-image marker. Bytes after the end are allowed, as many programs write them.
std::string PictureDamage(PictureKind kind, const unsigned char* d, std::size_t n);

}  // namespace ZOT
