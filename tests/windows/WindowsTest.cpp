/*
 * Implements the WindowsTest helpers: SetUp builds the shared objects with three square fonts and
 * blank pictures, then installs a looping click sound as the global eButton, and TearDown clears
 * that pointer before the shared objects go. The Lines pair works as measured against expected:
 * one rebuilds text lines from the glyphs the recorder caught, the other predicts them from a
 * string, and ExpectBesidePicture checks one such line against a window's layout. Pixels and
 * Clicks read back a packed picture and the click sound, so SetUp must have run before Clicks.
 */
#include "tests/windows/WindowsTest.h"

#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/SoundVoices.h"
#include "tests/support/WavFixture.h"

void WindowsTest::SetUp() {
    // Built over the headless game and the generated game folder.
    shared.emplace(*game.game, folder.Game());
    // Three square fonts of kGlyph, which lets Lines measure text from glyph corners.
    shared->SetFonts(SquareFont(game.dir(), kGlyph), SquareFont(game.dir(), kGlyph), SquareFont(game.dir(), kGlyph));
    // Every call makes a new sprite over an 8 × 8 texture.
    const auto blank = [] { return new ZSPRITE(zot->TextureCreate(8, 8)); };
    shared->SetPictures(blank(), blank(), blank());
    // GetSound below needs the sound system running.
    ASSERT_TRUE(game.game->sound.inited) << "dummy audio driver expected";
    std::string wav = testsupport::MakeWav(100);
    // click owns the sound; eButton is a raw global that points at it.
    click.reset(game.game->sound.GetSound(wav.data(), static_cast<unsigned>(wav.size())));
    click->setRepeat(true);  // a looping sound counts every start
    eButton = click.get();
}

void WindowsTest::TearDown() {
    // Cleared first because click is destroyed with the fixture, after TearDown, and eButton must
    // not be left pointing at it.
    eButton = nullptr;
    shared.reset();
}

WindowsTest::Point WindowsTest::At(const ZSPRITE& s) { return {s.pos.x, s.pos.y}; }

// Keeps glyphs drawn with font's texture and joins each one to the previous line when it sits on
// the same y and starts where that line ends: glyphs at x 100, 110, 120 on y 50 give {100, 50, 3};
// any gap or change of y starts a new line.
std::vector<WindowsTest::Line> WindowsTest::Lines(const ZOT::ZFONT* font) {
    std::vector<Line> lines;
    for (const ZOT::RecordedPrimitive& p : Drawn()) {
        if (p.texture != font->spr->GetTexture()) continue;
        // Corners are truncated to whole pixels.
        const int x = static_cast<int>(p.corners[0].x), y = static_cast<int>(p.corners[0].y);
        if (!lines.empty() && lines.back().y == y && lines.back().x + lines.back().glyphs * kGlyph == x)
            ++lines.back().glyphs;
        else
            lines.push_back({x, y, 1});
    }
    return lines;
}

// Empty text gives one line of 0 glyphs, and a trailing '\n' gives an empty last line.
std::vector<WindowsTest::Line> WindowsTest::Lines(const char* text, int x, int y) {
    std::vector<Line> lines{{x, y, 0}};
    for (const char* c = text; *c; ++c) {
        if (*c == '\n')
            lines.push_back({x, y + static_cast<int>(lines.size()) * kGlyph, 0});
        else if ((*c & 0xC0) != 0x80)  // the first byte of a character
            ++lines.back().glyphs;
    }
    return lines;
}

void WindowsTest::ExpectBesidePicture(const std::vector<Line>& lines, int glyphs, const ZSPRITE& window,
                                      const ZSPRITE& picture, const ZBUTTONMAP4& ok) {
    ASSERT_EQ(lines.size(), 1u);
    const Line& l = lines[0];
    EXPECT_EQ(l.glyphs, glyphs);
    // Positions are centres, so the room runs from the picture's right edge to the window's right
    // edge.
    const int roomLeft = static_cast<int>(picture.pos.x) + picture.texture_size.x / 2;
    const int roomRight = static_cast<int>(window.pos.x) + window.texture_size.x / 2;
    // The OK button's top edge, from its centre and its height.
    const int okTop = static_cast<int>(ok.pos.y - ok.wh.y / 2);
    EXPECT_GT(l.x, roomLeft) << "clear of the picture";
    EXPECT_LT(l.x + glyphs * kGlyph, roomRight) << "inside the window";
    EXPECT_LT(l.y + kGlyph, okTop) << "above the buttons";
    EXPECT_GT(l.y, static_cast<int>(window.pos.y) - window.texture_size.y / 2) << "below the window's top";
    // The frame is wider than the gap to the picture, so the middle leans left
    // a little of the room's.
    EXPECT_NEAR(l.x + glyphs * kGlyph / 2, (roomLeft + roomRight) / 2, 2 * kGlyph);
}

// The picture is loaded while scope keeps the pack open, and its pixels are read before scope
// closes it.
std::vector<std::uint32_t> WindowsTest::Pixels(const char* pack, const char* password, const char* name) {
    GAME::PackScope scope(pack, password);
    const ZSPRITE picture(name);
    return TexturePixels(picture.GetTexture());
}

// Since the sound loops, every click started remains a playing voice, so the count equals the
// clicks.
int WindowsTest::Clicks() const { return testsupport::Voices(*click); }
