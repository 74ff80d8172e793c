// Plain, four-frame and check-box buttons: where they listen and when a press
// counts as a click.
#include <memory>
#include <vector>

#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/CHECKBASE.h"
#include "gfx/HELPERS/ZBUTTON.h"
#include "tests/widgets/WidgetTest.h"

using namespace ZOT;

namespace {

// Builds buttons from generated pictures and runs them one input frame at a time. Its Step hands
// the widget's own Update(0, 0) to WidgetTest::Step, so a step's result is what that Update
// returned.
class ButtonTest : public WidgetTest {
protected:
    // Four 80 x 40 frames, centred on (100, 100).
    std::unique_ptr<ZBUTTONMAP4> Strip() {
        auto b = std::make_unique<ZBUTTONMAP4>(Picture(320, 40).c_str());
        b->pos = ZST::fPOINT(100, 100);
        return b;
    }
    // Taking ZST::ST rather than one button type lets this helper drive both the four-frame strip
    // and the check box.
    int Step(ZST::ST& w, int x, int y, Btn b = Btn::None) {
        return WidgetTest::Step(x, y, b, [&] { return w.Update(0, 0); });
    }
};

// The frame a four-frame button shows, from its texture window.
int Frame(const ZBUTTONMAP4& b) { return static_cast<int>(b.data.v[0].tx * 4 + 0.5f); }

}  // namespace

// A 320-wide strip holds four frames, so the button reports one 80-wide frame and its texture
// window covers a quarter in u.
TEST_F(ButtonTest, FourFrameStripShowsOneFrameAtItsNaturalSize) {
    auto b = Strip();
    EXPECT_EQ(b->wh, ZST::iPOINT(80, 40));
    EXPECT_EQ(b->GetW(), 80);
    EXPECT_EQ(b->size.x, 0.25f);
    EXPECT_EQ(b->data.v[2].tx, 0.25f);

    game.recorder().Clear();
    b->Render(0);
    ASSERT_EQ(Drawn().size(), 1u);
    // The strip's centre is the hot spot, so the frame drawn is centred on pos.
    EXPECT_EQ(Drawn()[0].corners[0].x, 60);
    EXPECT_EQ(Drawn()[0].corners[0].y, 80);
    EXPECT_EQ(Drawn()[0].corners[2].x, 140);
    EXPECT_EQ(Drawn()[0].corners[2].y, 120);

    // SetSize multiplies the quarter-width window, so size.x is 2 × 0.25 = 0.5. size.y takes the
    // plain scale because the strip is one frame tall.
    b->SetSize(2);
    EXPECT_EQ(b->size.x, 0.5f);
    EXPECT_EQ(b->size.y, 2.0f);
}

TEST_F(ButtonTest, FourFrameHitBoxIsTheFrameAsDrawnCentredOnPos) {
    auto b = Strip();
    struct Case {
        float scale;
        int x, y;
        bool inside;
    };
    const Case cases[] = {
        // The 80 x 40 frame at its own size: the border is outside.
        {1, 100, 100, true}, {1, 61, 81, true}, {1, 139, 119, true}, {1, 60, 100, false},
        {1, 140, 100, false}, {1, 100, 80, false}, {1, 100, 120, false}, {1, 150, 100, false},
        // Drawn twice as large, it takes presses twice as far out.
        {2, 150, 100, true}, {2, 21, 61, true}, {2, 179, 139, true}, {2, 20, 100, false}, {2, 100, 140, false},
        // Drawn at half size, a press beside the drawn frame is not its own.
        {0.5f, 100, 100, true}, {0.5f, 81, 109, true}, {0.5f, 79, 100, false}, {0.5f, 100, 90, false},
    };
    for (const Case& c : cases) {
        // The same button is rescaled from case to case, so each check also shows the hit box
        // following SetSize at once.
        b->SetSize(c.scale);
        Step(*b, c.x, c.y);
        EXPECT_EQ(b->GetState(), c.inside ? 1 : 0) << c.x << "," << c.y << " scale " << c.scale;
    }
}

// States run 0 idle, 1 hover and 2 pressed. Update returns 1 only on a release whose press began
// inside and never left. On that release the state drops to 0 while frame 2 stays until the next
// move.
TEST_F(ButtonTest, FourFrameClickNeedsPressAndReleaseOnTheButton) {
    struct S {
        int x, y;
        Btn b;
        int ret, state, frame;
    };
    const std::vector<std::vector<S>> scenarios = {
        // Press and release inside: the click leaves the pressed frame on show.
        {{100, 100, Btn::None, 0, 1, 1}, {100, 100, Btn::Down, 0, 2, 2}, {100, 100, Btn::None, 0, 2, 2},
         {100, 100, Btn::Up, 1, 0, 2}, {100, 100, Btn::None, 0, 1, 1}},
        // Press inside, drag out, release outside.
        {{100, 100, Btn::Down, 0, 2, 2}, {200, 100, Btn::None, 0, 0, 0}, {200, 100, Btn::Up, 0, 0, 0}},
        // Leaving while held forgets the press even if the release is back inside.
        {{100, 100, Btn::Down, 0, 2, 2}, {200, 100, Btn::None, 0, 0, 0}, {100, 100, Btn::None, 0, 1, 1},
         {100, 100, Btn::Up, 0, 1, 1}},
        // Press outside, move in, release inside: hover, never pressed.
        {{200, 100, Btn::Down, 0, 0, 0}, {100, 100, Btn::None, 0, 1, 1}, {100, 100, Btn::Up, 0, 1, 1}},
    };
    for (std::size_t n = 0; n < scenarios.size(); ++n) {
        // A fresh, activated button for each scenario keeps one scenario's press from reaching the
        // next.
        auto b = Strip();
        b->Activate(true);
        for (std::size_t i = 0; i < scenarios[n].size(); ++i) {
            const S& s = scenarios[n][i];
            SCOPED_TRACE(testing::Message() << "scenario " << n << " step " << i);
            EXPECT_EQ(Step(*b, s.x, s.y, s.b), s.ret);
            EXPECT_EQ(b->GetState(), s.state);
            EXPECT_EQ(Frame(*b), s.frame);
        }
    }
}

// Deactivation gives state 3 and frame 3, yet a press and release over the button still return 1.
// Activate(true) shows frame 0 again, and the next hover gives state 1.
TEST_F(ButtonTest, DisabledFourFrameButtonShowsItsFrameButStillClicks) {
    auto b = Strip();
    b->Activate(false);
    EXPECT_EQ(b->GetState(), 3);
    EXPECT_EQ(Frame(*b), 3);
    EXPECT_EQ(Step(*b, 100, 100, Btn::Down), 0);
    EXPECT_EQ(Frame(*b), 3);
    EXPECT_EQ(Step(*b, 100, 100, Btn::Up), 1);
    EXPECT_EQ(Step(*b, 100, 100), 0);
    EXPECT_EQ(b->GetState(), 3);

    b->Activate(true);
    EXPECT_EQ(Frame(*b), 0);
    EXPECT_EQ(Step(*b, 100, 100), 0);
    EXPECT_EQ(b->GetState(), 1);
}

// Update reports the kind of press on the press itself: 1 left, 2 right, 3 double click. It
// returns 0 for a plain move, or for a press on or beyond the box's edge.
TEST_F(ButtonTest, PlainButtonReportsPressKindsInsideItsScaledBox) {
    const ZOTTEX tex = game.zot().TextureCreate(64, 32);
    ZBUTTON b(tex);
    EXPECT_EQ(b.w, 64);
    EXPECT_EQ(b.h, 32);
    b.pos = ZST::fPOINT(200, 200);
    b.SetSize(2);  // box x 136..264, y 168..232
    enum Event { Move, Left, Right, Double };
    struct Case {
        int x, y;
        Event e;
        int ret;
    };
    const Case cases[] = {
        {200, 200, Move, 0},  {137, 169, Left, 1}, {263, 231, Right, 2}, {200, 200, Double, 3},
        {136, 200, Left, 0},  {264, 200, Left, 0}, {200, 168, Right, 0}, {200, 232, Double, 0},
    };
    for (const Case& c : cases) {
        input().EventMouseMove(c.x, c.y);
        if (c.e == Left) input().EventMouseLkm(true);
        if (c.e == Right) input().EventMouseRkm(true);
        if (c.e == Double) {
            input().EventMouseLkm(true);
            input().EventMouseDblClick();
        }
        EXPECT_EQ(b.Update(0, 0), c.ret) << c.x << "," << c.y << " event " << c.e;
        EXPECT_EQ(b.IsMouseInButton(), c.ret != 0 || c.e == Move) << c.x << "," << c.y;
        // Both mouse buttons are released and input is updated twice, so one case's press or
        // double click does not carry into the next.
        input().EventMouseLkm(false);
        input().EventMouseRkm(false);
        input().Update(0);
        input().Update(0);
    }
    EXPECT_FLOAT_EQ(b.HowFarPsnt(200, 264), 2.0f);
    b.SetSizePix(10, 20);
    EXPECT_EQ(b.w, 10);
    EXPECT_EQ(b.data.v[2].y, 20);
}

// The 128 × 64 picture gives two 64-wide frames, hence radius 32 and a half-width u window. A
// press toggles only under 32 from pos: (322, 323) is about 31.8 away and toggles, while (323,
// 323), about 32.5, does not.
TEST_F(ButtonTest, CheckBoxTogglesOnPressesWithinItsCircle) {
    ZBUTTONCHK c(Picture(128, 64).c_str());
    EXPECT_EQ(c.radius, 32);
    EXPECT_EQ(c.size.x, 0.5f);
    c.pos = ZST::fPOINT(300, 300);
    struct Case {
        int x, y;
        bool toggles;
    };
    const Case cases[] = {
        {331, 300, true}, {332, 300, false}, {300, 268, false}, {322, 323, true}, {323, 323, false},
    };
    int marked = 0;
    for (const Case& k : cases) {
        EXPECT_EQ(Step(c, k.x, k.y, Btn::Down), k.toggles ? 1 : 0) << k.x << "," << k.y;
        if (k.toggles) marked = 1 - marked;
        EXPECT_EQ(c.GetState(), marked);
        EXPECT_EQ(Step(c, k.x, k.y), 0) << "held: no second toggle";
        Step(c, k.x, k.y, Btn::Up);
    }
}

// State 0 draws only the box frame at u 0. State 1 draws the mark frame at u 0.5, over the box
// when renderTwice is set and alone when it is not.
TEST_F(ButtonTest, CheckBoxDrawsTheMarkOverTheBoxOrAlone) {
    ZBUTTONCHK c(Picture(128, 64).c_str());
    struct Case {
        int state;
        bool twice;
        std::vector<float> u0;  // left texture edge of each quad drawn
    };
    const Case cases[] = {{0, true, {0}}, {0, false, {0}}, {1, true, {0, 0.5f}}, {1, false, {0.5f}}};
    for (const Case& k : cases) {
        c.state = k.state;
        c.renderTwice = k.twice;
        game.recorder().Clear();
        c.Render(0);
        std::vector<float> u0;
        for (const RecordedPrimitive& p : Drawn()) {
            u0.push_back(p.corners[0].tx);
            EXPECT_FLOAT_EQ(p.corners[2].tx - p.corners[0].tx, 0.5f);
            EXPECT_FLOAT_EQ(p.corners[2].x - p.corners[0].x, 64) << "one frame wide";
        }
        EXPECT_EQ(u0, k.u0) << "state " << k.state << " twice " << k.twice;
    }
}
