#include "tests/menu/MenuGame.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "GAME/GameMain.h"
#include "GAME/OBJECTS/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/OBJECTS/SCORE_BOARD.h"
#include "GAME/OBJECTS/ZDIALOGWIN.h"
#include "gfx/HELPERS/BOTTONATION.h"

void MenuGame::SetUp() {
    platform = &ZOT::platform::UseHeadless();
    platform->SetDesktop(desktop.x, desktop.y);
    platform->SetDisplayModes({{1024, 768, 60}});
    if (!firstStart) folder.AddLastPlayer("Игрок");
    GameSetUp();
    // The loading thread runs in real time; the loop only shows its progress.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (Game->Inloading > 0 && std::chrono::steady_clock::now() < deadline) {
        platform->AdvanceClock(20);
        Game->Iterate();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(Game->Inloading, 0) << "loading did not finish";
    player = std::make_unique<ScriptedPlayer>(*platform, *Game);
    player->Wait(0.2f);
    ASSERT_NE(puzzle, nullptr);
    ASSERT_EQ(puzzle->Settings, nullptr) << "the first frame applies the preferences";
}

std::size_t MenuGame::CloseWinAndCountScores(GAME::PUZZLE_PIECES_SYSTEM& board) {
    player->Wait(1);
    ClickOn(board.winPanel->buttonNo.get());
    if (!WaitFor([&] { return puzzle->pPieceSys == nullptr; }, 5)) {
        ADD_FAILURE() << "the win dialog did not close";
        return 0;
    }
    EXPECT_TRUE(puzzle->BtnScors->active) << "a finished puzzle offers the score board";
    ClickOn(puzzle->BtnScors);
    return puzzle->scbrd ? puzzle->scbrd->vectLiders.size() : 0;
}
