// What the renderer hands its backend: corners, depth, texture, blend and colour
// of every primitive, read from the recording backend.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "gfx/ZOTGL/BlendModes.h"
#include "tests/gfx/HeadlessGame.h"

using namespace ZOT;

namespace {

// Used for the quarter and half turns below.
constexpr float kPi = 3.14159265f;

// A 200 x 100 quad whose corners start at (ox, oy): only their differences count.
ZOT4 Quad(float ox = 0, float oy = 0) {
    // Corners run TL, BL, BR, TR with texture coordinates 0..1. The rest is texture 7, blend mode,
    // layer 50 and colour 0x80FF0000, and the tests check each comes through unchanged.
    return {{{ox, oy, 0, 0}, {ox, oy + 100, 0, 1}, {ox + 200, oy + 100, 1, 1}, {ox + 200, oy, 1, 0}},
            7,
            ZENUM::BLEND_MYLTIPLY,
            50,
            0x80FF0000u};
}

// gtest builds a fresh fixture, and so a fresh 1024 x 768 windowed game, for each test. SetUp
// empties the recording left by booting.
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override { game.recorder().Clear(); }
    const std::vector<RecordedPrimitive>& Drawn() { return game.recorder().Primitives(); }
    HeadlessGame game{1024, 768, false};
};

}  // namespace

// The hot spot (hx, hy), scaled and rotated with the quad, lands on (x, y). Centred: hot spot
// (100, 50) at (400, 300) puts TL at (300, 250). A scaley of 0 takes scalex 2, giving 400 x 200
// with the hot spot at (200, 100), so TL is (200, 200). A quarter turn maps an offset (dx, dy) to
// (-dy, dx): BR (200, 100) goes to (100, 300).
TEST_F(DrawTest, TransformedQuadPlacesItsHotSpotOnThePoint) {
    struct Case {
        const char* name;
        float ox, x, y, scalex, scaley, rot;
        int hx, hy;
        std::array<float, 8> corners;  // TL, BL, BR, TR
    };
    const Case cases[] = {
        {"centred", 0, 400, 300, 1, 1, 0, 100, 50, {300, 250, 300, 350, 500, 350, 500, 250}},
        {"scaley 0 follows scalex", 0, 400, 300, 2, 0, 0, 100, 50, {200, 200, 200, 400, 600, 400, 600, 200}},
        {"separate scales", 0, 10, 20, 2, 0.5f, 0, 0, 0, {10, 20, 10, 70, 410, 70, 410, 20}},
        {"corners away from zero", 50, 400, 300, 1, 1, 0, 100, 50, {300, 250, 300, 350, 500, 350, 500, 250}},
        {"quarter turn about the corner", 0, 100, 100, 1, 1, kPi / 2, 0, 0, {100, 100, 0, 100, 0, 300, 100, 300}},
        {"half turn about the centre", 0, 400, 300, 1, 1, kPi, 100, 50, {500, 350, 500, 250, 300, 250, 300, 350}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.recorder().Clear();
        // Both offsets are the same, so "corners away from zero" only moves the stored quad and
        // must give the same corners as "centred".
        const ZOT4 q = Quad(c.ox, c.ox);
        game.zot().RenderZOT4(&q, c.x, c.y, c.scalex, c.scaley, c.rot, c.hx, c.hy);
        ASSERT_EQ(Drawn().size(), 1u);
        const RecordedPrimitive& p = Drawn()[0];
        ASSERT_EQ(p.count, 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(p.corners[i].x, c.corners[2 * i], 1e-3) << "corner " << i;
            EXPECT_NEAR(p.corners[i].y, c.corners[2 * i + 1], 1e-3) << "corner " << i;
            EXPECT_EQ(p.corners[i].tx, q.v[i].tx);
            EXPECT_EQ(p.corners[i].ty, q.v[i].ty);
            // Layer 50 through the transformed path gives depth 0.5.
            EXPECT_FLOAT_EQ(p.corners[i].z, 0.5f);
            EXPECT_EQ(p.corners[i].col, 0x80FF0000u);
        }
        EXPECT_EQ(p.texture, 7u);
        EXPECT_EQ(p.blend, ZENUM::BLEND_MYLTIPLY);
    }
}

TEST_F(DrawTest, PlainFormsDrawCornersAsStoredInFrontOfTheScreen) {
    ZOT4 q = Quad(30, 40);
    q.layer = 150;  // clamped to 100
    game.zot().RenderZOT4(&q);
    const ZOT3 t{{{5, 6, 0, 0}, {5, 60, 0, 1}, {80, 60, 1, 1}}, 3, ZENUM::BLEND_NORMAL, -5, 0xFF00FF00u};
    game.zot().RenderZOT3(&t);
    // Scale 2 with scaley 0 follows scalex, so the 75 x 54 triangle becomes 150 x 108 from (100,
    // 100).
    game.zot().RenderZOT3(&t, 100, 100, 2, 0, 0, 0, 0);
    ASSERT_EQ(Drawn().size(), 3u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Drawn()[0].corners[i].x, q.v[i].x);
        EXPECT_EQ(Drawn()[0].corners[i].y, q.v[i].y);
        // The plain form takes the clamped layer, 100, to depth -1, and the triangle's layer -5 to
        // depth 0.
        EXPECT_FLOAT_EQ(Drawn()[0].corners[i].z, -1.0f);
    }
    EXPECT_EQ(Drawn()[1].count, 3);
    EXPECT_EQ(Drawn()[1].corners[2].x, 80);
    EXPECT_FLOAT_EQ(Drawn()[1].corners[0].z, 0.0f);
    // The triangle's width is v[2].x - v[0].x = 75 and height v[1].y - v[0].y = 54.
    const float expected[3][2] = {{100, 100}, {100, 208}, {250, 208}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Drawn()[2].corners[i].x, expected[i][0]);
        EXPECT_FLOAT_EQ(Drawn()[2].corners[i].y, expected[i][1]);
    }
}

TEST_F(DrawTest, PointsLinesAndBoxesAreUntexturedAtDepthOne) {
    game.zot().SetBlendMode(ZENUM::BLEND_MYLTIPLY);
    game.zot().RenderBox(10, 20, 110, 70, 0xFF0000FFu, 0x7F00FF00u);
    game.zot().RenderPoint(5, 6, 0xFFFFFFFFu, 4);
    game.zot().RenderLine(1, 2, 3, 4, 0xFF123456u);
    const auto& d = Drawn();
    // Seven primitives: the box's fill plus four edges, one point and one line.
    ASSERT_EQ(d.size(), 7u);
    // The box: its fill, then left, top, bottom and right edges, all in the mode
    // that was current.
    EXPECT_EQ(d[0].kind, Primitive::Triangles);
    EXPECT_EQ(d[0].colour, 0x7F00FF00u);
    EXPECT_EQ(d[0].corners[2].x, 110);
    EXPECT_EQ(d[0].corners[2].y, 70);
    const float edges[4][4] = {{10, 20, 10, 70}, {10, 20, 110, 20}, {10, 70, 110, 70}, {110, 70, 110, 20}};
    for (int i = 0; i < 4; ++i) {
        const RecordedPrimitive& e = d[static_cast<std::size_t>(1 + i)];
        EXPECT_EQ(e.kind, Primitive::Lines);
        EXPECT_EQ(e.colour, 0xFF0000FFu);
        EXPECT_EQ(e.blend, ZENUM::BLEND_MYLTIPLY);
        EXPECT_EQ(e.corners[0].x, edges[i][0]);
        EXPECT_EQ(e.corners[0].y, edges[i][1]);
        EXPECT_EQ(e.corners[1].x, edges[i][2]);
        EXPECT_EQ(e.corners[1].y, edges[i][3]);
    }
    // A point is a size x size square drawn normally blended.
    EXPECT_EQ(d[5].blend, ZENUM::BLEND_NORMAL);
    // A point at (5, 6) of size 4 reaches (9, 10).
    EXPECT_EQ(d[5].corners[2].x, 9);
    EXPECT_EQ(d[5].corners[2].y, 10);
    EXPECT_EQ(d[6].blend, ZENUM::BLEND_NORMAL);
    for (const RecordedPrimitive& p : d) {
        EXPECT_EQ(p.texture, 0u);
        EXPECT_FLOAT_EQ(p.corners[0].z, 1.0f);
    }
}

// Nodes are chained through `next` with the dead ones first. Only living nodes are recorded, in
// draw calls of up to 500, so 1000 and 501 alive each take 2 calls and 0 alive takes none. Point
// size is size times height: 0.5 * 32 = 16.
TEST_F(DrawTest, ParticlesGoOutInRunsOfFiveHundredLivingPoints) {
    struct Case {
        int alive, dead, drawCalls;
    };
    const Case cases[] = {{1000, 0, 2}, {501, 300, 2}, {0, 10, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alive << " alive, " << c.dead << " dead");
        game.recorder().Clear();
        std::vector<ZOTPARTIC> nodes(static_cast<std::size_t>(c.alive + c.dead));
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            nodes[i] = {};
            nodes[i].alive = i >= static_cast<std::size_t>(c.dead);
            nodes[i].x = static_cast<float>(i);
            nodes[i].curcol = 0xFF00FFFFu;
            nodes[i].next = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
        }
        ZOTPARTICSYS sys{};
        sys.size = 0.5f;
        sys.height = 32;
        sys.tex = 9;
        sys.blend = ZENUM::BLEND_PART_MULTIPLY;
        // An empty list is passed as a null head.
        sys.first = nodes.empty() ? nullptr : nodes.data();
        game.zot().RenderZPARTIC(&sys);
        EXPECT_EQ(game.recorder().DrawCalls(), c.drawCalls);
        ASSERT_EQ(Drawn().size(), static_cast<std::size_t>(c.alive));
        for (const RecordedPrimitive& p : Drawn()) {
            EXPECT_EQ(p.kind, Primitive::Points);
            EXPECT_FLOAT_EQ(p.pointSize, 16.0f);
            EXPECT_EQ(p.texture, 9u);
            EXPECT_EQ(p.blend, ZENUM::BLEND_PART_MULTIPLY);
        }
    }
}

// SetBlendMode returns 1 only when asked for the mode already current, and 0 otherwise. Modes the
// renderer does not apply (LIGHTER, DARKER and HZ once left) leave the current mode unchanged.
TEST_F(DrawTest, SetBlendModeAnswersOneOnlyForTheCurrentMode) {
    ZOTGFX& zot = game.zot();
    struct Step {
        ZENUM::BLEND_MODE mode;
        int result;
        ZENUM::BLEND_MODE after;
    };
    // The renderer starts at BLEND_HZ; modes 6..8 set nothing and change nothing.
    const Step steps[] = {
        {ZENUM::BLEND_HZ, 1, ZENUM::BLEND_HZ},         {ZENUM::BLEND_LIGHTER, 0, ZENUM::BLEND_HZ},
        {ZENUM::BLEND_NORMAL, 0, ZENUM::BLEND_NORMAL}, {ZENUM::BLEND_NORMAL, 1, ZENUM::BLEND_NORMAL},
        {ZENUM::BLEND_DARKER, 0, ZENUM::BLEND_NORMAL}, {ZENUM::BLEND_HZ, 0, ZENUM::BLEND_NORMAL},
        {ZENUM::BLEND_DEBUG, 0, ZENUM::BLEND_DEBUG},   {ZENUM::BLEND_DEBUG, 1, ZENUM::BLEND_DEBUG},
    };
    ASSERT_EQ(zot.GetBlendMode(), ZENUM::BLEND_HZ);
    for (const Step& s : steps) {
        EXPECT_EQ(zot.SetBlendMode(s.mode), s.result) << s.mode;
        EXPECT_EQ(zot.GetBlendMode(), s.after) << s.mode;
    }
}

// ApplyBlendMode reports whether the mode changed the state. A mode it does not set leaves the
// whole state as it was, shown by starting from `shadow`.
TEST(BlendModes, EachModeSetsItsRowAndLeavesTheRest) {
    const BlendState start{};  // the device's own start: no blending, modulate, no point sprites
    const BlendState shadow{true, true, ColorOp::Add, false};
    struct Case {
        ZENUM::BLEND_MODE mode;
        BlendState before;
        bool sets;
        BlendState after;
    };
    const Case cases[] = {
        {ZENUM::BLEND_DEBUG, shadow, true, {false, true, ColorOp::Modulate, false}},
        {ZENUM::BLEND_NORMAL, shadow, true, {true, false, ColorOp::Modulate, false}},
        {ZENUM::BLEND_MYLTIPLY, start, true, {true, true, ColorOp::Modulate, false}},
        {ZENUM::BLEND_SHADOW, start, true, shadow},
        // Particle modes turn point sprites on; the normal one keeps the colour stage.
        {ZENUM::BLEND_PART_NORMAL, shadow, true, {true, false, ColorOp::Add, true}},
        {ZENUM::BLEND_PART_MULTIPLY, shadow, true, {true, true, ColorOp::Modulate, true}},
        // Point sprites, once on, stay on.
        {ZENUM::BLEND_NORMAL, {true, true, ColorOp::Modulate, true}, true, {true, false, ColorOp::Modulate, true}},
        {ZENUM::BLEND_LIGHTER, shadow, false, shadow},
        {ZENUM::BLEND_DARKER, shadow, false, shadow},
        {ZENUM::BLEND_HZ, shadow, false, shadow},
    };
    for (const Case& c : cases) {
        BlendState s = c.before;
        EXPECT_EQ(ApplyBlendMode(c.mode, s), c.sets) << c.mode;
        EXPECT_EQ(s, c.after) << c.mode;
    }
}

TEST_F(DrawTest, FrameStepsOnlyInTheirOrder) {
    ZOTGFX& zot = game.zot();
    struct Step {
        // A pointer to member lets one table mix the four frame calls.
        int (ZOTGFX::*call)();
        int result, state;
    };
    // FrameState goes 0, then 1 after BeginFrame, 2 after EndFrame, 3 after BeginPostFrame, and
    // back to 0 after EndPostFrame. Any call out of that order returns -1 and leaves the state as
    // it was.
    const Step steps[] = {
        {&ZOTGFX::EndFrame, -1, 0},      {&ZOTGFX::BeginPostFrame, -1, 0}, {&ZOTGFX::EndPostFrame, -1, 0},
        {&ZOTGFX::BeginFrame, 0, 1},     {&ZOTGFX::BeginFrame, -1, 1},     {&ZOTGFX::BeginPostFrame, -1, 1},
        {&ZOTGFX::EndFrame, 0, 2},       {&ZOTGFX::EndFrame, -1, 2},       {&ZOTGFX::EndPostFrame, -1, 2},
        {&ZOTGFX::BeginPostFrame, 0, 3}, {&ZOTGFX::BeginFrame, -1, 3},     {&ZOTGFX::EndPostFrame, 0, 0},
        {&ZOTGFX::EndPostFrame, -1, 0},
    };
    int i = 0;
    for (const Step& s : steps) {
        EXPECT_EQ((zot.*s.call)(), s.result) << "step " << i;
        EXPECT_EQ(zot.FrameState, s.state) << "step " << i;
        ++i;
    }
}

TEST_F(DrawTest, PostFrameCopiesTheOffscreenPictureThenDrawsInLogicalPixels) {
    ZOTGFX& zot = game.zot();
    const ZOT4 q = Quad();
    zot.BeginFrame();
    zot.RenderZOT4(&q, 10, 10, 1, 1, 0, 0, 0);
    zot.EndFrame();
    zot.BeginPostFrame();
    zot.RenderZOT4(&q, 20, 20, 1, 1, 0, 0, 0);
    zot.EndPostFrame();
    const auto& d = Drawn();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].pass, Pass::Offscreen);
    // The copy covers the whole back buffer with the off-screen picture.
    EXPECT_EQ(d[1].pass, Pass::BackBuffer);
    // The copy samples the off-screen picture, the texture GetScreen returns, across the full 0..1
    // range.
    EXPECT_EQ(d[1].texture, zot.GetScreen());
    EXPECT_EQ(d[1].blend, ZENUM::BLEND_NORMAL);
    EXPECT_EQ(d[1].colour, 0xFFFFFFFFu);
    const float copy[4][4] = {{0, 0, 0, 0}, {0, 768, 0, 1}, {1024, 768, 1, 1}, {1024, 0, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d[1].corners[i].x, copy[i][0]);
        EXPECT_EQ(d[1].corners[i].y, copy[i][1]);
        EXPECT_EQ(d[1].corners[i].tx, copy[i][2]);
        EXPECT_EQ(d[1].corners[i].ty, copy[i][3]);
    }
    EXPECT_EQ(d[2].pass, Pass::BackBuffer);
    // The post-frame quad keeps its logical position (20, 20) on the back buffer.
    EXPECT_EQ(d[2].corners[0].x, 20);
}
