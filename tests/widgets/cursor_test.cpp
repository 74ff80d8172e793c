// The cursor follows the mouse and, drawn last, blacks out the letterbox bars.
#include <gtest/gtest.h>

#include "gfx/HELPERS/ZMOUSEBASE.h"
#include "tests/gfx/HeadlessGame.h"
#include "tests/gfx/TestPictures.h"

using namespace ZOT;

// Render draws four bars and then the cursor. Each bar is the sprite texture under a white vertex
// colour, so the opaque black of the texel checked below is what shows.
TEST(CursorTest, BarsCoverTheLetterboxAndTheCursorSitsOnTheMouse) {
    struct Rect {
        float x1, y1, x2, y2;
    };
    struct Case {
        bool fullScreen;
        Rect bars[4];  // left, right, top, bottom in back-buffer pixels
    };
    // 1024 x 768 in a 1920 x 1080 desktop: scaled to 1440 x 1080, 240 each side.
    // Windowed there is no letterbox and every bar is empty.
    const Case cases[] = {
        {true, {{0, 0, 240, 1080}, {1680, 0, 1920, 1080}, {0, 0, 1920, 0}, {0, 1080, 1920, 1080}}},
        {false, {{0, 0, 0, 768}, {1024, 0, 1024, 768}, {0, 0, 1024, 0}, {0, 768, 1024, 768}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullScreen ? "full screen" : "windowed");
        // A new HeadlessGame is built for each case, since full screen is fixed when it is built.
        HeadlessGame game(1024, 768, c.fullScreen);
        ASSERT_TRUE(WritePng(game.dir() / "cursor.png", 32, 32, Solid(32, 32, 0xFFFFFFFFu)));
        ZMOUSEB mouse((game.dir() / "cursor.png").c_str());
        // With the hot spot at the upper left, the cursor's corner lands on the mouse: (500, 400),
        // and 500 + 32 = 532 on the right.
        mouse.CalculateHotSpot(ZENUM::UL);
        game.game->GetInput()->EventMouseMove(500, 400);
        // Plain movement makes Update return 0.
        EXPECT_EQ(mouse.Update(0, 0), 0);

        game.recorder().Clear();
        mouse.Render(0);
        const auto& drawn = game.recorder().Primitives();
        ASSERT_EQ(drawn.size(), 5u);
        // Corners 0 and 2 are read as each bar's upper-left and lower-right. An empty bar has zero
        // width or height, such as 0..0 across in windowed mode.
        for (int i = 0; i < 4; ++i) {
            const RecordedPrimitive& bar = drawn[static_cast<std::size_t>(i)];
            EXPECT_EQ(bar.texture, mouse.spr->GetTexture());
            EXPECT_EQ(bar.colour, 0xFFFFFFFFu);
            EXPECT_EQ(bar.corners[0].x, c.bars[i].x1) << "bar " << i;
            EXPECT_EQ(bar.corners[0].y, c.bars[i].y1) << "bar " << i;
            EXPECT_EQ(bar.corners[2].x, c.bars[i].x2) << "bar " << i;
            EXPECT_EQ(bar.corners[2].y, c.bars[i].y2) << "bar " << i;
        }
        EXPECT_EQ(game.zot().TextureLock(mouse.spr->GetTexture())[3], 0xFF000000u) << "opaque black";
        game.zot().TextureUnlock(mouse.spr->GetTexture());

        const RecordedPrimitive& cursor = drawn[4];
        EXPECT_EQ(cursor.texture, mouse.GetTexture());
        EXPECT_EQ(cursor.corners[0].x, 500);
        EXPECT_EQ(cursor.corners[0].y, 400);
        EXPECT_EQ(cursor.corners[2].x, 532);
    }
}
