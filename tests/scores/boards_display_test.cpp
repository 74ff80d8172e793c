// The score board with more results than fit and the leader board with more
// players than fit, from the game's own data on a real display at the smallest
// and a large screen size: each draws nothing outside its window but the
// dimming and the OK button on its lower edge. With ZOT_SHOT_DIR set each frame is saved there
// (scores_1024x768.png, liders_1920x1080.png, ...).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PLAYERS/LIDER_BOARD.h"
#include "GAME/PLAYERS/SCORE_BOARD.h"
#include "GAME/MENU/TABLE_SPRITE.h"
#include "GAME/PackScope.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/DisplayGame.h"

namespace {

// Whether (x, y) lies in the box of `size` centred on `s`.
bool Inside(const ZSPRITE& s, ZST::iPOINT size, int x, int y) {
    const int x0 = static_cast<int>(s.pos.x) - size.x / 2, y0 = static_cast<int>(s.pos.y) - size.y / 2;
    return x >= x0 && y >= y0 && x < x0 + size.x && y < y0 + size.y;
}

// Pixels outside the board's window and OK button that differ from the dimmed
// table alone; the frame is saved as `name`.
int DrawnOutside(const GAME::SCROLL_BOARD& board, const std::function<void()>& render, const std::string& name) {
    const std::unique_ptr<ZSPRITE> table(GAME::NewTableSprite());
    const auto frame = [&](const std::function<void()>& post) {
        return DrawFrame([&](ZOT::ZOTGFX&) { table->Render(0); }, [&](ZOT::ZOTGFX&) { post(); });
    };
    const Screen shot = frame(render);
    const Screen dimmed = frame([] { blackTranslucent->Render(0); });
    if (const char* dir = std::getenv("ZOT_SHOT_DIR"))
        WritePng(std::filesystem::path(dir) / (name + "_" + std::to_string(shot.w) + "x" + std::to_string(shot.h) + ".png"),
                 shot.w, shot.h, shot.pixels);
    int outside = 0;
    for (int y = 0; y < shot.h; ++y)
        for (int x = 0; x < shot.w; ++x)
            if (!Inside(board, board.texture_size, x, y) && !Inside(*board.buttonOk, board.buttonOk->wh, x, y)) outside += shot.At(x, y) != dimmed.At(x, y);
    return outside;
}

}  // namespace

TEST(BoardsOnDisplay, BothBoardsStayInsideTheirWindowsAtBothScreenSizes) {
    testsupport::DisplayGame display;
    if (!display.Booted()) GTEST_SKIP() << "no display";
    const char* faces[] = {"landscape_lake_pre.png", "landscape_meadow_pre.png", "landscape_forest_pre.png",
                           "landscape_aurora_pre.png"};
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        display.SetScreen(w, h);
        INPUTNAME->EventMouseMove(5, 5);  // far from every button

        std::unique_ptr<GAME::SCORE_BOARD> scores;
        std::unique_ptr<GAME::LIDER_BOARD> liders;
        {
            GAME::PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
            scores = std::make_unique<GAME::SCORE_BOARD>(comix);
            liders = std::make_unique<GAME::LIDER_BOARD>(comix);
        }
        std::vector<GAME::PROGRESS_ITEM> results;
        for (int i = 0; i < 4; ++i) results.push_back({faces[i], 1500 - 250 * i, 48 + 60 * i, i % 2 == 1, 3725.5f / (i + 1)});
        scores->AddProgress(results);
        const char* names[] = {"Маша", "Пётр Великий", "Ваня", "Константин", "Оля", "Игрок"};
        for (int i = 0; i < 6; ++i) liders->AddLider({names[i], 1000 * i + 7});
        EXPECT_EQ(scores->Update(0, 0), 0);
        EXPECT_EQ(liders->Update(0, 0), 0);

        EXPECT_EQ(DrawnOutside(*scores, [&] { scores->Render(0); }, "scores"), 0);
        EXPECT_EQ(DrawnOutside(*liders, [&] { liders->Render(0); }, "liders"), 0);
    }
}
