#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ST/ST_INPUT.h"

using namespace ZOT;

TEST(InputMouse, CounterSequences) {
    // Each step: the events that arrive, then what the game sees, then ageing.
    struct Step {
        std::vector<int> events;  // +1 press, -1 release
        int seen;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        // A tap: the press is seen first, its release one step later.
        {"press and release in one iteration", {{{1, -1}, 1}, {{}, -1}, {{}, 0}}},
        {"two taps in one iteration count as one", {{{1, -1, 1, -1}, 1}, {{}, -1}, {{}, 0}}},
        {"a tap while the last release waits", {{{1, -1}, 1}, {{1}, 1}, {{}, 2}, {{-1}, -1}, {{}, 0}}},
        {"held button counts up", {{{1}, 1}, {{}, 2}, {{}, 3}, {{-1}, -1}, {{}, 0}}},
        {"release without press is ignored", {{{-1}, 0}, {{}, 0}}},
    };
    for (const Case& c : cases) {
        ST_INPUT in;
        for (const Step& s : c.steps) {
            for (int e : s.events) in.EventMouseLkm(e > 0);
            EXPECT_EQ(in.Lkm(), s.seen) << c.name;
            in.Update(0);
        }
    }
}

TEST(InputMouse, HeldCounterFoldsBackAfter127) {
    ST_INPUT in;
    in.EventMouseRkm(true);
    for (int i = 0; i < 127; ++i) in.Update(0);
    EXPECT_EQ(in.Rkm(), 128);
    in.Update(0);
    EXPECT_EQ(in.Rkm(), 3);
}

TEST(InputMouse, DropMouseForgetsThePress) {
    ST_INPUT in;
    in.EventMouseLkm(true);
    in.Update(0);
    in.DropMouse();
    EXPECT_EQ(in.Lkm(), 0);
    in.EventMouseLkm(false);
    EXPECT_EQ(in.Lkm(), 0);
    // Also a tap whose release still waits.
    in.EventMouseRkm(true);
    in.EventMouseRkm(false);
    in.DropMouse();
    in.Update(0);
    EXPECT_EQ(in.Rkm(), 0);
}

TEST(InputMouse, MoveNearAndFrame) {
    ST_INPUT in;
    in.EventMouseMove(10, 20);
    in.EventMouseMove(13, 24);
    int ox = 0, oy = 0;
    in.GetMouseOffset(&ox, &oy);
    EXPECT_EQ(ox, 3);
    EXPECT_EQ(oy, 4);
    EXPECT_EQ(in.IsMouseNear(10, 20, 5.0f), 0);  // exactly the distance: not near
    EXPECT_EQ(in.IsMouseNear(10, 20, 5.01f), 1);
    in.mouse.lock = true;
    EXPECT_EQ(in.IsMouseNear(13, 24, 100), 0);
    in.Update(0);
    EXPECT_FALSE(in.mouse.lock);
    in.GetMouseOffset(&ox, &oy);
    EXPECT_EQ(ox, 0);

    EXPECT_EQ(in.IsMouseInFrame(13, 0, 10, 100), 0);  // on the border
    EXPECT_EQ(in.IsMouseInFrame(12, 23, 2, 2), 1);
    EXPECT_EQ(in.IsMouseInFrame(12, 23, 1, 2), 0);
}

TEST(InputMouse, PressesAndReleasesActWhereTheyHappenedNotWhereTheCursorWentOn) {
    using ZST::iPOINT;
    static constexpr iPOINT A(100, 100), B(600, 400), C(300, 200);
    struct Case {
        const char* name;
        void (*events)(ST_INPUT&);  // all within one step, after a move to A
        std::vector<iPOINT> acts;   // where the mouse acts in each step from then on
    };
    const Case cases[] = {
        {"press, then away", [](ST_INPUT& in) { in.EventMouseLkm(true, A); in.EventMouseMove(B.x, B.y); }, {A, B}},
        {"click, then away",
         [](ST_INPUT& in) {
             in.EventMouseLkm(true, A);
             in.EventMouseLkm(false, A);
             in.EventMouseMove(B.x, B.y);
         },
         {A, A, B}},
        {"press, drag, let go",
         [](ST_INPUT& in) {
             in.EventMouseLkm(true, A);
             in.EventMouseMove(C.x, C.y);
             in.EventMouseLkm(false, C);
             in.EventMouseMove(B.x, B.y);
         },
         {A, C, B}},
        {"a turn while the left button is held",
         [](ST_INPUT& in) {
             in.EventMouseLkm(true, C);
             in.Update(0);
             in.EventMouseRkm(true, A);
             in.EventMouseMove(B.x, B.y);
         },
         {A, B}},
        {"only moves", [](ST_INPUT& in) { in.EventMouseMove(B.x, B.y); }, {B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ST_INPUT in;
        in.EventMouseMove(A.x, A.y);
        c.events(in);
        for (std::size_t step = 0; step < c.acts.size(); ++step) {
            const iPOINT at = c.acts[step];
            EXPECT_EQ(in.ActionPos(), at) << step;
            EXPECT_EQ(in.IsMouseInFrame(at.x - 2, at.y - 2, 4, 4), 1) << step;
            EXPECT_EQ(in.IsMouseNear(static_cast<float>(at.x), static_cast<float>(at.y), 1), 1) << step;
            in.Update(0);
        }
        EXPECT_EQ(in.GetMouseX(), B.x) << "the cursor itself is where the hand is";
    }
}

TEST(InputKeys, HeldReleasedAndRepeated) {
    ST_INPUT in;
    const int A = 0x41;
    in.EventKeyDown(A);
    EXPECT_EQ(static_cast<unsigned char>(in.Key(A)), 1);
    in.Update(0);
    in.EventKeyDown(A);  // auto-repeat
    EXPECT_EQ(static_cast<unsigned char>(in.Key(A)), 3);
    for (int i = 0; i < 200; ++i) {
        in.Update(0);
        const auto v = static_cast<unsigned char>(in.Key(A));
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 127);
    }
    in.EventKeyUp(A);
    EXPECT_EQ(static_cast<unsigned char>(in.Key(A)), 0xFF);
    in.Update(0);
    EXPECT_EQ(in.Key(A), 0);

    // A key tapped within one iteration: pressed in this step, released in the next.
    in.EventKeyDown(A);
    in.EventKeyUp(A);
    EXPECT_TRUE(in.KeyPressed(A));
    in.Update(0);
    EXPECT_EQ(static_cast<unsigned char>(in.Key(A)), 0xFF);
    in.Update(0);
    EXPECT_EQ(in.Key(A), 0);
}

TEST(InputKeys, ShiftLatchCountsRepeatsLikeAHeldKey) {
    ST_INPUT in;
    in.EventKeyDown(0x10);
    EXPECT_EQ(in.Key(0x10), 1);
    EXPECT_EQ(in.keys.lastkey, 0);  // Shift never becomes the last key
    in.Update(0);
    in.EventKeyDown(0x10);  // auto-repeat with the latch set
    EXPECT_EQ(in.Key(0x10), 3);
    in.Update(0);
    EXPECT_EQ(in.Key(0x14), 1);  // the latch is not aged
    in.EventKeyUp(0x10);
    EXPECT_EQ(in.Key(0x14), 0);
    EXPECT_EQ(static_cast<unsigned char>(in.Key(0x10)), 0xFF);
    in.Update(0);
    in.EventKeyDown(0x10);
    EXPECT_EQ(in.Key(0x10), 1);
}

TEST(InputKeys, TypedTextMakesAnEventExceptForEditingKeys) {
    ST_INPUT in;
    const std::u16string ya = u"я";
    in.SetTypedText(ya.data(), 1);
    in.EventKeyDown(0x5A);
    EXPECT_TRUE(in.Event());
    EXPECT_EQ(in.GetLastChar(), 0x5A);
    EXPECT_EQ(static_cast<unsigned char>(in.lastSumbol[0]), 0x4F);
    EXPECT_EQ(static_cast<unsigned char>(in.lastSumbol[1]), 0x04);
    in.Update(0);
    EXPECT_FALSE(in.Event());
    EXPECT_EQ(in.GetLastChar(), 0);

    const std::u16string backspace = u"\b";
    in.SetTypedText(backspace.data(), 1);
    in.EventKeyDown(0x08);
    EXPECT_FALSE(in.Event());

    // A key without text after a typed one in the same step keeps the event.
    in.Update(0);
    in.SetTypedText(ya.data(), 1);
    in.EventKeyDown(0x5A);
    in.SetTypedText(nullptr, 0);
    in.EventKeyDown(0x70);
    EXPECT_TRUE(in.Event());

    // A key that types nothing leaves no stale text behind.
    in.Update(0);
    in.SetTypedText(nullptr, 0);
    in.EventKeyDown(0x70);
    EXPECT_FALSE(in.Event());
}

TEST(InputKeys, TheTextOfAStepCollectsEveryPressAndEveryTextEvent) {
    ST_INPUT in;
    const std::u16string a = u"a", ya = u"я", fifteen(15, u'x');
    in.SetTypedText(a.data(), 1);
    in.EventKeyDown(0x41);
    in.EventText(u"бв");  // an input method's commit
    in.SetTypedText(ya.data(), 1);
    in.EventKeyDown(0x5A);
    in.SetTypedText(a.data(), 1);
    in.EventKeyDown(0x08);  // an editing key types nothing, whatever came with it
    in.SetTypedText(fifteen.data(), 15);
    in.EventKeyDown(0x58);  // as much as the buffer holds, without a terminator
    EXPECT_EQ(in.Typed(), u"aбвя" + fifteen);
    in.Update(0);
    EXPECT_TRUE(in.Typed().empty());
    in.SetTypedText(nullptr, 0);
    in.EventKeyDown(0x70);
    EXPECT_TRUE(in.Typed().empty());
}
