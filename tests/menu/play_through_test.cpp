// A player's way through the game: a picture from the book played to the win and
// back to the book, and a picture tuned on the set-up screen first.
#include <cstring>
#include <filesystem>

#include "GAME/OBJECTS/FAQ_SCREEN.h"
#include "GAME/OBJECTS/FRAME.h"
#include "GAME/OBJECTS/FRAME_CHOISE_GROUP.h"
#include "GAME/OBJECTS/PUZZLE_BOOK.h"
#include "GAME/OBJECTS/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "GAME/OBJECTS/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/OBJECTS/PUZZLE_PROFILE.h"
#include "GAME/OBJECTS/PUZZLE_SAVE_QUEST.h"
#include "GAME/OBJECTS/PUZZLE_QUIT_QUEST.h"
#include "GAME/OBJECTS/SCORE_BOARD.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "GAME/OBJECTS/ZDIALOGWIN.h"
#include "tests/menu/MenuGame.h"
#include "tests/support/TempDir.h"

using GAME::PUZZLE;

namespace {

// set.bin's count of finished puzzles.
int CompletedOnDisk(GAME::PROFILE& profile) {
    const std::string bytes = testsupport::ReadBytes(std::string(profile.GetPlayerDir()) + "set.bin");
    std::int32_t n = -1;
    if (bytes.size() >= 60) std::memcpy(&n, bytes.data() + 56, sizeof n);
    return n;
}

}  // namespace

TEST_F(MenuGame, PictureFromTheSecondTabIsPlayedToTheWinAndTheBookComesBack) {
    PUZZLE& c = controller();
    ClickOn(c.cBook->bmass[1].get());
    ASSERT_EQ(c.numgroup, 2);
    FRAME_CHOISE_GROUP* group = c.ShownGroup();
    ASSERT_NE(group, nullptr);
    ASSERT_GE(group->vFrameList.size(), 3u);
    const FRAME& picture = *group->vFrameList[2];
    player->DoubleClick(static_cast<int>(picture.pos.x), static_cast<int>(picture.pos.y));
    ASSERT_EQ(c.MenuState, PUZZLE::PLAYING);
    ASSERT_NE(c.pPieceSys, nullptr);
    EXPECT_EQ(c.pPieceSys->imgAdr, picture.adrFm);
    EXPECT_EQ(c.pPieceSys->opt.rotata, picture.rotPZL);
    EXPECT_EQ(c.pPieceSys->opt.minCount, picture.minAmount);

    // A new player is shown how to move pieces, once the board can be seen.
    ASSERT_NE(c.faqScreen, nullptr);
    ASSERT_TRUE(WaitFor([&] { return c.faqScreen->active; }, 5));
    player->Key(0x0D);
    EXPECT_EQ(c.faqScreen, nullptr);
    // The first press on a piece brings the pocket's help instead, at once; it
    // is the last help a player is shown.
    player->Wait(2);
    ZST::iPOINT piece;
    ASSERT_TRUE(ScriptedPlayer::GrabPoint(*c.pPieceSys, c.pPieceSys->pieceList.front(), &piece));
    player->Click(piece.x, piece.y);
    ASSERT_NE(c.faqScreen, nullptr);
    EXPECT_TRUE(c.faqScreen->active);
    EXPECT_FALSE(c.profile->GetSettings()->bShowHelp);
    player->Key(0x0D);
    EXPECT_EQ(c.faqScreen, nullptr);

    GAME::PUZZLE_PIECES_SYSTEM& board = *c.pPieceSys;
    ASSERT_TRUE(player->Solve(board, 900));
    ASSERT_TRUE(WaitFor([&] { return board.winPanel != nullptr; }, 60));
    EXPECT_TRUE(board.score_saved);
    // The win is on disk before the player even closes the dialog.
    EXPECT_EQ(CompletedOnDisk(*c.profile), 1);
    player->Wait(1);
    ClickOn(board.winPanel->buttonNo.get());
    ASSERT_TRUE(WaitFor([&] { return c.pPieceSys == nullptr; }, 5));
    EXPECT_EQ(c.MenuState, PUZZLE::MENU);
    EXPECT_EQ(c.numgroup, 2);
    // The finished puzzle is on the score board.
    ASSERT_TRUE(c.BtnScors->active);
    ClickOn(c.BtnScors);
    ASSERT_NE(c.scbrd, nullptr);
    EXPECT_EQ(c.scbrd->vectLiders.size(), 1u);
}

TEST_F(MenuGame, APuzzleLeftWithASaveIsResumedFromTheSavesTab) {
    PUZZLE& c = controller();
    player->Key(0x0D);
    ASSERT_TRUE(WaitFor([&] { return c.faqScreen && c.faqScreen->active; }, 5));
    player->Key(0x0D);
    player->Wait(2);
    ZST::iPOINT piece;
    ASSERT_TRUE(ScriptedPlayer::GrabPoint(*c.pPieceSys, c.pPieceSys->pieceList.front(), &piece));
    player->Click(piece.x, piece.y);
    player->Key(0x0D);  // the pocket's help
    GAME::PUZZLE_PIECES_SYSTEM& board = *c.pPieceSys;
    while (board.regCg < 3) ASSERT_TRUE(player->PlaceOne(board));
    const int joins = board.regCg, score = board.regScore, pieces = static_cast<int>(board.pieceList.size());

    // Leaving asks, then offers to save; yes keeps the puzzle on the saves tab.
    player->Key(0x1B);
    ASSERT_NE(c.quitQ, nullptr);
    player->Key(0x0D);
    ASSERT_NE(c.saveQ, nullptr);
    player->Key(0x0D);
    ASSERT_EQ(c.MenuState, PUZZLE::MENU);
    EXPECT_TRUE(std::filesystem::exists(std::string(c.profile->GetPlayerDir()) + "1.pzl"));
    ASSERT_TRUE(c.saves);
    ClickOn(c.cBook->bmass[GAME::PUZZLE_BOOK::kCategoryTabs].get());
    ASSERT_EQ(c.numgroup, PUZZLE::kSavesTab);
    EXPECT_FALSE(c.BtnChange->active) << "a save is not cut again";
    player->Key(0x0D);
    ASSERT_EQ(c.MenuState, PUZZLE::PLAYING);
    EXPECT_EQ(c.faqScreen, nullptr) << "no help for a resumed puzzle";
    EXPECT_EQ(c.pPieceSys->regCg, joins);
    EXPECT_EQ(c.pPieceSys->regScore, score);
    EXPECT_EQ(static_cast<int>(c.pPieceSys->pieceList.size()), pieces);
}

TEST_F(MenuGame, SetUpScreenCutsThePreviewAsChosenAndOkPlaysIt) {
    PUZZLE& c = controller();
    ClickOn(c.BtnChange);
    ASSERT_EQ(c.MenuState, PUZZLE::SETUP);
    ASSERT_NE(c.Dificult, nullptr);
    GAME::PUZZLE_IMG_HCANGE_SCREEN& setup = *c.Dificult;
    // Always the plainest cut first, whatever the thumbnail says.
    EXPECT_EQ(setup.GetCount(), 3);
    EXPECT_EQ(c.pPieceSys->opt.minCount, 3);
    EXPECT_FALSE(c.pPieceSys->opt.rotata);

    const auto drag = [&](ZOT::ZSLIDER_E& s, float to) {
        player->Drag(ZST::iPOINT(static_cast<int>(s.slider.x), static_cast<int>(s.slider.y)),
                     ZST::iPOINT(static_cast<int>(to), static_cast<int>(s.slider.y)));
    };
    drag(*setup.count, setup.count->posX + setup.count->totalSize + 100);  // past the end
    drag(*setup.distort, setup.distort->posX + setup.distort->totalSize / 2);
    ClickOn(setup.rotaccept.get());
    EXPECT_EQ(setup.GetCount(), 15);
    EXPECT_NEAR(setup.GetDistort(), 50, 3);
    EXPECT_TRUE(setup.GetRotAccept());
    // Every change was cut at once in the preview.
    EXPECT_EQ(c.pPieceSys->opt.minCount, 15);
    EXPECT_TRUE(c.pPieceSys->opt.rotata);
    EXPECT_FLOAT_EQ(c.pPieceSys->opt.distortion, static_cast<float>(setup.GetDistort()) / 100.0f);
    const int shown = c.pPieceSys->countPieceX * c.pPieceSys->countPieceY;
    EXPECT_GE(shown, 15 * 15);

    ClickOn(setup.Ok.get());
    ASSERT_EQ(c.MenuState, PUZZLE::PLAYING);
    ASSERT_TRUE(WaitFor([&] { return !c.pPieceSys->pieceList.empty(); }, 2));
    EXPECT_EQ(static_cast<int>(c.pPieceSys->pieceList.size()), shown);
    EXPECT_TRUE(c.pPieceSys->opt.rotata);
}

TEST_F(MenuGame, CancelOnTheSetUpScreenReturnsToTheBookWithoutABoard) {
    PUZZLE& c = controller();
    ClickOn(c.BtnChange);
    ASSERT_EQ(c.MenuState, PUZZLE::SETUP);
    player->Key(0x1B);
    EXPECT_EQ(c.MenuState, PUZZLE::MENU);
    EXPECT_EQ(c.pPieceSys, nullptr);
    EXPECT_EQ(c.Dificult, nullptr);
}
