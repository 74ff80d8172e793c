// The real game with the selected picture started at once from the menu, its
// pieces landed and both first help screens closed.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "GAME/WINDOWS/FAQ_SCREEN.h"
#include "GAME/BOARD/PLAY_PANEL.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "tests/menu/MenuGame.h"

class PlayingGame : public MenuGame {
protected:
    void SetUp() override {
        MenuGame::SetUp();
        player->Key(0x0D);  // the selected picture, at once
        ASSERT_EQ(controller().MenuState, GAME::PUZZLE::PLAYING);
        ASSERT_TRUE(WaitFor([&] { return controller().faqScreen && controller().faqScreen->active; }, 5));
        player->Key(0x0D);
        ASSERT_TRUE(WaitFor([&] { return !board().pieceList.empty(); }, 3));
        player->Wait(2);  // the pieces have landed
        // The first press on a piece shows the pocket's help.
        ZST::iPOINT piece;
        ASSERT_TRUE(ScriptedPlayer::GrabPoint(board(), board().pieceList.front(), &piece));
        player->Click(piece.x, piece.y);
        ASSERT_NE(controller().faqScreen, nullptr);
        player->Key(0x0D);
        ASSERT_EQ(controller().faqScreen, nullptr);
    }
    GAME::PUZZLE_PIECES_SYSTEM& board() { return *controller().pPieceSys; }
    PLAY_PANEL& panel() { return *controller().pp; }
    // Steps until `done` holds, giving the writing thread real time as well:
    // at most a few seconds of both.
    template <class Pred>
    bool Eventually(Pred done) {
        for (int i = 0; i < 600; ++i) {
            if (done()) return true;
            player->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    // The file kept aside on disk records `joins` joins.
    bool KeptWith(const std::string& path, int joins) {
        return Eventually([&] {
            GAME::SAVE_FILE s;
            return GAME::ReadSaveFile(path, s, nullptr) && s.regCg == joins;
        });
    }

    static bool Pushed(const BUTTONACT& b) { return !b.active; }
    // A point of the table with no piece, away from the panel and the pocket.
    ZST::iPOINT EmptyTable() {
        for (int y = 150; y < 600; y += 10)
            for (int x = 150; x < 900; x += 10) {
                const ZST::iPOINT t = board().AtTable(static_cast<float>(x), static_cast<float>(y));
                if (board().WhoIn(t.x, t.y) == 0) return ZST::iPOINT(x, y);
            }
        ADD_FAILURE() << "no empty place on the table";
        return ZST::iPOINT(0, 0);
    }
};
