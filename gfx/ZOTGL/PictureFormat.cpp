#include "gfx/ZOTGL/PictureFormat.h"

#include <cstring>

namespace ZOT {

namespace {

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

unsigned Be16(const unsigned char* p) { return static_cast<unsigned>(p[0]) << 8 | p[1]; }
unsigned long Be32(const unsigned char* p) { return static_cast<unsigned long>(Be16(p)) << 16 | Be16(p + 2); }

// Walks the chunks after the signature: length, type, data, CRC.
std::string PngDamage(const unsigned char* d, std::size_t n) {
    std::size_t at = 8;
    while (n - at >= 12) {
        const unsigned long length = Be32(d + at);
        if (length > 0x7FFFFFFF || length > n - at - 12)
            return "PNG chunk at byte " + std::to_string(at) + " claims " + std::to_string(length) +
                   " bytes, past the end of the file";
        const bool end = std::memcmp(d + at + 4, "IEND", 4) == 0;
        at += 12 + length;
        if (end) return {};
    }
    return "PNG cut short: no IEND chunk";
}

// A JPEG marker with a length: the segment's bytes, its length field included,
// are d[at, at + length).
struct JpegSegment {
    unsigned char marker;
    std::size_t at, length;
};

// Where the entropy-coded data that starts at `i` ends: the next marker that is
// neither a stuffed 0xFF nor a restart, or `n`.
std::size_t EntropyEnd(const unsigned char* d, std::size_t n, std::size_t i) {
    while (i < n) {
        const void* ff = std::memchr(d + i, 0xFF, n - i);
        if (!ff) return n;
        i = static_cast<std::size_t>(static_cast<const unsigned char*>(ff) - d);
        if (i + 1 >= n) return n;
        const unsigned char next = d[i + 1];
        if (next != 0x00 && (next < 0xD0 || next > 0xD7)) return i;
        i += 2;
    }
    return n;
}

// Walks a JPEG's markers from the start of the image, handing each segment with
// a length to `visit` until it answers false. Empty when `visit` stopped the walk
// or the end-of-image marker was reached; otherwise what is wrong.
template <class Visit>
std::string WalkJpeg(const unsigned char* d, std::size_t n, Visit visit) {
    const std::string cutShort = "JPEG cut short: no end-of-image marker";
    if (n < 2 || d[0] != 0xFF || d[1] != 0xD8) return "not a JPEG";
    std::size_t i = 2;
    while (i < n) {
        if (d[i] != 0xFF) return "JPEG damaged: no marker at byte " + std::to_string(i);
        while (i + 1 < n && d[i + 1] == 0xFF) ++i;  // fill bytes
        if (i + 1 >= n) return cutShort;
        const unsigned char marker = d[i + 1];
        i += 2;
        if (marker == 0xD9) return {};
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        if (n - i < 2) return cutShort;
        const std::size_t length = Be16(d + i);
        if (length < 2 || length > n - i)
            return "JPEG segment at byte " + std::to_string(i) + " claims " + std::to_string(length) +
                   " bytes, past the end of the file";
        if (!visit(JpegSegment{marker, i, length})) return {};
        i += length;
        if (marker == 0xDA) i = EntropyEnd(d, n, i);  // the scan's data follows its header
    }
    return cutShort;
}

bool IsFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

PictureKind PictureKindOf(const unsigned char* d, std::size_t n) {
    if (!d) return PictureKind::None;
    if (n >= 8 && std::memcmp(d, kPngSignature, 8) == 0) return PictureKind::Png;
    if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return PictureKind::Jpeg;
    return PictureKind::None;
}

PictureHeader ReadPictureHeader(const unsigned char* d, std::size_t n) {
    PictureHeader h;
    const PictureKind kind = PictureKindOf(d, n);
    if (kind == PictureKind::None) return h;
    if (kind == PictureKind::Png) {
        if (n < 24 || std::memcmp(d + 12, "IHDR", 4) != 0) return h;
        const unsigned long w = Be32(d + 16), ht = Be32(d + 20);
        if (w > 0x7FFFFFFF || ht > 0x7FFFFFFF) return h;
        return {PictureKind::Png, static_cast<int>(w), static_cast<int>(ht)};
    }
    WalkJpeg(d, n, [&](const JpegSegment& s) {
        if (!IsFrame(s.marker)) return true;
        if (s.length >= 7) h = {PictureKind::Jpeg, static_cast<int>(Be16(d + s.at + 5)),
                                static_cast<int>(Be16(d + s.at + 3))};
        return false;
    });
    return h;
}

std::string PictureDamage(PictureKind kind, const unsigned char* d, std::size_t n) {
    switch (kind) {
        case PictureKind::Png: return PngDamage(d, n);
        case PictureKind::Jpeg: return WalkJpeg(d, n, [](const JpegSegment&) { return true; });
        case PictureKind::None: break;
    }
    return "neither PNG nor JPEG";
}

}  // namespace ZOT
