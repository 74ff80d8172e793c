// Every tool of the play panel as a player uses it: the button switches the tool
// on the board and shows itself pushed, a second press or the tool's own end
// lets it pop up again.
#include <functional>

#include "GAME/OBJECTS/FAQ_SCREEN.h"
#include "GAME/OBJECTS/PLAY_PANEL.h"
#include "GAME/OBJECTS/PUZZLE_FLUING_FRAME.h"
#include "GAME/OBJECTS/PUZZLE_PIECES.h"
#include "GAME/OBJECTS/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/OBJECTS/PUZZLE_POCKET.h"
#include "GAME/OBJECTS/PUZZLE_QUIT_QUEST.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "tests/menu/MenuGame.h"

using GAME::PUZZLE;

namespace {

class PlayingGame : public MenuGame {
protected:
    void SetUp() override {
        MenuGame::SetUp();
        player->Key(0x0D);  // the selected picture, at once
        ASSERT_EQ(controller().MenuState, PUZZLE::PLAYING);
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
    static bool Pushed(const BUTTONACT& b) { return !b.active; }
    // A point of the table with no piece, away from the panel and the pocket.
    ZST::iPOINT EmptyTable() {
        for (int y = 150; y < 600; y += 10)
            for (int x = 150; x < 900; x += 10)
                if (board().WhoIn(x, y) == 0) return ZST::iPOINT(x, y);
        ADD_FAILURE() << "no empty place on the table";
        return ZST::iPOINT(0, 0);
    }
};

}  // namespace

TEST_F(PlayingGame, SwitchesShowPushedWhileOnAndPopUpWhenPressedAgain) {
    struct Case {
        const char* tool;
        std::function<BUTTONACT&(PLAY_PANEL&)> button;
        std::function<bool(GAME::PUZZLE_PIECES_SYSTEM&)> on;
    };
    const Case cases[] = {
        {"ghost picture", [](PLAY_PANEL& p) -> BUTTONACT& { return *p.bnFrame; },
         [](GAME::PUZZLE_PIECES_SYSTEM& b) { return b.showFrame; }},
        {"border only", [](PLAY_PANEL& p) -> BUTTONACT& { return *p.bnBorder; },
         [](GAME::PUZZLE_PIECES_SYSTEM& b) { return b.renderborder; }},
        {"floating preview", [](PLAY_PANEL& p) -> BUTTONACT& { return *p.bnFly; },
         [](GAME::PUZZLE_PIECES_SYSTEM& b) { return b.showLitleFrame; }},
        // A second press is any click while the magnifier is out: it only puts it away.
        {"magnifier", [](PLAY_PANEL& p) -> BUTTONACT& { return *p.bnMag; },
         [](GAME::PUZZLE_PIECES_SYSTEM& b) { return b.showMagnifer; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        BUTTONACT& b = c.button(panel());
        const ZST::iPOINT at(static_cast<int>(b.pos.x), static_cast<int>(b.pos.y));
        player->Click(at.x, at.y);
        EXPECT_TRUE(c.on(board()));
        EXPECT_TRUE(Pushed(b));
        player->Click(at.x, at.y);
        EXPECT_FALSE(c.on(board()));
        EXPECT_FALSE(Pushed(b));
        player->MoveTo(512, 300);
        player->Wait(0.3f);
    }
}

TEST_F(PlayingGame, ToolsThatEndOnTheirOwnReleaseTheirButtons) {
    // The hint ends when the player takes another piece.
    ClickOn(panel().bnHelp.get());
    ASSERT_TRUE(board().help);
    EXPECT_TRUE(Pushed(*panel().bnHelp));
    EXPECT_EQ(board().regH, 1);
    ZST::iPOINT other;
    for (const GAME::PUZZLE_PIECES* p : board().pieceList)
        if (!p->help && ScriptedPlayer::GrabPoint(board(), p, &other)) break;
    player->Click(other.x, other.y);
    EXPECT_FALSE(board().help);
    EXPECT_FALSE(Pushed(*panel().bnHelp));

    // The floating preview closes with its own button.
    ClickOn(panel().bnFly.get());
    ASSERT_TRUE(board().showLitleFrame);
    ClickOn(board().Frame->bx.get());
    EXPECT_FALSE(board().showLitleFrame);
    EXPECT_FALSE(Pushed(*panel().bnFly));

    // A click while the magnifier is out does not reach the board.
    ClickOn(panel().bnMag.get());
    const ZST::iPOINT empty = EmptyTable();
    ASSERT_TRUE(board().showMagnifer);
    player->MoveTo(empty.x, empty.y);
    player->Press();
    EXPECT_FALSE(board().showMagnifer);
    EXPECT_FALSE(board().videl) << "the press started a rubber band on the board";
    player->Release();
}

TEST_F(PlayingGame, SortAndPocketAreNotedAndTheExitAsksFirst) {
    ClickOn(panel().bnSort.get());
    EXPECT_TRUE(board().regGovno2);
    EXPECT_FALSE(Pushed(*panel().bnSort));
    ClickOn(board().pocket->btn.get());
    EXPECT_TRUE(board().regGovno);

    ClickOn(panel().bnExit.get());
    ASSERT_NE(controller().quitQ, nullptr);
    player->Key(0x1B);  // no: play on
    EXPECT_EQ(controller().quitQ, nullptr);
    EXPECT_EQ(controller().MenuState, PUZZLE::PLAYING);
    player->Key(0x1B);  // Escape on the board asks too
    ASSERT_NE(controller().quitQ, nullptr);
    player->Key(0x0D);
    EXPECT_EQ(controller().MenuState, PUZZLE::MENU);
    EXPECT_EQ(controller().pPieceSys, nullptr);
}

TEST_F(PlayingGame, ControlQEndsTheProgramAtOnce) {
    platform->PushKeyDown(0x11);
    player->Step();
    player->Key(0x51);
    EXPECT_TRUE(Game->Closing());
}
