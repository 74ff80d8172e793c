// Action buttons: the action on a click, the hover sound once per visit, and the
// tooltip that appears while the mouse rests on the button.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gfx/HELPERS/BOTTONATION.h"
#include "tests/support/SoundVoices.h"
#include "tests/widgets/WidgetTest.h"

using namespace ZOT;
using testsupport::Voices;

namespace {

int clicks = 0;
void CountClick() { ++clicks; }
void CountInto(void* counter) { ++*static_cast<int*>(counter); }

class ActionButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        clicks = 0;
        SetDt(0.011f);
    }
    // Four 80 x 40 frames centred on (100, 100): the hit box is x 60..140, y 80..120.
    std::unique_ptr<BUTTONACT> Make(BUTTONACT::Action act = nullptr) {
        auto b = std::make_unique<BUTTONACT>(Picture(320, 40).c_str(), act);
        b->pos = ZST::fPOINT(100, 100);
        return b;
    }
    int Step(BUTTONACT& b, int x, int y, Btn e = Btn::None) {
        return WidgetTest::Step(x, y, e, [&] { return b.Update(0, 0); });
    }
    // 'A' 10, 'B' 12 and '%' 6 pixels wide, 2 apart, in a 20-pixel font.
    std::unique_ptr<ZFONT> Font() {
        EXPECT_TRUE(WritePng(game.dir() / "page.png", 64, 32, Solid(64, 32, 0xFFFFFFFFu)));
        const std::vector<TestGlyph> glyphs = {{'A', 0, 0, 10, 12, 0}, {'B', 10, 0, 12, 12, 0}, {'%', 22, 0, 6, 12, 0}};
        std::ofstream(game.dir() / "tip.fnt") << FntXml(20, (game.dir() / "page.png").string(), glyphs, 3);
        auto f = std::make_unique<ZFONT>((game.dir() / "tip.fnt").c_str(), 0);
        f->letterspace = 2;
        return f;
    }
};

}  // namespace

TEST_F(ActionButtonTest, ClickRunsTheActionThatWasGiven) {
    auto plain = Make(&CountClick);
    int counter = 0;
    BUTTONACT withArgument(Picture(320, 40).c_str(), &CountInto, &counter);
    withArgument.pos = plain->pos;
    for (BUTTONACT* b : {plain.get(), &withArgument}) {
        EXPECT_EQ(b->GetState(), 0) << "starts enabled, normal frame";
        EXPECT_EQ(Step(*b, 100, 100), 0);
        EXPECT_EQ(Step(*b, 100, 100, Btn::Down), 0);
        EXPECT_EQ(Step(*b, 100, 100, Btn::Up), 1);
        EXPECT_EQ(Step(*b, 100, 100), 0);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(counter, 1);

    auto none = Make();  // owners that only read the result
    Step(*none, 100, 100, Btn::Down);
    EXPECT_EQ(Step(*none, 100, 100, Btn::Up), 1);
}

TEST_F(ActionButtonTest, HoverSoundPlaysOncePerVisit) {
    ASSERT_TRUE(game.game->sound.inited) << "dummy audio driver expected";
    const std::unique_ptr<ST_A> over = testsupport::LoopingSound(game.game->sound);
    ASSERT_NE(over->music, nullptr);

    auto b = Make();
    b->SetOver(over.get());
    struct S {
        int x, y;
        Btn e;
        int voices;
    };
    const S steps[] = {
        {300, 300, Btn::None, 0}, {100, 100, Btn::None, 1},  // enters
        {100, 100, Btn::None, 1}, {110, 105, Btn::None, 1},  // rests and moves on it
        {100, 100, Btn::Down, 1}, {100, 100, Btn::Up, 1},    // a click re-arms it
        {100, 100, Btn::None, 2}, {300, 300, Btn::None, 2},  // leaves
        {100, 100, Btn::None, 3},
    };
    for (const S& s : steps) {
        Step(*b, s.x, s.y, s.e);
        EXPECT_EQ(Voices(*over), s.voices) << s.x << "," << s.y;
    }
    b->Activate(false);
    Step(*b, 300, 300);
    Step(*b, 100, 100);
    EXPECT_EQ(Voices(*over), 3) << "a disabled button never hovers";

    auto silent = Make();
    Step(*silent, 100, 100);
    EXPECT_TRUE(silent->bShershe) << "a visit without a sound is still one visit";
}

TEST_F(ActionButtonTest, TooltipFromTheSecondHoverStepUntilOneStepAfterLeaving) {
    auto font = Font();
    struct Case {
        std::string hint;
        bool withFont;
        std::vector<bool> shown;  // after each step: out, in, in, in, out, out
    };
    const Case cases[] = {
        {"AB", true, {false, false, true, true, true, false}},
        {"", true, {false, false, false, false, false, false}},
        {"AB", false, {false, false, false, false, false, false}},
    };
    const int xs[] = {300, 100, 100, 100, 300, 300};
    for (const Case& c : cases) {
        auto b = Make();
        b->hint = c.hint;
        b->font = c.withFont ? font.get() : nullptr;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            Step(*b, xs[i], 100);
            EXPECT_EQ(b->ShowToolTip, c.shown[i]) << "hint '" << c.hint << "' font " << c.withFont << " step " << i;
            game.recorder().Clear();
            b->RenderTip();
            EXPECT_EQ(Drawn().empty(), !c.shown[i]);
        }
    }
}

TEST_F(ActionButtonTest, TooltipBoxSitsOnTheTopEdgeAroundTheLiteralText) {
    auto font = Font();
    font->SetColor(static_cast<int>(0xFF102030u));
    struct Case {
        std::string hint;
        float x1, x2;
        std::size_t glyphs;
    };
    // "AB" measures 26, "A%%B" 42; the box reaches 5 left and 13 right beyond
    // the half widths. A '%' in a hint is text, not a format.
    const Case cases[] = {{"AB", 182, 226, 2}, {"A%%B", 174, 234, 4}};
    for (const Case& c : cases) {
        auto b = Make();
        b->pos = ZST::fPOINT(200, 300);  // top edge at 280
        b->hint = c.hint;
        b->font = font.get();
        b->ShowToolTip = true;
        game.recorder().Clear();
        b->RenderTip();
        ASSERT_EQ(Drawn().size(), 5 + c.glyphs) << c.hint;
        const RecordedPrimitive& fill = Drawn()[0];
        EXPECT_EQ(fill.colour, 0x88000000u);
        EXPECT_EQ(fill.corners[0].x, c.x1) << c.hint;
        EXPECT_EQ(fill.corners[0].y, 266);  // 280 - 20 * 1.4 / 2
        EXPECT_EQ(fill.corners[2].x, c.x2) << c.hint;
        EXPECT_EQ(fill.corners[2].y, 298);  // 280 + 20 * 1.8 / 2
        for (std::size_t i = 1; i < 5; ++i) {
            EXPECT_EQ(Drawn()[i].kind, Primitive::Lines);
            EXPECT_EQ(Drawn()[i].colour, 0xFFFFCC00u);
        }
        // Centred on the button: half the text's width to the left, half the
        // line height up.
        EXPECT_EQ(Drawn()[5].corners[0].x, 200 - font->GetStringLenght(c.hint.c_str()) / 2) << c.hint;
        EXPECT_EQ(Drawn()[5].corners[0].y, 270);
        // In the tip's own colour, light on the dark box, and the shared font
        // keeps the colour it had.
        for (std::size_t i = 5; i < Drawn().size(); ++i) EXPECT_EQ(Drawn()[i].colour, 0xFFFFFFFFu);
        EXPECT_EQ(static_cast<ZOT::ZOTCOLOR>(font->GetColor()), 0xFF102030u);
    }
}
