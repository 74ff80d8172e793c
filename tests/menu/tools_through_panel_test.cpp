// Every tool of the play panel as a player uses it: the button switches the tool
// on the board and shows itself pushed, a second press or the tool's own end
// lets it pop up again; a window a button opens leaves it at rest under it.
#include <functional>

#include "GAME/BOARD/PUZZLE_FLUING_FRAME.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_POCKET.h"
#include "GAME/WINDOWS/PUZZLE_QUIT_QUEST.h"
#include "tests/menu/PlayingGame.h"

using GAME::PUZZLE;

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
    player->WithControl(0x51);
    EXPECT_TRUE(Game->Closing());
}

TEST_F(PlayingGame, AButtonUnderAWindowItOpenedDropsItsHover) {
    struct Case {
        const char* what;
        BUTTONACT* button;
        std::function<bool()> open;
    };
    const Case cases[] = {
        {"the exit question", panel().bnExit.get(), [&] { return controller().quitQ != nullptr; }},
        {"the options", panel().bnSettings.get(), [&] { return controller().levelOpt != nullptr; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        BUTTONACT& b = *k.button;
        player->MoveTo(static_cast<int>(b.pos.x), static_cast<int>(b.pos.y));
        player->Wait(0.3f);
        ASSERT_GT(b.size.y, 1.0f) << "grown under the mouse";
        ASSERT_TRUE(b.ShowToolTip);
        player->Click(static_cast<int>(b.pos.x), static_cast<int>(b.pos.y));
        ASSERT_TRUE(k.open());
        player->Wait(0.3f);  // the mouse has not moved
        EXPECT_FLOAT_EQ(b.size.y, 0.7f) << "back at rest";
        EXPECT_EQ(b.GetState(), 0);
        EXPECT_FALSE(b.ShowToolTip);
        player->Key(0x1B);
        EXPECT_FALSE(k.open());
        EXPECT_EQ(controller().MenuState, PUZZLE::PLAYING);
    }
}
