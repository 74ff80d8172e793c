// A puzzle of the game's own pictures played on a real display: a connection
// just made (the group glowing, its "+N" growing, the score counting up at the
// top), then the finished picture under the win dialog. Both frames can be
// saved for a look (PNGs at the paths in ZOT_PLAY_LOOK and ZOT_WIN_LOOK).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "GAME/OBJECTS/PUZZLE_PIECES.h"
#include "GAME/OBJECTS/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/OBJECTS/PUZZLE_PLAYER_PROFILE.h"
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

    auto board = std::make_unique<PUZZLE_PIECES_SYSTEM>();
    {
        GAME::PackScope pack(C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE);
        board->Init("landscape_lake.png", 6, static_cast<int>(1024 * 0.7), &record, false, 1.0f, 0);
    }
    board->SetSmImg("landscape_lake.png");
    board->state = 3;
    board->SetColored(static_cast<ZOT::ZENUM::COLORS>(C_COLOR_BACKGROUND_2));
    board->Update(0, 0);
    ASSERT_EQ(board->state, 4);
    for (int frame = 0; frame < 150; ++frame) PlayStep(*board);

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
