// The real engine on the SDL platform with the OpenGL backend, booted once per
// test program; needs a display (Xvfb in CI).
#pragma once

#include <cstdint>
#include <vector>

#include "ST/ST_GAME.h"

// Boots the engine in a 1024 x 768 window; false (and the test should skip) when
// there is no display.
bool BootGlGame();
// The booted engine set for pixel tests: a 640 x 480 screen cleared to black,
// no anisotropic filtering; null (and the test should skip) without a display.
ZOT::ZOTGFX* BootPixelTestGl();

// One drawn frame: `offscreen` draws in the off-screen pass, `post` on the back
// buffer. Returns the picture on screen afterwards.
struct Screen {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
    }
};
// Red + green + blue of an ARGB pixel: enough to tell lighter from darker.
inline int Lum(std::uint32_t c) { return static_cast<int>(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF)); }

template <typename Off, typename Post>
Screen DrawFrame(Off offscreen, Post post) {
    ZOT::ZOTGFX& zot = *ZOT::GetGame()->GetGfx();
    zot.BeginFrame();
    offscreen(zot);
    zot.EndFrame();
    zot.BeginPostFrame();
    post(zot);
    zot.EndPostFrame();
    Screen s;
    zot.Device()->ReadScreen(s.w, s.h, s.pixels);
    return s;
}
