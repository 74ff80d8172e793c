// The help cards on the board: they never pop up under a hand that holds a
// piece, and F1 brings them back whenever the player wants them.
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "tests/menu/PlayingGame.h"

using GAME::PUZZLE;

namespace {

constexpr int kF1 = 0x70;

ZST::iPOINT At(const GAME::PUZZLE_PIECES* p) { return ZST::iPOINT(p->GetPosX(), p->GetPosY()); }

}  // namespace

TEST_F(MenuGame, HelpCardsWaitUntilTheHandLetsGoOfThePiece) {
    PUZZLE& c = controller();
    player->Key(0x0D);  // the selected picture, at once
    ASSERT_EQ(c.MenuState, PUZZLE::PLAYING);
    GAME::PUZZLE_PIECES_SYSTEM& b = *c.pPieceSys;
    // The first card's delay runs out while a piece is held; the pocket's card
    // comes with the first piece taken after the first card is closed.
    for (const bool pocket : {false, true}) {
        SCOPED_TRACE(pocket ? "the pocket's card" : "the first card");
        // The pieces have landed, and the first card is due in a moment.
        if (!pocket) {
            ASSERT_TRUE(WaitFor([&] { return c.faqScreen->times > 2.5f; }, 3));
        }
        const GAME::PUZZLE_PIECES* piece = nullptr;
        ZST::iPOINT from;
        ASSERT_TRUE(WaitFor(
            [&] {
                for (const GAME::PUZZLE_PIECES* p : b.pieceList)
                    if (p->nstr == 0 && ScriptedPlayer::GrabPoint(b, p, &from)) piece = p;
                return piece != nullptr;
            },
            3));
        player->MoveTo(from.x, from.y);
        player->Press();
        ASSERT_NE(b.numcatched, 0);
        ASSERT_NE(c.faqScreen, nullptr);
        ASSERT_FALSE(c.faqScreen->active);
        const ZST::iPOINT was = At(piece);
        // Far past the first card's delay, the hand still carries the piece.
        const ZST::iPOINT to(from.x + 120, from.y + 40);
        player->MoveTo(to.x, to.y);
        player->Wait(4);
        EXPECT_FALSE(c.faqScreen->active);
        EXPECT_EQ(b.pieceList[static_cast<std::size_t>(b.numcatched - 1)], piece) << "the drag goes on";
        const ZST::iPOINT by = ScriptedPlayer::Carried(b, from, to);
        EXPECT_EQ(At(piece), ZST::iPOINT(was.x + by.x, was.y + by.y));
        player->Release();
        player->Step();
        ASSERT_NE(c.faqScreen, nullptr);
        EXPECT_TRUE(c.faqScreen->active) << "shown once the piece is down";
        EXPECT_EQ(c.faqScreen->typeFaq, pocket ? 2 : (b.opt.rotata ? 0 : 1));
        player->Key(0x0D);
        EXPECT_EQ(c.faqScreen, nullptr);
    }
}

TEST_F(PlayingGame, F1ShowsTheMoveCardForThePuzzleThenThePocketsCardThenTheBoard) {
    const int moveCard = board().opt.rotata ? 0 : 1;
    for (const int card : {moveCard, 2}) {
        player->Key(kF1);
        ASSERT_NE(controller().faqScreen, nullptr);
        EXPECT_TRUE(controller().faqScreen->active) << "at once, without the start delay";
        EXPECT_EQ(controller().faqScreen->typeFaq, card);
    }
    player->Key(kF1);
    EXPECT_EQ(controller().faqScreen, nullptr);
    // Asked for again, it closes with its button like any card.
    player->Key(kF1);
    ASSERT_NE(controller().faqScreen, nullptr);
    const ZBUTTONMAP4& ok = *controller().faqScreen->buttonOk;
    player->Click(static_cast<int>(ok.pos.x), static_cast<int>(ok.pos.y));
    EXPECT_EQ(controller().faqScreen, nullptr);
    // The panel's help button asks for the same cards.
    const BUTTONACT& help = *panel().bnFaq;
    player->Click(static_cast<int>(help.pos.x), static_cast<int>(help.pos.y));
    player->Step();  // the card waits for the button to be let go
    ASSERT_NE(controller().faqScreen, nullptr);
    EXPECT_TRUE(controller().faqScreen->active);
    EXPECT_EQ(controller().faqScreen->typeFaq, moveCard);
}
