// The set-up panel from the game's own data on a real display, over the table,
// at 1024 x 768 and 1920 x 1080. With ZOT_SHOT_DIR set each frame is saved there
// as setup_<width>x<height>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/MENU/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "GAME/MENU/TABLE_SPRITE.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/DisplayGame.h"

TEST(SetupOnDisplay, PanelAlongTheBottomWithItsCaptions) {
    testsupport::DisplayGame display;
    if (!display.Booted()) GTEST_SKIP() << "no display";
    GAME::PUZZLE_IMG_HCANGE_SCREEN screen;
    // Half the pieces' range and a third of the distortion, turning allowed.
    INPUTNAME->EventMouseMove(static_cast<int>(screen.rotaccept->pos.x), static_cast<int>(screen.rotaccept->pos.y));
    INPUTNAME->EventMouseLkm(true);
    EXPECT_EQ(screen.Update(), -2);
    INPUTNAME->EventMouseLkm(false);
    INPUTNAME->Update(0);
    INPUTNAME->Update(0);
    screen.count->SetValue(50);
    screen.distort->SetValue(33);

    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Game->ChangeResolution(w, h, false);
        screen.Reset();
        const std::unique_ptr<ZSPRITE> table(GAME::NewTableSprite());
        const auto draw = [&](bool withPanel) {
            return DrawFrame([&](ZOT::ZOTGFX&) { table->Render(0); },
                             [&](ZOT::ZOTGFX&) {
                                 if (withPanel) screen.Render(33, 9 * 12);
                             });
        };
        const Screen bare = draw(false);
        const Screen shot = draw(true);
        ASSERT_EQ(shot.w, w);
        ASSERT_EQ(shot.h, h);
        if (const char* dir = std::getenv("ZOT_SHOT_DIR"))
            WritePng(std::filesystem::path(dir) / ("setup_" + std::to_string(w) + "x" + std::to_string(h) + ".png"),
                     shot.w, shot.h, shot.pixels);

        // The table above the panel is untouched; the panel covers the bottom.
        const int top = h - screen.GetWidth();
        EXPECT_EQ(shot.At(w / 2, top - 5), bare.At(w / 2, top - 5));
        EXPECT_NE(shot.At(w / 2, h - 5), bare.At(w / 2, h - 5));
        // The piece count is written in the font's colour above its slider.
        const int captionY = static_cast<int>(screen.count->posY - 1.5f * screen.count->height) + 12;
        int ink = 0;
        for (int y = captionY - 8; y <= captionY + 8; ++y)
            for (int x = static_cast<int>(screen.count->posX) + 20; x < static_cast<int>(screen.count->posX) + 220; ++x)
                ink += Lum(shot.At(x, y)) < Lum(C_FONT_MAIN_COLOR) + 60;
        EXPECT_GT(ink, 100);
    }
}
