/*
 * Drives the booted menu game for tests. SetUp seeds the game folder with a last player unless
 * firstStart is on, boots headless, puts a ScriptedPlayer at the controls and waits 0.2 s so the
 * first frame runs. The helpers then click and press keys through that player, reading positions
 * from the live controller and its profile manager, so SetUp must have succeeded first.
 */
#include "tests/menu/MenuGame.h"

#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/PLAYERS/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "GAME/WINDOWS/PUZZLE_QUIT_QUEST.h"
#include "GAME/WINDOWS/PUZZLE_SAVE_QUEST.h"
#include "GAME/PLAYERS/SCORE_BOARD.h"
#include "GAME/BOARD/ZDIALOGWIN.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "tests/support/HeadlessBoot.h"

void MenuGame::SetUp() {
    if (!firstStart) folder.AddLastPlayer("Игрок");
    platform = testsupport::BootHeadlessGame(desktop);
    ASSERT_NE(platform, nullptr) << "loading did not finish";
    player = std::make_unique<ScriptedPlayer>(*platform, *Game);
    player->Wait(0.2f);
    ASSERT_NE(puzzle, nullptr);
    ASSERT_EQ(puzzle->Settings, nullptr) << "the first frame applies the preferences";
}

GAME::PAZZLE_PROFILE_MANAGER* MenuGame::Manager() { return puzzle->profile->manager.get(); }

void MenuGame::ClickName(const std::string& name) {
    const ZLISTBOX& list = *Manager()->list;
    for (std::size_t i = 0; i < list.vect.size(); ++i) {
        if (list.vect[i].string != name) continue;
        // The list shows vect in reverse order, scrolled by firstEl. With 5 names, i = 1 and
        // firstEl = 0, the row is 3. The click lands 150 px in from the list's x, at the top
        // offset plus row times the row height.
        const int row = static_cast<int>(list.vect.size() - 1 - i) - list.firstEl;
        player->Click(static_cast<int>(list.pos.x) + 150,
                      static_cast<int>(list.pos.y) + list.offset_list_top + row * list.offset_in_list);
        return;
    }
    ADD_FAILURE() << name << " is not listed";
}

void MenuGame::LeaveWithSave() {
    // Escape (0x1B) opens the quit question. Enter (0x0D) answers it, and a second Enter answers
    // the save question that follows.
    player->Key(0x1B);
    ASSERT_NE(puzzle->quitQ, nullptr);
    player->Key(0x0D);
    ASSERT_NE(puzzle->saveQ, nullptr);
    player->Key(0x0D);
}

std::size_t MenuGame::CloseWinAndCountScores(GAME::PUZZLE_PIECES_SYSTEM& board) {
    player->Wait(1);
    ClickOn(board.winPanel->buttonNo.get());
    // Allows up to 5 s of game time for the board to be torn down.
    if (!WaitFor([&] { return puzzle->pPieceSys == nullptr; }, 5)) {
        ADD_FAILURE() << "the win dialog did not close";
        return 0;
    }
    EXPECT_TRUE(puzzle->BtnScors->active) << "a finished puzzle offers the score board";
    ClickOn(puzzle->BtnScors);
    // Gives 0 when no score board opened.
    return puzzle->scbrd ? puzzle->scbrd->vectLiders.size() : 0;
}
