#include "tests/win/WinTest.h"

#include <fstream>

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
    shared.emplace(*game.game, game.dir());
    shared->SetFonts(TestFont(game.dir(), kGlyph), TestFont(game.dir(), kGlyph), TestFont(game.dir(), kGlyph));
    shared->SetPictures(new ZSPRITE(Picture("dim.png", 1, 1).c_str()), new ZSPRITE(Picture("rot.png", 30, 30).c_str()),
                        new ZSPRITE(Picture("norot.png", 20, 20).c_str()));
}

void WinTest::TearDown() {
    shared.reset();
}

std::string WinTest::Picture(const std::string& name, int w, int h) {
    const auto path = game.dir() / name;
    EXPECT_TRUE(WritePng(path, w, h, Solid(w, h, 0xFF808080u)));
    return path.string();
}
