#include "gfx/ZOTGL/ImageDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <new>

#include "gfx/ZOTGL/TextureStore.h"

namespace ZOT {

namespace {

// No picture of the game comes near this; a bigger file is refused unread.
constexpr std::size_t kMaxFileBytes = 256u * 1024 * 1024;

unsigned Be16(const unsigned char* p) { return static_cast<unsigned>(p[0]) << 8 | p[1]; }
unsigned long Be32(const unsigned char* p) {
    return static_cast<unsigned long>(Be16(p)) << 16 | Be16(p + 2);
}

bool PngInfo(const unsigned char* d, std::size_t n, int& w, int& h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n < 24 || std::memcmp(d, sig, 8) != 0 || std::memcmp(d + 12, "IHDR", 4) != 0) return false;
    const unsigned long pw = Be32(d + 16), ph = Be32(d + 20);
    if (pw > 0x7FFFFFFF || ph > 0x7FFFFFFF) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

// Walks the marker segments up to the first start-of-frame.
bool JpegInfo(const unsigned char* d, std::size_t n, int& w, int& h) {
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
    std::size_t i = 2;
    while (i + 4 <= n) {
        if (d[i] != 0xFF) return false;
        const unsigned char marker = d[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {  // no length
            i += 2;
            continue;
        }
        const std::size_t len = Be16(d + i + 2);
        if (len < 2) return false;
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (i + 9 > n || len < 7) return false;
            h = static_cast<int>(Be16(d + i + 5));
            w = static_cast<int>(Be16(d + i + 7));
            return true;
        }
        i += 2 + len;
    }
    return false;
}

bool CopyRows(SDL_Surface* argb, DecodedImage& out) {
    const std::size_t w = static_cast<std::size_t>(argb->w), h = static_cast<std::size_t>(argb->h);
    try {
        out.pixels.resize(w * h);
    } catch (const std::bad_alloc&) {
        return false;
    }
    out.w = argb->w;
    out.h = argb->h;
    SDL_LockSurface(argb);
    for (std::size_t y = 0; y < h; ++y)
        std::memcpy(&out.pixels[y * w], static_cast<const unsigned char*>(argb->pixels) + y * argb->pitch, w * 4);
    SDL_UnlockSurface(argb);
    return true;
}

}  // namespace

bool ReadImageInfo(const unsigned char* data, std::size_t size, int& w, int& h) {
    return data && (PngInfo(data, size, w, h) || JpegInfo(data, size, w, h));
}

bool DecodeImage(const unsigned char* data, std::size_t size, DecodedImage& out) {
    int w = 0, h = 0;
    if (!ReadImageInfo(data, size, w, h)) return false;
    if (w <= 0 || h <= 0 || w > TextureStore::kMaxSide || h > TextureStore::kMaxSide) return false;

    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return false;
    SDL_Surface* decoded = IMG_Load_RW(rw, 1);
    if (!decoded) return false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!argb) return false;
    // The header and the decoder agree for any picture that decodes at all; the
    // check keeps the copy below inside both buffers regardless.
    const bool ok = argb->w == w && argb->h == h && CopyRows(argb, out);
    SDL_FreeSurface(argb);
    return ok;
}

bool ReadImageFile(const char* path, std::vector<unsigned char>& out) {
    if (!path) return false;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size <= 0 || static_cast<std::size_t>(size) > kMaxFileBytes) return false;
    out.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size));
}

}  // namespace ZOT
