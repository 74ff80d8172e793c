// Sliders under a real mouse: dragging the thumb, stepping from the caps or the
// buttons, the value kept in its range, and the pieces as they are drawn.
#include <cmath>
#include <memory>
#include <vector>

#include "gfx/HELPERS/ZSLIDER_E.h"
#include "gfx/HELPERS/ZVSLIDER_E.h"
#include "tests/gfx/DrawnBox.h"
#include "tests/widgets/WidgetTest.h"

using namespace ZOT;

namespace {

// A 64 x 16 strip (frames 16 wide, thumb radius 8) whose track starts at
// (100, 100) and is 200 long: the thumb travels from 108 to 292. Buttons have
// 16-pixel frames, so minus stands at 98 and plus at 304.
class SliderTest : public WidgetTest {
protected:
    template <class S>
    std::unique_ptr<S> Placed(std::unique_ptr<S> s) {
        s->SetPos(100, 100);
        s->SetTotalSize(200);
        return s;
    }
    std::unique_ptr<ZSLIDER> Horizontal(bool buttons) {
        const std::string strip = Picture(64, 16);
        if (buttons) return Placed<ZSLIDER>(std::make_unique<ZSLIDER_E>(strip.c_str(), strip.c_str(), strip.c_str()));
        return Placed(std::make_unique<ZSLIDER>(strip.c_str()));
    }
    std::unique_ptr<ZVSLIDER_E> Vertical() {
        const std::string strip = Picture(64, 16);
        return Placed(std::make_unique<ZVSLIDER_E>(strip.c_str(), strip.c_str(), strip.c_str()));
    }
    int Step(ZST::ST& s, int x, int y, Btn b = Btn::None) {
        return WidgetTest::Step(x, y, b, [&] { return s.Update(0, 0); });
    }
    // Grabs the thumb where it is and lets it go at `along` on the track.
    void Drag(ZSLIDER_BASE& s, bool vertical, int along) {
        const int tx = static_cast<int>(s.slider.x), ty = static_cast<int>(s.slider.y);
        Step(s, tx, ty, Btn::Down);
        Step(s, vertical ? tx : along, vertical ? along : ty);
        Step(s, vertical ? tx : along, vertical ? along : ty, Btn::Up);
        Step(s, 0, 0);
    }
};

}  // namespace

TEST_F(SliderTest, DragFollowsTheMouseAlongTheTrackUntilReleased) {
    auto s = Horizontal(false);
    s->SetMax(10);
    EXPECT_EQ(s->slider.x, 108);
    EXPECT_EQ(s->slider.r, 8);
    struct S {
        int x, y;
        Btn b;
        int ret;
        float value, thumb;
    };
    const S steps[] = {
        {150, 100, Btn::Down, 0, 0, 108},    // on the track, not on the thumb
        {150, 100, Btn::Up, 0, 0, 108},
        {108, 100, Btn::Down, 0, 0, 108},    // grabbed
        {200, 100, Btn::None, 1, 50, 200},
        {200, 160, Btn::None, 0, 50, 200},   // across the track: no change
        {400, 160, Btn::None, 1, 100, 292},  // held to the end, not beyond
        {0, 100, Btn::None, 1, 0, 108},
        {154, 300, Btn::Up, 1, 25, 154},     // the release still moves it
        {250, 100, Btn::None, 0, 25, 154},   // let go
    };
    for (const S& k : steps) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y << " " << static_cast<int>(k.b));
        EXPECT_EQ(Step(*s, k.x, k.y, k.b), k.ret);
        EXPECT_NEAR(s->VALUE, k.value, 1e-3);
        EXPECT_NEAR(s->GetValue(), k.value / 10, 1e-4);
        EXPECT_NEAR(s->slider.x, k.thumb, 1e-3);
        EXPECT_EQ(s->slider.y, 100);
    }
}

TEST_F(SliderTest, StepsComeFromTheCapsOrFromTheButtons) {
    // Plain sliders step on the press over a cap; sliders with buttons on the
    // click's release over a button.
    for (const bool buttons : {false, true}) {
        SCOPED_TRACE(buttons ? "buttons" : "caps");
        auto s = Horizontal(buttons);
        s->SetMin(4);
        s->SetMax(20);
        const int minus = buttons ? 98 : 100, plus = buttons ? 304 : 300;
        const auto click = [&](int x) {
            const int pressed = Step(*s, x, 100, Btn::Down);
            const int released = Step(*s, x, 100, Btn::Up);
            Step(*s, x, 100);
            return pressed * 10 + released;
        };
        const int stepped = buttons ? 1 : 10;  // the release reports it, or the press
        EXPECT_EQ(click(minus), 0) << "already at the minimum";
        EXPECT_EQ(s->GetValue(), 4);
        EXPECT_EQ(click(plus), stepped);
        EXPECT_EQ(s->GetValue(), 5);
        EXPECT_FLOAT_EQ(s->VALUE, 6.25f);
        EXPECT_FLOAT_EQ(s->slider.x, 108 + 1.84f * 6.25f);
        EXPECT_EQ(click(minus), stepped);
        EXPECT_EQ(s->GetValue(), 4);
        s->SetValue(100);
        EXPECT_EQ(click(plus), 0) << "already at the maximum";
        EXPECT_EQ(s->GetValue(), 20);
        EXPECT_EQ(click(200), 0) << "the middle of the track steps nothing";
    }
}

TEST_F(SliderTest, AHeldButtonRepeatsItsStepAfterAPauseAndItsReleaseAddsNone) {
    // A volume slider: 0 to 100 in steps of 5, at 50. Steps of 1/50 s.
    auto s = Horizontal(true);
    s->stepSize = 5;
    s->SetReal(50);
    SetDt(0.02f);
    // Pressed, held for `seconds` of frames at the time set, released.
    const auto hold = [&](int x, float seconds) {
        Step(*s, x, 100, Btn::Down);
        for (float t = 0; t < seconds - 0.001f; t += game.game->jtime.deltaTime) Step(*s, x, 100);
        Step(*s, x, 100, Btn::Up);
        Step(*s, 0, 0);
        return s->GetValue();
    };
    struct Case {
        const char* what;
        int x;
        float seconds;
        float value;
    };
    const Case cases[] = {
        {"a click on plus steps once", 304, 0, 55},
        {"held shorter than the pause, still one step", 304, 0.3f, 60},
        {"held a second: a step at 0.4 s, then every 0.08 s", 98, 1, 60 - 5 * 8},
        {"held long, stopped by the range", 98, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(hold(c.x, c.seconds), c.value, 0.01f);
    }
    // A slow machine draws five frames a second: the same second held earns
    // about as many steps, not one a frame.
    s->SetReal(0);
    SetDt(0.2f);
    EXPECT_NEAR(hold(304, 1), 5 * 8, 5.01f);
    SetDt(0);
}

TEST_F(SliderTest, AStepAfterADragStopsAtTheEndOfTheRange) {
    // A drag leaves fractions: 3.39 less one would be 2.39, and a piece count of 2.
    struct Case {
        int dragTo, button;
        float value, percent, thumb;
    };
    const Case cases[] = {{114, 98, 3, 0, 108}, {291, 304, 15, 100, 292}};
    for (const Case& c : cases) {
        auto s = Horizontal(true);
        s->SetMin(3);
        s->SetMax(15);
        Drag(*s, false, c.dragTo);
        EXPECT_NE(s->GetValue(), std::floor(s->GetValue())) << "a fraction to start from";
        Step(*s, c.button, 100, Btn::Down);
        EXPECT_EQ(Step(*s, c.button, 100, Btn::Up), 1);
        EXPECT_EQ(s->GetValue(), c.value);
        EXPECT_NEAR(s->VALUE, c.percent, 1e-3);
        EXPECT_NEAR(s->slider.x, c.thumb, 1e-3);
    }
}

TEST_F(SliderTest, VerticalSliderRunsDownAndReadsWholeRows) {
    auto s = Vertical();
    s->SetMaxMin(0, 8);
    EXPECT_EQ(s->GetValue(), 0);
    EXPECT_EQ(s->slider.x, 100);
    EXPECT_EQ(s->slider.y, 108);
    EXPECT_EQ(s->btnMinus->pos.y, 98);
    EXPECT_EQ(s->btnPlus->pos.y, 304);
    EXPECT_EQ(s->btnPlus->pos.x, 100);

    s->SetValue(4);
    EXPECT_NEAR(s->VALUE, 50, 1e-3);
    EXPECT_NEAR(s->slider.y, 200, 1e-3) << "the middle of the range, the middle of the track";

    Drag(*s, true, 155);  // 47 of 184 pixels: 2.04 rows
    EXPECT_EQ(s->GetValue(), 2);
    EXPECT_EQ(s->slider.x, 100);
    Step(*s, 100, 304, Btn::Down);
    EXPECT_EQ(Step(*s, 100, 304, Btn::Up), 1);
    EXPECT_EQ(s->GetValue(), 3);
}

TEST_F(SliderTest, ValueStaysInItsRangeWhenTheRangeShrinksOrIsEmpty) {
    auto s = Vertical();
    s->SetMaxMin(0, 10);
    s->SetValue(8);
    s->SetMax(5);  // a list lost rows
    EXPECT_EQ(s->GetValue(), 5);
    EXPECT_NEAR(s->slider.y, 292, 1e-3);

    s->SetMaxMin(0, 0);  // nothing to scroll
    s->SetValue(3);
    EXPECT_EQ(s->GetValue(), 0);
    EXPECT_EQ(s->VALUE, 0);
    EXPECT_EQ(s->slider.y, 108);
    Step(*s, 100, 304, Btn::Down);
    EXPECT_EQ(Step(*s, 100, 304, Btn::Up), 0);

    s->SetMaxMin(0, 10);
    s->SetTotalSize(16);  // no room to travel
    Drag(*s, true, 200);
    EXPECT_EQ(s->VALUE, 0);
    EXPECT_EQ(s->GetValue(), 0);
}

TEST_F(SliderTest, PiecesAreDrawnAlongTheTrackThenTheButtons) {
    struct Case {
        bool vertical;
        std::vector<DrawnBox> pieces;  // start cap, track, end cap, thumb at 50 %, minus, plus
    };
    const Case cases[] = {
        {false,
         {{92, 92, 108, 108}, {108, 92, 292, 108}, {292, 92, 308, 108}, {192, 92, 208, 108}, {90, 92, 106, 108},
          {296, 92, 312, 108}}},
        {true,
         {{92, 92, 108, 108}, {92, 108, 108, 292}, {92, 292, 108, 308}, {92, 192, 108, 208}, {92, 90, 108, 106},
          {92, 296, 108, 312}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertical ? "vertical" : "horizontal");
        std::unique_ptr<ZSLIDER_BASE> s;
        if (c.vertical) {
            auto v = Vertical();
            v->SetMaxMin(0, 10);
            v->SetValue(5);
            s = std::move(v);
        } else {
            auto h = Horizontal(true);
            h->SetValue(50);
            s = std::move(h);
        }
        game.recorder().Clear();
        s->Render(0);
        ASSERT_EQ(Drawn().size(), c.pieces.size());
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            EXPECT_EQ(Covered(Drawn()[i]), c.pieces[i]) << "piece " << i;
            if (i < 4) {
                EXPECT_FLOAT_EQ(Drawn()[i].corners[0].tx, 0.25f * static_cast<float>(i)) << "frame " << i;
            }
        }
    }
}

TEST_F(SliderTest, VerticalSliderWithButtonsHidesWhileThereIsNothingToScroll) {
    auto s = Vertical();
    for (const float max : {0.0f, -2.0f, 1.0f}) {
        s->SetMaxMin(0, max);
        game.recorder().Clear();
        s->Render(0);
        EXPECT_EQ(Drawn().empty(), max <= 0) << max;
    }
}
