// A puzzle of the game's own pictures played on a real display: a connection
// just made (the group glowing, its "+N" growing, the score counting up at the
// top), then the finished picture under the win dialog; and the player's tools
// all at once over the table with the play panel. The frames can be saved for a
// look (PNGs at the paths in ZOT_PLAY_LOOK and ZOT_WIN_LOOK, and in the folder
// ZOT_TOOLS_LOOK).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "GAME/BOARD/PLAY_PANEL.h"
#include "GAME/BOARD/PUZZLE_FLUING_FRAME.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/BOARD/PUZZLE_POCKET.h"
#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/PARTICLE.h"
#include "gfx/HELPERS/PARTICLE_CIRCLE.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/DisplayGame.h"

namespace {

using GAME::PUZZLE_PIECES;
using GAME::PUZZLE_PIECES_SYSTEM;

// One logic step of play, as the game's update callback runs it, a sixtieth of a
// second long.
void PlayStep(PUZZLE_PIECES_SYSTEM& board) {
    Game->jtime.deltaTime = 1.0f / 60;
    for (ZOT::PARTIC* e : {static_cast<ZOT::PARTIC*>(partHelp), static_cast<ZOT::PARTIC*>(partGlue), ePartBullet})
        e->Update(0, 0);
    board.Update(0, 0);
}

// A board of the lake picture in play, its pieces come to rest.
std::unique_ptr<PUZZLE_PIECES_SYSTEM> Playing(GAME::PUZZLE_PLAYER_PROFILE& record, int minCount) {
    auto board = std::make_unique<PUZZLE_PIECES_SYSTEM>();
    {
        GAME::PackScope pack(C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE);
        board->Init("landscape_lake.png", minCount, static_cast<int>(Game->GetScreenWidth() * 0.7), &record, false,
                    1.0f, 0);
    }
    board->SetSmImg("landscape_lake.png");
    board->state = 3;
    board->SetColored(static_cast<ZOT::ZENUM::COLORS>(C_COLOR_BACKGROUND_2));
    board->Update(0, 0);
    for (int frame = 0; frame < 150; ++frame) PlayStep(*board);
    return board;
}

Screen PlayFrame(PUZZLE_PIECES_SYSTEM& board) {
    return DrawFrame([&](ZOT::ZOTGFX&) { board.Render(0); }, [&](ZOT::ZOTGFX&) { board.PostRender(); });
}

int IndexOf(const PUZZLE_PIECES_SYSTEM& board, const PUZZLE_PIECES* p) {
    for (std::size_t i = 0; i < board.pieceList.size(); ++i)
        if (board.pieceList[i] == p) return static_cast<int>(i);
    return -1;
}

// Lays p at its place in the finished picture and lets it join what lies there.
void PutHome(PUZZLE_PIECES_SYSTEM& board, PUZZLE_PIECES* p) {
    const ZST::iPOINT home = board.HomePosition(p);
    board.PieceMove(IndexOf(board, p), static_cast<float>(home.x - p->GetPosX()),
                    static_cast<float>(home.y - p->GetPosY()));
    while (board.Banzai(IndexOf(board, p))) {
    }
}

}  // namespace

TEST(BoardOnDisplay, AConnectionGlowsAndScoresAndTheFinishedPictureShowsTheWinDialog) {
    testsupport::DisplayGame display;
    if (!display.Booted()) GTEST_SKIP() << "no display";
    GAME::PUZZLE_PLAYER_PROFILE record{};

    auto board = Playing(record, 6);
    ASSERT_EQ(board->state, 4);

    // Three pieces join the corner, which lies at its place.
    for (int k : {0, 1, board->countPieceX, 2}) {
        board->regT = 1.5f;  // a while after the previous connection
        PutHome(*board, board->regularList[static_cast<std::size_t>(k)]);
    }
    ASSERT_EQ(board->regCg, 3);
    for (int frame = 0; frame < 20; ++frame) PlayStep(*board);
    const Screen mid = PlayFrame(*board);
    if (const char* path = std::getenv("ZOT_PLAY_LOOK")) WritePng(path, mid.w, mid.h, mid.pixels);
    EXPECT_NE(board->nstrGlow, -1);
    EXPECT_EQ(board->PuzzEff.size(), 6u);  // a "+N" and a bullet per connection

    for (PUZZLE_PIECES* p : board->regularList) PutHome(*board, p);
    ASSERT_EQ(board->regF, 1);
    for (int frame = 0; frame < 300 && !board->winPanel; ++frame) PlayStep(*board);
    ASSERT_NE(board->winPanel, nullptr);
    for (int frame = 0; frame < 10; ++frame) PlayStep(*board);
    const Screen won = PlayFrame(*board);
    if (const char* path = std::getenv("ZOT_WIN_LOOK")) WritePng(path, won.w, won.h, won.pixels);
    // The dialog dims the table around its window.
    EXPECT_EQ(record.nCompleted, 1);
    EXPECT_LT(Lum(won.At(70, 700)) * 10, Lum(mid.At(70, 700)) * 8);
}

TEST(BoardOnDisplay, ThePocketTheMagnifierThePreviewAndTheGhostPictureOverTheTable) {
    testsupport::DisplayGame display;
    if (!display.Booted()) GTEST_SKIP() << "no display";
    ZOT::ST_INPUT& input = *Game->GetInput();
    const auto step = [&](PUZZLE_PIECES_SYSTEM& board, int x, int y, int button) {
        input.EventMouseMove(x, y);
        if (button != 0) input.EventMouseLkm(button > 0);
        PlayStep(board);
        input.Update(0);
    };
    for (const ZST::iPOINT screen : {ZST::iPOINT(1024, 768), ZST::iPOINT(1920, 1080)}) {
        const std::string size = std::to_string(screen.x) + "x" + std::to_string(screen.y);
        SCOPED_TRACE(size);
        Game->ChangeResolution(screen.x, screen.y, false);
        GAME::PUZZLE_PLAYER_PROFILE record{};
        auto board = Playing(record, 8);
        ASSERT_EQ(board->state, 4);
        std::unique_ptr<PLAY_PANEL> panel;
        {
            GAME::PackScope pack(C_NAME_PACK_LEVEL, C_PAS_LEVEL);
            panel = std::make_unique<PLAY_PANEL>(chGAME_PLAY_PANEL);
        }
        panel->SetPos(screen.x / 2, static_cast<int>(screen.y * 0.97));

        // The pocket opened with its button, a few pieces laid in it.
        const PUZZLE_POCKET& pocket = *board->pocket;
        const ZST::iPOINT button(static_cast<int>(pocket.btn->pos.x), static_cast<int>(pocket.btn->pos.y));
        step(*board, button.x, button.y, 1);
        step(*board, button.x, button.y, -1);
        for (int frame = 0; frame < 60; ++frame) step(*board, screen.x - 5, screen.y / 2, 0);
        ASSERT_TRUE(pocket.show);
        for (int k = 0; k < 6; ++k) {
            PUZZLE_PIECES* p = board->regularList[static_cast<std::size_t>(9 * k + 4)];
            p->vk = 1;
            p->SetPos(120 + (k % 3) * pocket.w / 4, 140 + (k / 3) * pocket.h / 3);
        }
        board->bShowFrame();
        board->bShowLitleFrame();
        board->Frame->SetSize(1);
        board->Frame->SetPos(screen.x * 2 / 3, 90);
        board->SetMagnifer();
        for (int frame = 0; frame < 5; ++frame) PlayStep(*board);

        // The hint button under the mouse with its tooltip; then the lens over the table.
        const int hint = static_cast<int>(panel->bnHelp->pos.x);
        for (int frame = 0; frame < 3; ++frame) {
            input.EventMouseMove(hint, static_cast<int>(panel->pos.y));
            panel->Update(0, 0);
            input.Update(0);
        }
        const ZST::iPOINT lens(screen.x * 3 / 4, screen.y * 3 / 5);
        input.EventMouseMove(lens.x, lens.y);
        const Screen shot = DrawFrame(
            [&](ZOT::ZOTGFX&) {
                board->Render(0);
                panel->Render(0);
            },
            [&](ZOT::ZOTGFX&) {
                panel->PostRender();
                board->PostRender();
            });
        ASSERT_EQ(shot.w, screen.x);
        if (const char* folder = std::getenv("ZOT_TOOLS_LOOK"))
            WritePng(std::string(folder) + "/tools-" + size + ".png", shot.w, shot.h, shot.pixels);

        // The lens's rim, the tooltip's yellow border, the pocket's own picture
        // where the table would be.
        bool rim = false;
        for (int x = lens.x - 102; x <= lens.x - 98; ++x) rim |= (shot.At(x, lens.y) & 0xFFFFFF) == 0x1A4780u;
        EXPECT_TRUE(rim);
        EXPECT_TRUE(panel->bnHelp->ShowToolTip);
        const Screen table = DrawFrame([&](ZOT::ZOTGFX&) { board->Colored->Render(0); }, [](ZOT::ZOTGFX&) {});
        const ZST::iPOINT inPocket(pocket.w - 60, 30);
        EXPECT_NE(shot.At(inPocket.x, inPocket.y) & 0xFFFFFF, table.At(inPocket.x, inPocket.y) & 0xFFFFFF);
    }
    Game->ChangeResolution(1024, 768, false);
}
