// Where logical pixels land in the back buffer: the letterbox numbers, the default
// camera and the world compositions, computed from the renderer's own matrices.
#include <gtest/gtest.h>

#include <cmath>

#include "gfx/ZOTGL/Transforms.h"
#include "tests/gfx/HeadlessGame.h"

using namespace ZOT;

namespace {

// Back-buffer pixel (origin top left) of logical point (x, y) at depth z.
glm::vec2 Pixel(const ZOTGFX& zot, float x, float y, float z = 0) {
    // The product runs world, then view, then projection, so the point passes through all three of
    // the renderer's matrices at once.
    const glm::mat4 all = xform::Multiply(xform::Multiply(zot.mWorld, zot.mView), zot.mProjection);
    const glm::vec4 c = xform::Transform(glm::vec4(x, y, z, 1), all);
    // After the divide by w, x from -1 to 1 spans 0 to backWidth, and y is flipped because clip
    // space points up while pixel rows count down: c.y / c.w = 1 gives row 0.
    return {(c.x / c.w + 1) / 2 * zot.backWidth, (1 - c.y / c.w) / 2 * zot.backHeight};
}

}  // namespace

TEST(ScreenAdaptation, LetterboxFitsTheLogicalScreenAndCentresIt) {
    struct Case {
        ZST::iPOINT desktop, logical;
        bool fullScreen;
        float scale;
        int widthNew, heightNew, shiftWidth, shiftHeight;
    };
    // The fit is the smaller ratio: 1920/1024 = 1.875 against 1080/768 = 1.40625, so 1024 x 768
    // becomes 1440 x 1080 with (1920 - 1440) / 2 = 240 at each side; 1600/1920 beats 1200/1080,
    // giving 1600 x 900 with 150 above and below; windowed, nothing is scaled.
    const Case cases[] = {
        {{1920, 1080}, {1024, 768}, true, 1.40625f, 1440, 1080, 240, 0},
        {{1600, 1200}, {1920, 1080}, true, 1600.0f / 1920.0f, 1600, 900, 0, 150},
        {{1920, 1080}, {1024, 768}, false, 1.0f, 1024, 768, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.logical.x << "x" << c.logical.y << " in " << c.desktop.x << "x"
                                        << c.desktop.y);
        HeadlessGame g(c.logical.x, c.logical.y, c.fullScreen, c.desktop);
        ZOTGFX& zot = g.zot();
        EXPECT_FLOAT_EQ(zot.percentCompressionX, c.scale);
        EXPECT_FLOAT_EQ(zot.percentCompressionY, c.scale);
        EXPECT_EQ(zot.widthNew, c.widthNew);
        EXPECT_EQ(zot.heightNew, c.heightNew);
        EXPECT_EQ(zot.shiftWidth, c.shiftWidth);
        EXPECT_EQ(zot.shiftHeight, c.shiftHeight);
        EXPECT_EQ(zot.GetBackWidth(), c.logical.x);
        EXPECT_EQ(zot.GetBackHeight(), c.logical.y);

        // The camera shows one pixel more than the back buffer in each direction.
        const float fx = zot.backWidth / (zot.backWidth + 1.0f), fy = zot.backHeight / (zot.backHeight + 1.0f);
        const glm::vec2 origin = Pixel(zot, 0, 0);
        // With 1024 logical pixels fx is 1024/1025, so a shift of 240 is expected at about 239.77.
        EXPECT_NEAR(origin.x, c.shiftWidth * fx, 0.01);
        EXPECT_NEAR(origin.y, c.shiftHeight * fy, 0.01);
        const glm::vec2 corner = Pixel(zot, static_cast<float>(c.logical.x), static_cast<float>(c.logical.y));
        EXPECT_NEAR(corner.x, (c.shiftWidth + c.widthNew) * fx, 0.05);
        EXPECT_NEAR(corner.y, (c.shiftHeight + c.heightNew) * fy, 0.05);
    }
}

TEST(ScreenAdaptation, DepthScalesAboutTheScreenCentre) {
    HeadlessGame g(1024, 768, false);
    ZOTGFX& zot = g.zot();
    // Camera distance for a vertical view of pi/4 over 769 rows (768 and the extra one): 384.5 /
    // tan(pi/8), about 928.3.
    const float Z = (769 / 2.0f) / std::tan(3.14159265f / 8);
    const glm::vec2 centre = Pixel(zot, 512.5f, 384.5f, 1);
    const glm::vec2 flat = Pixel(zot, 0, 0, 0), deep = Pixel(zot, 0, 0, 1);
    // Depth 1 sits nearer the camera, so its offset from the centre grows by Z / (Z - 1), about
    // 1.00108.
    EXPECT_NEAR((centre.x - deep.x) / (centre.x - flat.x), Z / (Z - 1), 1e-4);
    EXPECT_NEAR(Z / (Z - 1), 1.001, 0.0005);
}

TEST(ScreenAdaptation, WorldRotationTurnsTheScreenClockwiseAboutAPoint) {
    HeadlessGame g(1024, 768, false);
    ZOTGFX& zot = g.zot();
    zot.SetWorldRotation(3.14159265f / 2, 512, 384, false);
    // The lambda runs only after turned is taken, since declarators initialise in order, so
    // resetting the view cannot change it; 100 right of the pivot must land where 100 below it
    // lands unturned, a clockwise quarter turn with y pointing down.
    const glm::vec2 turned = Pixel(zot, 612, 384), expected = [&] {
        zot.SetDefaultView();
        return Pixel(zot, 512, 484);
    }();
    EXPECT_NEAR(turned.x, expected.x, 0.01);
    EXPECT_NEAR(turned.y, expected.y, 0.01);
}

TEST(ScreenAdaptation, TwoDimensionalViewIsHalfAPixelUpAndLeft) {
    HeadlessGame g(1024, 768, false);
    ZOTGFX& zot = g.zot();
    zot.Set2DView();
    const glm::vec2 p = Pixel(zot, 100, 200);
    EXPECT_NEAR(p.x, 99.5, 1e-3);
    EXPECT_NEAR(p.y, 199.5, 1e-3);
}

TEST(ScreenAdaptation, ScaledScreenIsAlwaysSampledSmoothly) {
    const ZOT4 q{{{0, 0, 0, 0}, {0, 10, 0, 1}, {10, 10, 1, 1}, {10, 0, 1, 0}}, 0, ZENUM::BLEND_NORMAL, 0, 0xFFFFFFFFu};
    const struct {
        bool letterboxed;
        bool smoothWhenOff;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        HeadlessGame g(1600, 1000, c.letterboxed);
        // Clearing leaves only the two quads drawn below in the record, so their count and order
        // are known.
        g.recorder().Clear();
        g.zot().SetAnisotropic(false);
        g.zot().RenderZOT4(&q);
        g.zot().SetAnisotropic(true);
        g.zot().RenderZOT4(&q);
        const auto& p = g.recorder().Primitives();
        ASSERT_EQ(p.size(), 2u);
        // Letterboxed, the first quad is smooth even with anisotropic filtering off; windowed, it
        // follows the setting.
        EXPECT_EQ(p[0].smooth, c.smoothWhenOff);
        EXPECT_TRUE(p[1].smooth);
    }
}
