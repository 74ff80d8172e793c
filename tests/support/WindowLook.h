// How a window of the game looks on a real display: where its text lies, read
// from two frames, one drawn with the game's fonts and one with fonts that draw
// nothing. Used by the display tests of the game's windows.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GAME/GameGlobals.h"
#include "GAME/MENU/TABLE_SPRITE.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gfx/GlGame.h"
#include "tests/gfx/TestPictures.h"

namespace testsupport {

// The wooden frame of the generated windows with its inner line: text stays
// on the paper inside it.
inline constexpr int kWindowFrame = 30;

struct Box {
    int x0, y0, x1, y1;
    bool Has(int x, int y) const { return x >= x0 && y >= y0 && x < x1 && y < y1; }
};

// A sprite's picture as placed, around its position.
inline Box BoxOf(const ZSPRITE& s, int inset = 0) {
    const int x0 = static_cast<int>(s.pos.x) - s.texture_size.x / 2,
              y0 = static_cast<int>(s.pos.y) - s.texture_size.y / 2;
    return {x0 + inset, y0 + inset, x0 + s.texture_size.x - inset, y0 + s.texture_size.y - inset};
}

// One window drawn over the table: the frame as shown, how many of its pixels
// are text (they change when the fonts draw nothing), and how many of those lie
// off the window's paper or on one of the pictures.
struct Look {
    Screen shot;
    int text = 0, offPaper = 0, onPictures = 0;
};

inline Look DrawWindow(const ZSPRITE& window, const std::vector<Box>& pictures, const std::function<void()>& render) {
    const std::unique_ptr<ZSPRITE> table(GAME::NewTableSprite());
    const auto frame = [&] {
        return DrawFrame([&](ZOT::ZOTGFX&) { table->Render(0); }, [&](ZOT::ZOTGFX&) { render(); });
    };
    Look look{frame()};
    ZOT::ZFONT silent("no-font.fnt", 0);
    ZOT::ZFONT* const fonts[] = {comix, big};
    comix = big = &silent;
    const Screen bare = frame();
    comix = fonts[0];
    big = fonts[1];
    const Box paper = BoxOf(window, kWindowFrame);
    for (int y = 0; y < look.shot.h; ++y) {
        for (int x = 0; x < look.shot.w; ++x) {
            if (look.shot.At(x, y) == bare.At(x, y)) continue;
            ++look.text;
            look.offPaper += !paper.Has(x, y);
            look.onPictures +=
                std::any_of(pictures.begin(), pictures.end(), [&](const Box& p) { return p.Has(x, y); });
        }
    }
    return look;
}

// With ZOT_SHOT_DIR set, the frame is saved there as name_WxH.png.
inline void SaveShot(const Screen& s, const std::string& name) {
    if (const char* dir = std::getenv("ZOT_SHOT_DIR")) {
        const std::string file = name + "_" + std::to_string(s.w) + "x" + std::to_string(s.h) + ".png";
        WritePng(std::filesystem::path(dir) / file, s.w, s.h, s.pixels);
    }
}

}  // namespace testsupport
