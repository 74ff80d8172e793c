#include "tests/win/WinTest.h"

#include <fstream>

#include "GAME/GameGlobals.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "ST/platform/PlatformHeadless.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gfx/TestPictures.h"

void TablesTest::SetUp() {
    ZOT::platform::UseHeadless();
    old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    LoadConfig();
}

void TablesTest::TearDown() { std::filesystem::current_path(old); }

namespace {

// Printable ASCII and the Russian alphabet, every glyph the same white square.
ZOT::ZFONT* TestFont(const std::filesystem::path& dir, int glyph) {
    std::vector<TestGlyph> glyphs;
    for (int id = 32; id < 127; ++id) glyphs.push_back({id, 0, 0, glyph, glyph, 0});
    for (int id = 0x410; id <= 0x451; ++id) glyphs.push_back({id, 0, 0, glyph, glyph, 0});
    WritePng(dir / "font.png", 16, 16, Solid(16, 16, 0xFFFFFFFFu));
    std::ofstream(dir / "test.fnt") << FntXml(glyph, (dir / "font.png").string(), glyphs,
                                              static_cast<int>(glyphs.size()));
    auto* font = new ZOT::ZFONT((dir / "test.fnt").c_str(), 0);
    font->letterspace = 0;
    return font;
}

}  // namespace

void WinTest::SetUp() {
    old = std::filesystem::current_path();
    std::filesystem::current_path(game.dir());
    LoadConfig();
    Game = game.game.get();
    zot = Game->GetGfx();
    INPUTNAME = Game->GetInput();
    comix = TestFont(game.dir(), kGlyph);
    big = TestFont(game.dir(), kGlyph);
    expenseFont = TestFont(game.dir(), kGlyph);
    blackTranslucent = new ZSPRITE(Picture("dim.png", 1, 1).c_str());
    sprRotPzl = new ZSPRITE(Picture("rot.png", 30, 30).c_str());
    sprNotRotPzl = new ZSPRITE(Picture("norot.png", 20, 20).c_str());
}

void WinTest::TearDown() {
    for (ZOT::ZFONT** font : {&comix, &big, &expenseFont}) {
        delete *font;
        *font = nullptr;
    }
    for (ZSPRITE** sprite : {&blackTranslucent, &sprRotPzl, &sprNotRotPzl}) {
        delete *sprite;
        *sprite = nullptr;
    }
    Game = nullptr;
    zot = nullptr;
    INPUTNAME = nullptr;
    std::filesystem::current_path(old);
}

std::string WinTest::Picture(const std::string& name, int w, int h) {
    const auto path = game.dir() / name;
    EXPECT_TRUE(WritePng(path, w, h, Solid(w, h, 0xFF808080u)));
    return path.string();
}
