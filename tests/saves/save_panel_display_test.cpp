// The saves tab with several saves on the book, one of them damaged, on a real
// display at the smallest and a large screen. With ZOT_SHOT_DIR set each frame
// is saved there as saves_<width>x<height>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/MENU/PUZZLE_BOOK.h"
#include "GAME/MENU/PUZZLE_SAVEPANEL.h"
#include "GAME/MENU/TABLE_SPRITE.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/DisplayGame.h"

namespace {

// Seven saves of different pictures, sizes and progress, and a damaged one.
void WriteSaves(const std::filesystem::path& dir) {
    static const char* const kNames[] = {"lake", "meadow", "forest", "aurora", "canyon", "autumn", "island"};
    for (int i = 0; i < 7; ++i) {
        const std::string name = std::string("landscape_") + kNames[i];
        std::ofstream(dir / (std::to_string(i + 1) + ".pzl"))
            << "<?xml version=\"1.0\"?>\n<Save ImgAdr=\"" << name << ".png\" ImgSmAdr=\"" << name
            << "_pre.png\" ImgPkAdr=\"" << C_NAME_PACK_IMAGE_SMAL << "\" Min=\"" << 3 + 2 * i << "\" rt=\""
            << (i % 2 != 0 ? "true" : "false") << "\" regCg=\"" << i * i * 5 << "\"/>\n";
    }
    std::ofstream(dir / "8.pzl") << "<Save ImgAdr=";
}

}  // namespace

TEST(SavesOnDisplay, ThumbnailsWithTheirProgressOnTheBook) {
    testsupport::DisplayGame display;
    if (!display.Booted()) GTEST_SKIP() << "no display";
    // The player's folder inside the private game folder, which is current.
    const std::filesystem::path dir = std::filesystem::current_path() / "player";
    std::filesystem::create_directory(dir);
    WriteSaves(dir);
    PUZZLE_SAVEPANEL panel;
    ASSERT_EQ(panel.Fill((dir.string() + "/").c_str()), 8);
    panel.numpushed = 2;
    GAME::PUZZLE_BOOK book;
    book.SetCategoryCount(5);
    book.Saves(true);
    const std::unique_ptr<ZSPRITE> table(GAME::NewTableSprite());
    for (const ZST::iPOINT screen : {ZST::iPOINT(1024, 768), ZST::iPOINT(1920, 1080)}) {
        SCOPED_TRACE(screen.x);
        display.SetScreen(screen.x, screen.y);
        GAME::TileOver(table.get(), screen.x, screen.y, *Game->MS);
        book.Reset(screen.x, screen.y);
        book.DropButton(GAME::PUZZLE_BOOK::kSavesTab);
        panel.SetPos(screen.x, screen.y);
        const auto draw = [&](bool withPanel) {
            return DrawFrame([](ZOT::ZOTGFX&) {},
                             [&](ZOT::ZOTGFX&) {
                                 table->Render(0);
                                 book.Render();
                                 if (withPanel) panel.Render();
                                 book.RenderActiveButtons();
                             });
        };
        const Screen bare = draw(false);
        const Screen shot = draw(true);
        ASSERT_EQ(shot.w, screen.x);
        if (const char* out = std::getenv("ZOT_SHOT_DIR"))
            WritePng(std::filesystem::path(out) /
                         ("saves_" + std::to_string(screen.x) + "x" + std::to_string(screen.y) + ".png"),
                     shot.w, shot.h, shot.pixels);
        // Every thumbnail and its percentage box left of its count stand
        // on the pages.
        for (const auto& frame : panel.vFrameList) {
            const int x = static_cast<int>(frame->pos.x), y = static_cast<int>(frame->pos.y);
            EXPECT_NE(shot.At(x, y), bare.At(x, y));
            if (frame->info._percent < 0) continue;
            const float bw = frame->data.v[3].x * frame->size.x, bh = frame->data.v[1].y * frame->size.y;
            const int bx =
                static_cast<int>(frame->pos.x + bw / 2) + 10 - frame->info.width - 4 - frame->info.widthPercent / 2;
            const int by = static_cast<int>(frame->pos.y + bh / 2) + 48 - frame->info.height / 2;
            EXPECT_NE(shot.At(bx, by), bare.At(bx, by));
        }
    }
}
