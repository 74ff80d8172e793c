// A puzzle from the game's own pictures cut into 300 pieces on a real display:
// the pieces fly in and settle on the table. The frame can be saved for a look
// (a PNG at the path in ZOT_BOARD_LOOK).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/DisplayGame.h"

TEST(BoardOnDisplay, ThreeHundredPiecesSettleOnTheTableWithShadows) {
    testsupport::DisplayGame display;
    if (!display.Booted()) GTEST_SKIP() << "no display";

    auto board = std::make_unique<GAME::PUZZLE_PIECES_SYSTEM>();
    {
        GAME::PackScope pack(C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE);
        board->Init("landscape_lake.png", 15, static_cast<int>(1024 * 0.7), nullptr, false, 1.0f, 0);
    }
    board->state = 3;
    board->SetColored(static_cast<ZOT::ZENUM::COLORS>(C_COLOR_BACKGROUND_2));
    board->Update(0, 0);
    ASSERT_EQ(board->state, 4);
    EXPECT_EQ(board->regularList.size(), 300u);

    Game->jtime.deltaTime = 1.0f / 60;
    for (int frame = 0; frame < 150; ++frame) board->Update(0, 0);
    const auto draw = [&](auto&& what) { return DrawFrame([&](ZOT::ZOTGFX&) { what(); }, [](ZOT::ZOTGFX&) {}); };
    const Screen table = draw([&] { board->Colored->Render(0); });
    const Screen shot = draw([&] { board->Render(0); });
    ASSERT_EQ(shot.w, 1024);
    ASSERT_EQ(shot.h, 768);
    if (const char* path = std::getenv("ZOT_BOARD_LOOK")) WritePng(path, shot.w, shot.h, shot.pixels);

    // The pieces cover much of the table.
    int covered = 0;
    for (std::size_t i = 0; i < shot.pixels.size(); ++i)
        covered += (shot.pixels[i] & 0xFFFFFF) != (table.pixels[i] & 0xFFFFFF);
    EXPECT_GT(covered, static_cast<int>(shot.pixels.size() / 5));

    // A piece casts its shadow down and to the right: alone on the table, drawn
    // with and without it.
    GAME::PUZZLE_PIECES* piece = board->pieceList.front();
    const Screen lit = draw([&] {
        board->Colored->Render(0);
        piece->Render(board->view);
    });
    const Screen shaded = draw([&] {
        board->Colored->Render(0);
        piece->RenderShadow(board->view);
        piece->Render(board->view);
    });
    const ZST::iPOINT at = board->OnScreen(piece->spr->pos.x, piece->spr->pos.y);
    long n = 0, sumX = 0, sumY = 0;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            if (Lum(shaded.At(x, y)) * 2 >= Lum(lit.At(x, y))) continue;
            ++n;
            sumX += x - at.x;
            sumY += y - at.y;
        }
    }
    EXPECT_GT(n, 40);
    EXPECT_GT(sumX, 0);
    EXPECT_GT(sumY, 0);
}
