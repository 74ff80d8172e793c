#include "gfx/ZOTGL/ImageEncode.h"

#include <SDL.h>
#include <SDL_image.h>

namespace ZOT {

namespace {

// An SDL stream that appends whatever is written to a string; the encoder
// only writes forward, so it may ask where it is but never moves.
size_t Append(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}

Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    const auto end = static_cast<Sint64>(static_cast<const std::string*>(rw->hidden.unknown.data1)->size());
    const Sint64 to = whence == RW_SEEK_SET ? offset : end + offset;  // the position is always the end
    return to == end ? end : -1;
}

Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }

size_t NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

int Close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

bool EncodeJpeg(const DecodedImage& img, int quality, std::string& out) {
    out.clear();
    if (img.w <= 0 || img.h <= 0 || img.pixels.size() < static_cast<std::size_t>(img.w) * img.h) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(img.pixels.data()), img.w,
                                                              img.h, 32, img.w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    SDL_RWops* rw = SDL_AllocRW();
    bool ok = false;
    if (rw) {
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->size = Size;
        rw->seek = Seek;
        rw->read = NoRead;
        rw->write = Append;
        rw->close = Close;
        ok = IMG_SaveJPG_RW(surface, rw, 1, quality) == 0 && !out.empty();
    }
    SDL_FreeSurface(surface);
    if (!ok) out.clear();
    return ok;
}

}  // namespace ZOT
