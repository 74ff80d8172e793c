// The real game booted on the headless platform in a private copy of the
// generated game directory, loaded and showing the menu (or, on a first start,
// the player manager), with a scripted player at its controls.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "GAME/GameGlobals.h"
#include "GAME/MENU/PUZZLE.h"
#include "ST/platform/PlatformHeadless.h"
#include "tests/gamedata/GameFolder.h"
#include "tests/support/ScriptedPlayer.h"

namespace GAME {
class PAZZLE_PROFILE_MANAGER;
}

class MenuGame : public testing::Test {
protected:
    void SetUp() override;

    GAME::PUZZLE& controller() { return *puzzle; }
    // Clicks the centre of a sprite-based button.
    template <class Button>
    void ClickOn(const Button* b) {
        player->Click(static_cast<int>(b->pos.x), static_cast<int>(b->pos.y));
    }
    // Steps until `done` holds, at most `seconds` of game time; true if it did.
    template <class Pred>
    bool WaitFor(Pred done, float seconds) {
        for (float t = 0; t < seconds; t += ScriptedPlayer::kStepMs / 1000.0f) {
            if (done()) return true;
            player->Step();
        }
        return done();
    }

    // Closes the win dialog with its button, back to the book, and opens the
    // score board; how many results it lists.
    std::size_t CloseWinAndCountScores(GAME::PUZZLE_PIECES_SYSTEM& board);
    // The player manager while it is open, else null.
    GAME::PAZZLE_PROFILE_MANAGER* Manager();
    // Clicks a player's row in the open player manager.
    void ClickName(const std::string& name);
    // Leaves the puzzle in play through both questions, answering yes.
    void LeaveWithSave();

    // Off: a player has played before and the game starts in the menu. On:
    // nobody has, and the game starts with the player manager open.
    bool firstStart = false;
    testsupport::GameFolder folder{false};
    // The desktop the game boots on; a derived fixture may set another in its
    // constructor.
    ZST::iPOINT desktop{1024, 768};
    ZOT::platform::HeadlessPlatform* platform = nullptr;
    std::unique_ptr<ScriptedPlayer> player;
};
