// The win dialog from the game's own data on a real display: a won game of 108
// pieces with three trophies over the dimmed table, the mouse resting on one of
// them. With ZOT_SHOT_DIR set the frame is saved there as win_dialog.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/MENU/TABLE_SPRITE.h"
#include "GAME/BOARD/ZDIALOGWIN.h"
#include "GAME/PackScope.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/support/DisplayGame.h"
#include "tests/gfx/TestPictures.h"

TEST(WinDialogOnDisplay, ThreeTrophiesOverTheDimmedTable) {
    testsupport::DisplayGame display;
    if (!display.Booted()) GTEST_SKIP() << "no display";
    const std::unique_ptr<ZSPRITE> table(GAME::NewTableSprite());

    auto* reg = new GAME::REG;
    reg->countPiece = 108;
    reg->score = 1734;
    reg->mo = 12;
    reg->s = 7;
    reg->rot = 1;
    reg->t[GAME::COLLECTOR] = 2;
    reg->t[GAME::ENDURANCE] = 2;
    reg->t[GAME::BICH] = 1;
    std::unique_ptr<GAME::ZDIALOGWIN> dialog;
    {
        GAME::PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
        dialog = std::make_unique<GAME::ZDIALOGWIN>(chSTBACK, "", comix, reg, 25, 10, 10, 50);
    }
    ASSERT_EQ(dialog->trofeiMassive.size(), 3u);
    // The mouse rests on the last trophy until its tooltip has faded in.
    const GAME::TROFEI& hovered = *dialog->trofeiMassive.back();
    INPUTNAME->EventMouseMove(static_cast<int>(hovered.pos.x), static_cast<int>(hovered.pos.y));
    Game->jtime.deltaTime = 0.1f;
    for (int step = 0; step < 4; ++step) EXPECT_EQ(dialog->Update(0, 0), 0);

    const auto draw = [&](bool withDialog) {
        return DrawFrame([&](ZOT::ZOTGFX&) { table->Render(0); },
                         [&](ZOT::ZOTGFX&) {
                             if (withDialog) dialog->Render(0);
                         });
    };
    const Screen bare = draw(false);
    const Screen shot = draw(true);
    ASSERT_EQ(shot.w, 1024);
    ASSERT_EQ(shot.h, 768);
    if (const char* dir = std::getenv("ZOT_SHOT_DIR"))
        WritePng(std::filesystem::path(dir) / "win_dialog.png", shot.w, shot.h, shot.pixels);

    // Outside the window the table is dimmed.
    for (const auto& [x, y] : {std::pair{10, 10}, std::pair{1010, 750}})
        EXPECT_LT(Lum(shot.At(x, y)) * 2, Lum(bare.At(x, y))) << x << "," << y;
    // The header is written in the font's colour above the win picture.
    const int headerY = static_cast<int>(dialog->bluePic->pos.y) - 35;
    int ink = 0;
    for (int y = headerY - 12; y <= headerY + 12; ++y)
        for (int x = 400; x < 624; ++x) ink += Lum(shot.At(x, y)) < Lum(C_FONT_MAIN_COLOR) + 60;
    EXPECT_GT(ink, 100);
}
