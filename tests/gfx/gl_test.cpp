// The OpenGL backend drawing for real: letterbox bars, blend equations, texture
// pixels, filtering, wrap addressing, point sprites, multisampling, screenshots.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <utility>

#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gfx/GlGame.h"

using namespace ZOT;

namespace {

// Channels of a packed 0xAARRGGBB colour.
int R(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
int G(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int B(std::uint32_t c) { return static_cast<int>(c & 0xFF); }

// The pixel's colour within 3 of (r, g, b) on every channel.
testing::AssertionResult Rgb(std::uint32_t c, int r, int g, int b) {
    // The slack of 3 absorbs rounding in blending and framebuffer conversion, e.g. an expected 128
    // read back as 127.
    if (std::abs(R(c) - r) <= 3 && std::abs(G(c) - g) <= 3 && std::abs(B(c) - b) <= 3)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << R(c) << ", " << G(c) << ", " << B(c) << ") is not (" << r
                                       << ", " << g << ", " << b << ")";
}

// An untextured (white) rectangle in one colour.
ZOT4 Rect(float x0, float y0, float x1, float y1, ZOTCOLOR col, ZENUM::BLEND_MODE blend, ZOTTEX tex = 0) {
    // Corners go top-left, bottom-left, bottom-right, top-right, with texture coordinates spanning
    // the whole texture from (0, 0) to (1, 1).
    return {{{x0, y0, 0, 0}, {x0, y1, 0, 1}, {x1, y1, 1, 1}, {x1, y0, 1, 0}}, tex, blend, 0, col};
}

// A w x h texture holding `pixels`, row after row, written through a lock as the
// game writes its pictures.
ZOTTEX Texture(ZOTGFX& zot, int w, int h, std::initializer_list<DWORD> pixels) {
    const ZOTTEX t = zot.TextureCreate(w, h);
    // std::copy does not check the length, so pixels must hold at least w * h values. Unlock is
    // what makes the written pixels reach the drawn texture.
    std::copy(pixels.begin(), pixels.end(), zot.TextureLock(t));
    zot.TextureUnlock(t);
    return t;
}

// DrawFrame takes two passes: the first draws off screen, the second draws afterwards on the back
// buffer. Nothing leaves a pass empty.
void Nothing(ZOTGFX&) {}

class GlTest : public ::testing::Test {
protected:
    void SetUp() override {
        zot = BootPixelTestGl();
        // Skipping from SetUp skips the test body too, so game is only fetched once a backend
        // exists.
        if (!zot) GTEST_SKIP() << "no display";
        game = GetGame();
    }
    ST_GAME* game = nullptr;
    ZOTGFX* zot = nullptr;
};

}  // namespace

TEST_F(GlTest, LetterboxLeavesBarsOfTheClearColour) {
    game->ChangeResolution(1024, 768, true);
    const ZOT4 white = Rect(0, 0, 1024, 768, 0xFFFFFFFFu, ZENUM::BLEND_NORMAL);
    const Screen s = DrawFrame([&](ZOTGFX& z) { z.RenderZOT4(&white); }, Nothing);
    ASSERT_EQ(s.w, zot->backWidth);
    ASSERT_EQ(s.h, zot->backHeight);
    if (s.w == 1920 && s.h == 1080) {
        // A 4:3 picture scaled to a height of 1080 is 1440 wide, leaving bars of (1920 - 1440) / 2
        // = 240 on each side.
        EXPECT_EQ(zot->shiftWidth, 240);
        EXPECT_EQ(zot->widthNew, 1440);
    }
    // The white run along the middle row and down the middle column. Each pass's
    // camera shows one pixel more than the target, so the far edges give up at
    // most a pixel each.
    const auto run = [](int n, auto white) {
        int first = -1, last = -1;
        for (int i = 0; i < n; ++i)
            if (white(i)) {
                if (first < 0) first = i;
                last = i;
            }
        return std::pair{first, last};
    };
    const auto isWhite = [](std::uint32_t c) { return R(c) > 250 && G(c) > 250 && B(c) > 250; };
    const auto isBlack = [](std::uint32_t c) { return R(c) < 5 && G(c) < 5 && B(c) < 5; };
    const auto [left, right] = run(s.w, [&](int x) { return isWhite(s.At(x, s.h / 2)); });
    const auto [top, bottom] = run(s.h, [&](int y) { return isWhite(s.At(s.w / 2, y)); });
    EXPECT_EQ(left, zot->shiftWidth);
    EXPECT_NEAR(right, zot->shiftWidth + zot->widthNew - 1, 2);
    EXPECT_EQ(top, zot->shiftHeight);
    EXPECT_NEAR(bottom, zot->shiftHeight + zot->heightNew - 1, 2);
    // Every column of the middle row must be white inside the run and black outside it. Outside
    // columns must also be black on the top row, so the bars reach the top.
    for (int x = 0; x < s.w; ++x) {
        const bool inside = x >= left && x <= right;
        ASSERT_TRUE(inside ? isWhite(s.At(x, s.h / 2)) : isBlack(s.At(x, s.h / 2))) << "column " << x;
        if (!inside) {
            ASSERT_TRUE(isBlack(s.At(x, 0))) << "bars reach the top, column " << x;
        }
    }
}

TEST_F(GlTest, BlendModesFollowTheirEquations) {
    zot->ClColor = 0xFF808080u;
    struct Case {
        ZENUM::BLEND_MODE mode;
        int r, g, b;
    };
    // Half-transparent red (alpha 128) over grey 128.
    const Case cases[] = {
        {ZENUM::BLEND_NORMAL, 192, 64, 64},     // src * a + dst * (1 - a)
        {ZENUM::BLEND_MYLTIPLY, 255, 128, 128}, // src * a + dst
        {ZENUM::BLEND_SHADOW, 255, 255, 255},   // (texture + vertex) * a + dst
        {ZENUM::BLEND_DEBUG, 255, 0, 0},        // no blending
    };
    for (const Case& c : cases) {
        const ZOT4 red = Rect(100, 100, 200, 200, 0x80FF0000u, c.mode);
        const Screen s = DrawFrame(Nothing, [&](ZOTGFX& z) { z.RenderZOT4(&red); });
        EXPECT_TRUE(Rgb(s.At(150, 150), c.r, c.g, c.b)) << "mode " << c.mode;
    }
}

TEST_F(GlTest, HalfTransparentRedOverWhiteInBothPasses) {
    zot->ClColor = 0xFFFFFFFFu;
    const ZOT4 red = Rect(100, 100, 200, 200, 0x80FF0000u, ZENUM::BLEND_NORMAL);
    const Screen post = DrawFrame(Nothing, [&](ZOTGFX& z) { z.RenderZOT4(&red); });
    // Red 255 * 0.5 + 255 * 0.5 = 255, green and blue 0 + 255 * 0.5 ≈ 127.
    EXPECT_TRUE(Rgb(post.At(150, 150), 255, 127, 127));
    // Off screen the alpha is blended too (0.5 * 0.5 + 1 * 0.5 = 0.75), and the
    // copy onto the white back buffer blends with that alpha.
    const Screen off = DrawFrame([&](ZOTGFX& z) { z.RenderZOT4(&red); }, Nothing);
    EXPECT_TRUE(Rgb(off.At(150, 150), 255, 159, 159));
    // Away from the quad the picture stays white.
    EXPECT_TRUE(Rgb(off.At(50, 50), 255, 255, 255));
}

TEST_F(GlTest, ALockedAndWrittenTextureShowsItsPixels) {
    // The texels are given row by row, so on the 200 x 200 quad each one covers a 100 x 100
    // square: red top left, green top right, blue bottom left, yellow bottom right. Each check
    // samples the middle of one square.
    const ZOTTEX t = Texture(*zot, 2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u});
    const ZOT4 q = Rect(0, 0, 200, 200, 0xFFFFFFFFu, ZENUM::BLEND_NORMAL, t);
    Screen s = DrawFrame([&](ZOTGFX& z) { z.RenderZOT4(&q); }, Nothing);
    EXPECT_TRUE(Rgb(s.At(50, 50), 255, 0, 0));
    EXPECT_TRUE(Rgb(s.At(150, 50), 0, 255, 0));
    EXPECT_TRUE(Rgb(s.At(50, 150), 0, 0, 255));
    EXPECT_TRUE(Rgb(s.At(150, 150), 255, 255, 0));

    // Written again after it was drawn: the next frame shows the change.
    zot->TextureLock(t)[0] = 0xFFFFFFFFu;
    zot->TextureUnlock(t);
    s = DrawFrame([&](ZOTGFX& z) { z.RenderZOT4(&q); }, Nothing);
    EXPECT_TRUE(Rgb(s.At(50, 50), 255, 255, 255));
    EXPECT_TRUE(Rgb(s.At(150, 150), 255, 255, 0));

    // Changed between two draws of the same frame: each draw shows the pixels it
    // was given.
    const ZOT4 right = Rect(300, 0, 500, 200, 0xFFFFFFFFu, ZENUM::BLEND_NORMAL, t);
    // The first draw must keep the white texel while the second shows black, so each draw has to
    // use the texture as it was when it was issued, not as it is at the end of the frame.
    s = DrawFrame(
        [&](ZOTGFX& z) {
            z.RenderZOT4(&q);
            z.TextureLock(t)[0] = 0xFF000000u;
            z.TextureUnlock(t);
            z.RenderZOT4(&right);
        },
        Nothing);
    EXPECT_TRUE(Rgb(s.At(50, 50), 255, 255, 255));
    EXPECT_TRUE(Rgb(s.At(350, 50), 0, 0, 0));
    zot->TextureFree(t);
}

TEST_F(GlTest, NearestSamplingKeepsTexelsSmoothSamplingBlendsThem) {
    const ZOTTEX t = Texture(*zot, 2, 1, {0xFF000000u, 0xFFFFFFFFu});
    const ZOT4 q = Rect(0, 0, 200, 50, 0xFFFFFFFFu, ZENUM::BLEND_NORMAL, t);
    const Screen sharp = DrawFrame(Nothing, [&](ZOTGFX& z) { z.RenderZOT4(&q); });
    // With nearest sampling the two texels meet at x = 100, so 98 is still black and 101 already
    // white.
    EXPECT_TRUE(Rgb(sharp.At(98, 25), 0, 0, 0));
    EXPECT_TRUE(Rgb(sharp.At(101, 25), 255, 255, 255));
    zot->SetAnisotropic(true);
    const Screen smooth = DrawFrame(Nothing, [&](ZOTGFX& z) { z.RenderZOT4(&q); });
    // After SetAnisotropic(true), the pixel on the boundary must be a blend, with red strictly
    // between 60 and 200.
    EXPECT_GT(R(smooth.At(100, 25)), 60);
    EXPECT_LT(R(smooth.At(100, 25)), 200);
    zot->TextureFree(t);
}

TEST_F(GlTest, SmoothPictureEdgesDoNotBleedFromTheOppositeEdge) {
    // Transparent at the top, opaque red at the bottom: a picture standing on its
    // bottom edge, like the menu's corner decorations.
    const ZOTTEX t = Texture(*zot, 1, 2, {0x00000000u, 0xFFFF0000u});
    const ZOT4 paper = Rect(0, 0, 100, 100, 0xFFFFFFFFu, ZENUM::BLEND_NORMAL);
    const ZOT4 picture = Rect(0, 0, 100, 100, 0xFFFFFFFFu, ZENUM::BLEND_NORMAL, t);
    zot->SetAnisotropic(true);
    const Screen shot = DrawFrame(Nothing, [&](ZOTGFX& z) {
        z.RenderZOT4(&paper);
        z.RenderZOT4(&picture);
    });
    // Near the top the transparent texel has to leave the white paper showing. Red there would
    // mean the bottom row had been sampled across the edge.
    EXPECT_TRUE(Rgb(shot.At(50, 1), 255, 255, 255)) << "the top edge shows no red from the bottom row";
    EXPECT_TRUE(Rgb(shot.At(50, 98), 255, 0, 0));
    zot->TextureFree(t);
}

TEST_F(GlTest, TiledSpriteRepeatsItsPicture) {
    const ZOTTEX t = Texture(*zot, 2, 1, {0xFFFF0000u, 0xFF0000FFu});
    ZSPRITE s(t);
    s.SetSizePix(8, 1);
    s.StreckenTexelz();
    s.size = ZST::fPOINT(50, 50);
    s.CalculateHotSpot(ZENUM::UL);
    const Screen shot = DrawFrame(Nothing, [&](ZOTGFX&) { s.Render(0); });
    // The expectations ask for eight 50-pixel cells across 400 pixels, alternating red and blue,
    // so the two-texel picture repeats four times.
    for (int i = 0; i < 8; ++i) {
        if (i % 2 == 0)
            EXPECT_TRUE(Rgb(shot.At(25 + 50 * i, 25), 255, 0, 0)) << i;
        else
            EXPECT_TRUE(Rgb(shot.At(25 + 50 * i, 25), 0, 0, 255)) << i;
    }
}

TEST_F(GlTest, ParticlesAreTexturedPointSpritesScaledByDistance) {
    // Top row red, bottom row green.
    const ZOTTEX t = Texture(*zot, 2, 2, {0xFFFF0000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF00FF00u});
    ZOTPARTIC one{};
    one.alive = true;
    one.x = 320, one.y = 240;
    one.curcol = 0xFFFFFFFFu;
    ZOTPARTICSYS sys{};
    sys.size = 1;
    sys.height = 48;
    sys.tex = t;
    sys.first = &one;
    sys.blend = ZENUM::BLEND_PART_NORMAL;
    for (bool offscreen : {false, true}) {
        const auto draw = [&](ZOTGFX& z) { z.RenderZPARTIC(&sys); };
        // The same particle is checked in both passes, because each pass must give the same size
        // and texture.
        const Screen s = offscreen ? DrawFrame(draw, Nothing) : DrawFrame(Nothing, draw);
        int covered = 0;
        // Row 230 lies 10 pixels above the particle's centre, in its red half. The count is the
        // particle's width on screen.
        for (int x = 0; x < s.w; ++x) covered += R(s.At(x, 230)) > 128;
        // 48 * 480 lines / eye distance (481 / 2 / tan(pi / 8)) is about 39.7.
        EXPECT_NEAR(covered, 40, 2) << (offscreen ? "off screen" : "back buffer");
        EXPECT_TRUE(Rgb(s.At(320, 230), 255, 0, 0));
        EXPECT_TRUE(Rgb(s.At(320, 250), 0, 255, 0));
    }
    zot->TextureFree(t);
}

TEST_F(GlTest, FourSamplesSmoothEdgesOnceTheModeIsRebuilt) {
    const auto edgeShades = [&] {
        const ZOT4 q = Rect(0, 0, 200, 200, 0xFFFFFFFFu, ZENUM::BLEND_NORMAL);
        const Screen s = DrawFrame([&](ZOTGFX& z) { z.RenderZOT4(&q, 320, 240, 1, 1, 0.3f, 100, 100); }, Nothing);
        // Counts pixels along row 240 whose red is strictly between 20 and 235, i.e. partly
        // covered edge pixels. Without multisampling there must be none.
        int shades = 0;
        for (int x = 150; x < 500; ++x) {
            const int r = R(s.At(x, 240));
            shades += r > 20 && r < 235;
        }
        return shades;
    };
    EXPECT_EQ(edgeShades(), 0);
    zot->SetQuality(1);
    // SetQuality alone changes nothing until the mode is rebuilt. Changing the width to 641 forces
    // that rebuild, and switching back to quality 0 and 640 restores hard edges, as the last check
    // confirms.
    game->ChangeResolution(641, 480, false);
    const int shades = edgeShades();
    zot->SetQuality(0);
    game->ChangeResolution(640, 480, false);
    EXPECT_GE(shades, 2);
    EXPECT_EQ(edgeShades(), 0);
}

TEST_F(GlTest, QuadsSharingTextureBlendAndTransformShareADrawCall) {
    const ZOTTEX a = zot->TextureCreate(4, 4), b = zot->TextureCreate(4, 4);
    std::vector<ZOT4> quads;
    for (int i = 0; i < 100; ++i)
        quads.push_back(Rect(i * 5.0f, 0, i * 5.0f + 4, 4, 0xFFFFFFFFu, ZENUM::BLEND_NORMAL, a));
    const ZOT4 other = Rect(0, 10, 4, 14, 0xFFFFFFFFu, ZENUM::BLEND_NORMAL, b);
    DrawFrame(
        [&](ZOTGFX& z) {
            // Each quad is drawn at its own x through the extra arguments, yet all hundred share
            // texture a, blend and transform, so they batch into one call.
            for (const ZOT4& q : quads) z.RenderZOT4(&q, q.v[0].x, 0, 1, 1, 0, 0, 0);
            z.RenderZOT4(&other);
            z.RenderZOT4(&quads[0]);
        },
        Nothing);
    // Off screen: a's hundred, b, a again; then the copy onto the back buffer.
    EXPECT_EQ(zot->Device()->DrawCalls(), 4);
    zot->TextureFree(a);
    zot->TextureFree(b);
}

TEST_F(GlTest, ScreenshotSavesThePictureOnScreenAsBmp) {
    // The directory name includes the process id, so concurrent runs do not share a screenshot.
    const auto dir = std::filesystem::temp_directory_path() / ("zot-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto cwd = std::filesystem::current_path();
    // The shot is read back from dir as screenshot.bmp, so the working directory is switched there
    // for the capture and restored before reading.
    std::filesystem::current_path(dir);
    const ZOT4 q = Rect(10, 20, 110, 120, 0xFF3366CCu, ZENUM::BLEND_NORMAL);
    DrawFrame(Nothing, [&](ZOTGFX& z) { z.RenderZOT4(&q); });
    // 0 is the success result.
    EXPECT_EQ(zot->GetScreenShot(), 0);
    std::filesystem::current_path(cwd);

    SDL_Surface* bmp = SDL_LoadBMP((dir / "screenshot.bmp").c_str());
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bmp->w, 640);
    EXPECT_EQ(bmp->h, 480);
    // Converted to ARGB8888 so that R, G and B and the alpha shift read the pixels as packed
    // 32-bit values.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(bmp, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto at = [&](int x, int y) {
        // pitch is in bytes, so dividing by 4 gives the row stride in 32-bit pixels.
        return static_cast<const std::uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x];
    };
    EXPECT_TRUE(Rgb(at(60, 70), 0x33, 0x66, 0xCC));
    EXPECT_TRUE(Rgb(at(200, 200), 0, 0, 0));
    // The cleared background is saved fully opaque.
    EXPECT_EQ(at(200, 200) >> 24, 0xFFu);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(bmp);
    std::filesystem::remove_all(dir);
}
