#include "gfx/ZOTGL/Screenshot.h"

#include <SDL.h>

namespace ZOT {

int SaveBmp(const char* path, int w, int h, std::vector<std::uint32_t> pixels) {
    if (w <= 0 || h <= 0 || pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return -1;
    // What is on screen has no transparency, whatever alpha the frame left behind.
    for (std::uint32_t& p : pixels) p |= 0xFF000000u;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return -1;
    const int r = SDL_SaveBMP(s, path);
    SDL_FreeSurface(s);
    return r;
}

}  // namespace ZOT
