// A frame equal to the one on screen is not drawn again, and everything that can
// make a frame look different, even with the same primitives, makes it drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/gfx/GlGame.h"

using namespace ZOT;

namespace {

// Texture coordinates run 0..1 in the vertex order top-left, bottom-left, bottom-right, top-right.
// Blend is normal, the layer is 0, and tex 0 leaves the quad untextured.
ZOT4 Rect(float x0, float y0, float x1, float y1, ZOTCOLOR col, ZOTTEX tex = 0) {
    return {{{x0, y0, 0, 0}, {x0, y1, 0, 1}, {x1, y1, 1, 1}, {x1, y0, 1, 0}}, tex, ZENUM::BLEND_NORMAL, 0, col};
}

// Writes 16 words, so it is only for the 4 x 4 texture. It goes through lock and unlock so the
// renderer sees the change.
void Fill(ZOTGFX& zot, ZOTTEX t, DWORD colour) {
    DWORD* p = zot.TextureLock(t);
    for (int i = 0; i < 16; ++i) p[i] = colour;
    zot.TextureUnlock(t);
}

class StillFrameTest : public ::testing::Test {
public:
    void SetUp() override {
        zot = BootPixelTestGl();
        // Without a GL display the test is skipped; TearDown then has nothing to free because zot
        // stays null.
        if (!zot) GTEST_SKIP() << "no display";
        tex = zot->TextureCreate(4, 4);
        Fill(*zot, tex, 0xFFFF0000u);
    }
    void TearDown() override {
        if (zot) zot->TextureFree(tex);
    }

    // The frame every case starts from: the texture in a square off screen, a
    // white square on the back buffer.
    Screen Base() {
        // The lambdas capture this, so they draw picture and mark as they are when DrawFrame runs;
        // tests change the frame by changing these members.
        return DrawFrame([&](ZOTGFX& z) { z.RenderZOT4(&picture); }, [&](ZOTGFX& z) { z.RenderZOT4(&mark); });
    }

    ZOTGFX* zot = nullptr;
    ZOTTEX tex = 0;
    ZOT4 picture = Rect(100, 100, 200, 200, 0xFFFFFFFFu);
    ZOT4 mark = Rect(300, 100, 400, 200, 0xFFFFFFFFu);
};

TEST_F(StillFrameTest, AnUnchangedFrameIsLeftOnScreenAsItWas) {
    picture.tex = tex;
    Base();
    // The first frame differs from the empty screen, so it is shown.
    ASSERT_TRUE(zot->FrameShown());
    const Screen again = Base();
    EXPECT_FALSE(zot->FrameShown());
    // A still frame issues no GL draw calls at all.
    EXPECT_EQ(zot->Device()->DrawCalls(), 0);
    EXPECT_EQ(again.At(150, 150), 0xFFFF0000u) << "the picture on screen is still the frame's";
    EXPECT_EQ(again.At(350, 150), 0xFFFFFFFFu);
}

TEST_F(StillFrameTest, WhatMakesTheSameCallsLookDifferentDrawsTheFrame) {
    struct Case {
        std::string what;
        std::function<void(StillFrameTest&)> change;
        int x, y;
        std::uint32_t seen;  // at (x, y) afterwards
    };
    // Apart from the moved quad, every change keeps the same sequence of RenderZOT4 calls and
    // alters only what they would look like.
    const Case cases[] = {
        {"the texture's pixels", [](StillFrameTest& t) { Fill(*t.zot, t.tex, 0xFF00FF00u); }, 150, 150, 0xFF00FF00u},
        {"a quad moved", [](StillFrameTest& t) { t.mark = Rect(300, 300, 400, 400, 0xFFFFFFFFu); }, 350, 350,
         0xFFFFFFFFu},
        {"the clear colour", [](StillFrameTest& t) { t.zot->ClColor = 0xFF0000FFu; }, 10, 10, 0xFF0000FFu},
        {"a redraw asked for (the window's picture was lost)", [](StillFrameTest& t) { t.zot->Redraw(); }, 150, 150,
         0xFFFF0000u},
        // Last: the texture is gone afterwards.
        {"the texture freed", [](StillFrameTest& t) { t.zot->TextureFree(t.tex); }, 150, 150, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case restores the same start. The first Base shows that start and the second is a
        // still frame, which the ASSERT confirms before the change.
        zot->ClColor = 0xFF000000u;
        Fill(*zot, tex, 0xFFFF0000u);
        picture.tex = tex;
        mark = Rect(300, 100, 400, 200, 0xFFFFFFFFu);
        Base();
        Base();
        ASSERT_FALSE(zot->FrameShown());
        c.change(*this);
        const Screen s = Base();
        EXPECT_TRUE(zot->FrameShown());
        EXPECT_EQ(s.At(c.x, c.y), c.seen);
    }
}

// The texture is refilled between the two draws of one frame. Each quad must show the pixels it
// had when it was drawn, and the second, identical frame must still be drawn.
TEST_F(StillFrameTest, ATextureChangedMidFrameShowsEachStateWhereItWasDrawn) {
    const ZOT4 left = Rect(100, 100, 200, 200, 0xFFFFFFFFu, tex), right = Rect(300, 100, 400, 200, 0xFFFFFFFFu, tex);
    const auto frame = [&] {
        return DrawFrame(
            [&](ZOTGFX& z) {
                Fill(z, tex, 0xFFFF0000u);
                z.RenderZOT4(&left);
                Fill(z, tex, 0xFF00FF00u);
                z.RenderZOT4(&right);
            },
            [](ZOTGFX&) {});
    };
    const Screen s = frame();
    EXPECT_EQ(s.At(150, 150), 0xFFFF0000u);
    EXPECT_EQ(s.At(350, 150), 0xFF00FF00u);
    frame();
    EXPECT_TRUE(zot->FrameShown()) << "a frame drawn as it came is never taken for the one on screen";
}

// An off-screen pass that draws nothing still leaves the clear colour showing, without a copy.
TEST_F(StillFrameTest, AnEmptyOffscreenPictureIsNotCopiedOverTheBackBuffer) {
    zot->ClColor = 0xFF336699u;
    const Screen s = DrawFrame([](ZOTGFX&) {}, [&](ZOTGFX& z) { z.RenderZOT4(&mark); });
    EXPECT_EQ(zot->Device()->DrawCalls(), 1) << "only the square: the copy would change no pixel";
    EXPECT_EQ(s.At(10, 10), 0xFF336699u);
    EXPECT_EQ(s.At(350, 150), 0xFFFFFFFFu);
}

TEST_F(StillFrameTest, AFrameDrawnOnlyWhereItChangedIsTheFrameDrawnWhole) {
    // Half-transparent squares overlapping in a row, a few of them textured,
    // off screen; a panel and a cursor over them on the back buffer.
    std::vector<ZOT4> table;
    // Squares start at x = 40 and step by 40 but are 70 wide, so neighbours overlap by 30 and
    // blending order matters.
    for (int i = 0; i < 12; ++i) {
        const float x = 40.0f + static_cast<float>(i) * 40;
        // Alpha stays 0x80 while each channel drops by 0x10 per index, for example i = 2 gives
        // 0x80DFDFDF. Indices 0, 3, 6 and 9 are textured.
        table.push_back(Rect(x, 120, x + 70, 190, 0x80FFFFFFu - static_cast<ZOTCOLOR>(i) * 0x00101010u,
                             i % 3 == 0 ? tex : 0));
    }
    std::vector<ZOT4> over = {Rect(0, 400, 640, 480, 0xFF404040u), Rect(300, 300, 316, 320, 0xFFFFFFFFu)};
    const auto frame = [&] {
        return DrawFrame([&](ZOTGFX& z) { for (ZOT4& q : table) z.RenderZOT4(&q); },
                         [&](ZOTGFX& z) { for (ZOT4& q : over) z.RenderZOT4(&q); });
    };
    struct Case {
        std::string what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a square dragged a little", [&] { table[5] = Rect(230, 140, 300, 210, table[5].col, table[5].tex); }},
        {"a square lifted to the top",
         [&] {
             const ZOT4 q = table[7];
             table.erase(table.begin() + 7);
             table.push_back(q);
         }},
        {"the cursor moved", [&] { over[1] = Rect(120, 150, 136, 170, 0xFFFFFFFFu); }},
        {"a square gone and the panel's colour", [&] {
             table.erase(table.begin());
             over[0].col = 0xFF606060u;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the unchanged frame on screen so the next frame differs only by the change.
        frame();
        c.change();
        const Screen changed = frame();
        // Forces the next frame to be drawn in full, which serves as the reference for the partial
        // one.
        zot->Redraw();
        const Screen whole = frame();
        ASSERT_EQ(changed.pixels.size(), whole.pixels.size());
        std::size_t differ = 0;
        // Counts the differing pixels, so a failure reports one number rather than a message per
        // pixel.
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) differ += changed.pixels[i] != whole.pixels[i];
        EXPECT_EQ(differ, 0u);
    }
}

}  // namespace
