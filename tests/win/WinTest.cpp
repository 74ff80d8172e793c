/*
 * TablesTest switches to the headless platform and makes its temporary folder the working
 * directory, so LoadConfig reads the tables there, then restores the old directory. WinTest builds
 * the shared fonts and three sprites from pictures it writes into the game's folder, and drops
 * them in TearDown.
 */
#include "tests/win/WinTest.h"

#include "GAME/SAVE_LOAD_CONFIG.h"
#include "ST/platform/PlatformHeadless.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gfx/TestPictures.h"

void TablesTest::SetUp() {
    ZOT::platform::UseHeadless();
    old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    LoadConfig();
}

void TablesTest::TearDown() { std::filesystem::current_path(old); }

void WinTest::SetUp() {
    shared.emplace(*game.game, game.dir());
    shared->SetFonts(SquareFont(game.dir(), kGlyph), SquareFont(game.dir(), kGlyph), SquareFont(game.dir(), kGlyph));
    shared->SetPictures(new ZSPRITE(Picture("dim.png", 1, 1).c_str()), new ZSPRITE(Picture("rot.png", 30, 30).c_str()),
                        new ZSPRITE(Picture("norot.png", 20, 20).c_str()));
}

void WinTest::TearDown() {
    shared.reset();
}

// EXPECT_TRUE marks a failed write but the path is still returned.
std::string WinTest::Picture(const std::string& name, int w, int h) {
    const auto path = game.dir() / name;
    EXPECT_TRUE(WritePng(path, w, h, Solid(w, h, 0xFF808080u)));
    return path.string();
}
