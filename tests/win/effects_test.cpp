// The effects of a connection: the "+N" text that grows where the pieces joined,
// and the bullet that flies to the score in half a second with its trail.
#include <algorithm>
#include <cmath>
#include <memory>

#include "GAME/BOARD/PARTICLE_BULLET.h"
#include "GAME/BOARD/PUZZLE_EXPENSE.h"
#include "GAME/GameGlobals.h"
#include "gfx/HELPERS/PARTICLE.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/win/WinTest.h"

using namespace GAME;
using ZOT::ZENUM::KILLME;
using ZOT::ZENUM::NOTHING;

namespace {

// Screen bounds with y growing downward, so bottom - top is a height.
struct Box {
    float left, top, right, bottom;
};

// The area covered by everything drawn.
Box Span(const std::vector<ZOT::RecordedPrimitive>& drawn) {
    // Starts inverted so the first corner sets every side; if nothing was drawn the box stays
    // inverted and every width and height comes out negative.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& p : drawn) {
        // Only the first p.count corners of a primitive are read.
        for (int i = 0; i < p.count; ++i) {
            b.left = std::min(b.left, p.corners[static_cast<std::size_t>(i)].x);
            b.right = std::max(b.right, p.corners[static_cast<std::size_t>(i)].x);
            b.top = std::min(b.top, p.corners[static_cast<std::size_t>(i)].y);
            b.bottom = std::max(b.bottom, p.corners[static_cast<std::size_t>(i)].y);
        }
    }
    return b;
}

}  // namespace

// The growth is read off the drawn glyphs: the whole span of "+13" must scale while its centre
// stays on (300, 200).
TEST_F(WinTest, PlusTextGrowsToThreeTimesInPlaceOverItsSecondThenGoes) {
    PUZZLE_EXPENSE e(expenseFont, 1.0f, "+13", 300, 200);
    SetDt(0.25f);
    struct Step {
        int updates;
        float scale;  // 1 + 2 sin(phase)
    };
    // Updates add up: 0, 2 and 4 steps of 0.25 s are 0, 0.5 and 1.0 s, so the scales are 1, 1 +
    // 2·sin(π/4) ≈ 2.41 and 3.
    for (const Step s : {Step{0, 1.0f}, Step{2, 1 + 2 * std::sin(0.25f * 3.14159265f)}, Step{2, 3.0f}}) {
        for (int i = 0; i < s.updates; ++i) EXPECT_EQ(e.Update(), NOTHING);
        game.recorder().Clear();
        e.Render();
        const Box b = Span(Drawn());
        SCOPED_TRACE(s.scale);
        // Three glyphs of kGlyph each, so at the last step the width is 9·kGlyph.
        EXPECT_NEAR(b.right - b.left, 3 * kGlyph * s.scale, 1.0f);
        EXPECT_NEAR(b.bottom - b.top, kGlyph * s.scale, 1.0f);
        EXPECT_NEAR((b.left + b.right) / 2, 300, 1.0f) << "stays centred where it was made";
        EXPECT_NEAR((b.top + b.bottom) / 2, 200, 1.0f);
        EXPECT_TRUE(Drawn().front().smooth) << "scaled glyphs are filtered";
        EXPECT_EQ(expenseFont->GetSize(), 1.0f) << "the shared font is left at its natural size";
    }
    // A fifth update, 1.25 s in, ends the text.
    EXPECT_EQ(e.Update(), KILLME);
}

// From (300, 500) to (400, 1) in eight steps of 1/16 s, exactly half a second, so the last of them
// lands on the end point.
TEST_F(WinTest, BulletReachesTheTopInHalfASecondLeavingATrailAndDiesPastIt) {
    ZOT::PARTIC trail(Picture("spark.png", 8, 8).c_str(), ZOT::ZENUM::IMG_ALLINCLUDED, 100);
    ZSPRITE sphere(Picture("sphere.png", 16, 16).c_str());
    PARTICLE_BULLET bullet(&trail, &sphere, {300, 500}, {400, 1});
    SetDt(1.0f / 16);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bullet.Update(), NOTHING);
    EXPECT_FLOAT_EQ(bullet.pos.x, 400);
    EXPECT_FLOAT_EQ(bullet.pos.y, 1);
    // Each step of 0.0625 s is above 0.01 s, so all eight emit: 8 × 5 = 40 particles.
    EXPECT_EQ(trail.Sys.count, 8 * 5) << "five particles a step once 0.01 s has gathered";
    EXPECT_EQ(trail.Sys.first->x, 400);
    EXPECT_EQ(trail.Sys.first->y, 1);

    game.recorder().Clear();
    bullet.Render();
    // Render draws the bullet's one primitive, centred on its position.
    ASSERT_EQ(Drawn().size(), 1u);
    const Box b = Span(Drawn());
    EXPECT_FLOAT_EQ((b.left + b.right) / 2, 400);
    EXPECT_FLOAT_EQ((b.top + b.bottom) / 2, 1);

    // The ninth update carries y above the line but still returns NOTHING; only the tenth reports
    // KILLME.
    EXPECT_EQ(bullet.Update(), NOTHING) << "on the line, not yet past it";
    EXPECT_LT(bullet.pos.y, 1);
    EXPECT_EQ(bullet.Update(), KILLME);
}
