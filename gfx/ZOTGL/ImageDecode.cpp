#include "gfx/ZOTGL/ImageDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "ST/iFile.h"
#include "gfx/ZOTGL/PictureFormat.h"
#include "gfx/ZOTGL/TextureStore.h"

namespace ZOT {

namespace {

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
    const PictureHeader header = ReadPictureHeader(data, size);
    if (header.kind == PictureKind::None) return false;
    w = header.w;
    h = header.h;
    return true;
}

bool PictureSizeAllowed(int w, int h) {
    return w > 0 && h > 0 && w <= TextureStore::kMaxSide && h <= TextureStore::kMaxSide &&
           static_cast<long long>(w) * h <= kMaxPicturePixels;
}

bool DecodeImage(const unsigned char* data, std::size_t size, DecodedImage& out) {
    const PictureHeader header = ReadPictureHeader(data, size);
    if (header.kind == PictureKind::None) {
        std::printf("Picture refused: no whole PNG or JPEG header\n");
        return false;
    }
    const int w = header.w, h = header.h;
    if (!PictureSizeAllowed(w, h)) {
        std::printf("Picture refused: %d x %d pixels is not a size the game can show\n", w, h);
        return false;
    }
    // The decoder is handed only a whole file: a damaged length sends it far
    // astray, and a file cut short would show as a picture with a grey end.
    const std::string damage = PictureDamage(header.kind, data, size);
    if (!damage.empty()) {
        std::printf("Picture refused: %s\n", damage.c_str());
        return false;
    }

    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return false;
    SDL_Surface* decoded = IMG_LoadTyped_RW(rw, 1, header.kind == PictureKind::Png ? "PNG" : "JPG");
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

FileRead ReadImageFile(const char* path, std::string& out) {
    // No picture of the game comes near the largest pack entry; a bigger file
    // is refused unread.
    return path ? ReadRegularFile(path, iFile::kMaxEntrySize, out) : FileRead::Unreadable;
}

}  // namespace ZOT
