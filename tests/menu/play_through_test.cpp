// A player's way through the game: a picture from the book played to the win and
// back to the book, a picture tuned on the set-up screen first, and a picture
// of a single piece.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <tuple>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/WINDOWS/FAQ_SCREEN.h"
#include "GAME/MENU/FRAME.h"
#include "GAME/MENU/FRAME_CHOISE_GROUP.h"
#include "GAME/MENU/PUZZLE_BOOK.h"
#include "GAME/MENU/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "GAME/KEEPING/PUZZLE_PROGRESS.h"
#include "GAME/WINDOWS/PUZZLE_SAVE_QUEST.h"
#include "GAME/WINDOWS/PUZZLE_QUIT_QUEST.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "tests/menu/MenuGame.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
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
    // The player has finished this picture once before.
    GAME::PROGRESS_ITEM before;
    before.face = picture.adrSm;
    ASSERT_TRUE(GAME::AppendProgress(std::string(c.profile->GetPlayerDir()) + C_NAME_PROGRESS_FILE, before));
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
    // The first piece taken brings the pocket's help, as soon as it is put
    // down; it is the last help a player is shown.
    player->Wait(2);
    ZST::iPOINT piece;
    ASSERT_TRUE(ScriptedPlayer::GrabPoint(*c.pPieceSys, c.pPieceSys->pieceList.front(), &piece));
    player->Click(piece.x, piece.y);
    ASSERT_NE(c.faqScreen, nullptr);
    EXPECT_TRUE(WaitFor([&] { return c.faqScreen->active; }, 0.1f)) << "once the piece is down";
    EXPECT_FALSE(c.profile->GetSettings()->bShowHelp);
    player->Key(0x0D);
    EXPECT_EQ(c.faqScreen, nullptr);

    GAME::PUZZLE_PIECES_SYSTEM& board = *c.pPieceSys;
    ASSERT_TRUE(player->Solve(board, 900));
    ASSERT_TRUE(WaitFor([&] { return board.winPanel != nullptr; }, 60));
    EXPECT_TRUE(board.score_saved);
    EXPECT_FALSE(board.regBitch) << "not a new picture";
    // The win is on disk before the player even closes the dialog.
    EXPECT_EQ(CompletedOnDisk(*c.profile), 1);
    // The finished puzzle is on the score board after the earlier one.
    EXPECT_EQ(CloseWinAndCountScores(board), 2u);
    EXPECT_EQ(c.MenuState, PUZZLE::MENU);
    EXPECT_EQ(c.numgroup, 2);
}

TEST_F(MenuGame, AHalfDoneBigPuzzleIsSavedResumedByANewGameFromItsFilesAndFinished) {
    PUZZLE& c = controller();
    // The biggest cut, with turns, through the set-up screen.
    ClickOn(c.BtnChange);
    ASSERT_EQ(c.MenuState, PUZZLE::SETUP);
    GAME::PUZZLE_IMG_HCANGE_SCREEN& setup = *c.Dificult;
    const ZOT::ZSLIDER_E& count = *setup.count;
    player->Drag(ZST::iPOINT(static_cast<int>(count.slider.x), static_cast<int>(count.slider.y)),
                 ZST::iPOINT(static_cast<int>(count.posX + count.totalSize + 100), static_cast<int>(count.slider.y)));
    if (!setup.GetRotAccept()) ClickOn(setup.rotaccept.get());
    ClickOn(setup.Ok.get());
    ASSERT_EQ(c.MenuState, PUZZLE::PLAYING);
    ASSERT_TRUE(WaitFor([&] { return c.faqScreen && c.faqScreen->active; }, 5));
    player->Key(0x0D);
    player->Wait(2.5f);  // the pieces fly in
    GAME::PUZZLE_PIECES_SYSTEM* board = c.pPieceSys;
    const int pieces = static_cast<int>(board->pieceList.size());
    ASSERT_GE(pieces, 300);
    ZST::iPOINT piece;
    ASSERT_TRUE(ScriptedPlayer::GrabPoint(*board, board->pieceList.front(), &piece));
    player->Click(piece.x, piece.y);
    player->Key(0x0D);  // the pocket's help

    // Half of it: the border first, some pieces in the pocket, islands of the inside.
    ASSERT_EQ(player->FillPocket(*board, 4), 4);
    while (board->regF > pieces / 2) ASSERT_TRUE(player->PlaceOne(*board));
    // An island of two, joined away from where it belongs.
    const auto loose = [&](const GAME::PUZZLE_PIECES* p) {
        ZST::iPOINT at;
        return !p->borda && p->nstr == 0 && p->vk == 0 &&
               ZST::iPOINT(p->GetPosX(), p->GetPosY()) != board->HomePosition(p) &&
               ScriptedPlayer::GrabPoint(*board, p, &at);
    };
    const std::size_t cols = static_cast<std::size_t>(board->countPieceX);
    std::size_t left = 0;
    while (left + 1 < board->regularList.size() &&
           !(loose(board->regularList[left]) && loose(board->regularList[left + 1]) && (left + 1) % cols != 0))
        ++left;
    ASSERT_LT(left + 1, board->regularList.size());
    ASSERT_TRUE(player->JoinBeside(*board, board->regularList[left], board->regularList[left + 1]));
    ASSERT_LT(board->regBr, 2) << "the border is finished";
    std::set<int> groups;
    for (const GAME::PUZZLE_PIECES* p : board->regularList)
        if (p->nstr != 0) groups.insert(p->nstr);
    ASSERT_GE(groups.size(), 2u);
    struct Kept {
        ZST::fPOINT pos;
        int turn, group, pocket;
    };
    std::vector<Kept> kept;
    for (const GAME::PUZZLE_PIECES* p : board->regularList) kept.push_back({p->spr->pos, p->rottata, p->nstr, p->vk});
    const auto registers = [](const GAME::PUZZLE_PIECES_SYSTEM& b) {
        return std::make_tuple(b.regBr, b.regF, b.regH, b.regCg, b.regScore, b.regPafos, b.countstr, b.regGovno,
                               b.regGovno2, b.regFastGlue, b.regFinishP, b.opt.rotata);
    };
    const auto saved = registers(*board);

    // Leaving asks, then offers to save; yes keeps the puzzle.
    player->Key(0x1B);
    ASSERT_NE(c.quitQ, nullptr);
    player->Key(0x0D);
    ASSERT_NE(c.saveQ, nullptr);
    player->Key(0x0D);
    ASSERT_EQ(c.MenuState, PUZZLE::MENU);
    const std::string save = std::string(c.profile->GetPlayerDir()) + "1.pzl";
    ASSERT_TRUE(std::filesystem::exists(save));

    // A new game knows the puzzle only from the player's files.
    delete puzzle;
    puzzle = new PUZZLE();
    player->Wait(0.2f);
    PUZZLE& again = controller();
    ASSERT_TRUE(again.saves);
    ClickOn(again.cBook->bmass[GAME::PUZZLE_BOOK::kCategoryTabs + 1].get());  // below the own pictures
    ASSERT_EQ(again.numgroup, PUZZLE::kSavesTab);
    EXPECT_FALSE(again.BtnChange->active) << "a save is not cut again";
    player->Key(0x0D);
    ASSERT_EQ(again.MenuState, PUZZLE::PLAYING);
    EXPECT_EQ(again.faqScreen, nullptr) << "no help for a resumed puzzle";
    board = again.pPieceSys;
    ASSERT_EQ(board->regularList.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        const GAME::PUZZLE_PIECES* p = board->regularList[i];
        // Groups settle on whole pixels.
        EXPECT_NEAR(p->spr->pos.x, kept[i].pos.x, 1.0f);
        EXPECT_NEAR(p->spr->pos.y, kept[i].pos.y, 1.0f);
        EXPECT_EQ(p->rottata, kept[i].turn);
        EXPECT_EQ(p->nstr, kept[i].group);
        EXPECT_EQ(p->vk, kept[i].pocket);
    }
    EXPECT_EQ(registers(*board), saved);

    // Finished, it is on the score board and its save is gone.
    ASSERT_TRUE(player->Solve(*board, 900));
    ASSERT_TRUE(WaitFor([&] { return board->winPanel != nullptr; }, 60));
    EXPECT_TRUE(board->regBitch) << "the first time this picture was finished";
    EXPECT_FALSE(std::filesystem::exists(save));
    EXPECT_EQ(CloseWinAndCountScores(*board), 1u);
    EXPECT_FALSE(again.saves);
}

TEST_F(MenuGame, SetUpScreenOpensAtThePicturesCutThenAtThePlayersLastChoiceAcrossRestarts) {
    PUZZLE& c = controller();
    const FRAME* picture = c.SelectedFrame();
    ASSERT_NE(picture, nullptr);
    const int own = std::clamp(picture->minAmount, 3, 15);
    const bool ownTurn = picture->rotPZL;
    ClickOn(c.BtnChange);
    ASSERT_EQ(c.MenuState, PUZZLE::SETUP);
    ASSERT_NE(c.Dificult, nullptr);
    GAME::PUZZLE_IMG_HCANGE_SCREEN& setup = *c.Dificult;
    // Nothing chosen yet: the cut the picture's badge shows and a double click plays.
    EXPECT_EQ(setup.GetCount(), own);
    EXPECT_EQ(setup.GetDistort(), 0);
    EXPECT_EQ(setup.GetRotAccept(), ownTurn);
    EXPECT_EQ(c.pPieceSys->opt.minCount, own);
    EXPECT_EQ(c.pPieceSys->opt.rotata, ownTurn);

    const auto drag = [&](ZOT::ZSLIDER_E& s, float to) {
        player->Drag(ZST::iPOINT(static_cast<int>(s.slider.x), static_cast<int>(s.slider.y)),
                     ZST::iPOINT(static_cast<int>(to), static_cast<int>(s.slider.y)));
    };
    drag(*setup.count, setup.count->posX + setup.count->totalSize + 100);  // past the end
    drag(*setup.distort, setup.distort->posX + setup.distort->totalSize / 2);
    ClickOn(setup.rotaccept.get());
    EXPECT_EQ(setup.GetCount(), 15);
    EXPECT_NEAR(setup.GetDistort(), 50, 3);
    EXPECT_EQ(setup.GetRotAccept(), !ownTurn);
    const GAME::CUT_CHOICE chosen = setup.Choice();
    // Every change was cut at once in the preview.
    EXPECT_EQ(c.pPieceSys->opt.minCount, 15);
    EXPECT_EQ(c.pPieceSys->opt.rotata, !ownTurn);
    EXPECT_FLOAT_EQ(c.pPieceSys->opt.distortion, static_cast<float>(setup.GetDistort()) / 100.0f);
    const int shown = c.pPieceSys->countPieceX * c.pPieceSys->countPieceY;
    EXPECT_GE(shown, 15 * 15);

    ClickOn(setup.Ok.get());
    ASSERT_EQ(c.MenuState, PUZZLE::PLAYING);
    ASSERT_TRUE(WaitFor([&] { return !c.pPieceSys->pieceList.empty(); }, 2));
    EXPECT_EQ(static_cast<int>(c.pPieceSys->pieceList.size()), shown);
    EXPECT_EQ(c.pPieceSys->opt.rotata, !ownTurn);
    const fs::path kept = fs::path(c.profile->GetPlayerDir()) / "cut.xml";
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_FALSE(fs::exists(kept.string() + ".tmp"));
    if (c.faqScreen) player->Key(0x0D);
    player->Key(0x1B);
    ASSERT_NE(c.quitQ, nullptr);
    player->Key(0x0D);
    if (c.saveQ) player->Key(0x1B);
    ASSERT_EQ(c.MenuState, PUZZLE::MENU);

    // Opened again, in this run and after a restart: the last choice. A file
    // that holds none gives the picture's cut again.
    struct Case {
        const char* what;
        bool restart;
        const char* file;  // written over the kept choice first; null keeps it
        std::optional<GAME::CUT_CHOICE> expected;  // none: the selected picture's own cut
    };
    const Case cases[] = {
        {"again in this run", false, nullptr, chosen},
        {"after a restart", true, nullptr, chosen},
        {"a damaged file", true, "<cut count=", std::nullopt},
        {"numbers out of range", true, "<cut count=\"40\" distortion=\"-5\" rotation=\"1\"/>",
         GAME::CUT_CHOICE{15, 0, true}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.file) testsupport::WriteBytes(kept, k.file);
        if (k.restart) {
            delete puzzle;
            puzzle = new PUZZLE();
            player->Wait(0.2f);
        }
        PUZZLE& game = controller();
        const FRAME* selected = game.SelectedFrame();
        ASSERT_NE(selected, nullptr);
        const GAME::CUT_CHOICE expected =
            k.expected.value_or(GAME::CUT_CHOICE{std::clamp(selected->minAmount, 3, 15), 0, selected->rotPZL});
        ClickOn(game.BtnChange);
        ASSERT_EQ(game.MenuState, PUZZLE::SETUP);
        const GAME::CUT_CHOICE shownChoice = game.Dificult->Choice();
        EXPECT_EQ(shownChoice.count, expected.count);
        EXPECT_EQ(shownChoice.distortion, expected.distortion);
        EXPECT_EQ(shownChoice.rotation, expected.rotation);
        EXPECT_EQ(game.pPieceSys->opt.minCount, expected.count) << "and the preview is cut so";
        player->Key(0x1B);
        ASSERT_EQ(game.MenuState, PUZZLE::MENU);
    }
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

namespace {

// The book's list giving every picture a quick start of one piece.
class OnePieceGame : public MenuGame {
protected:
    void SetUp() override {
        pugi::xml_document list;
        const std::string path = (folder.Game() / "pzls.xml").string();
        ASSERT_TRUE(list.load_file(path.c_str()));
        for (pugi::xml_node category : list.first_child().children())
            for (pugi::xml_node picture : category.children()) picture.attribute("amount").set_value(1);
        ASSERT_TRUE(list.save_file(path.c_str()));
        MenuGame::SetUp();
    }
};

}  // namespace

TEST_F(OnePieceGame, APictureOfOnePieceIsWonAtOnceRecordedOnceAndLeft) {
    PUZZLE& c = controller();
    player->Key(0x0D);
    ASSERT_EQ(c.MenuState, PUZZLE::PLAYING);
    ASSERT_TRUE(WaitFor([&] { return c.faqScreen && c.faqScreen->active; }, 5));
    player->Key(0x0D);
    GAME::PUZZLE_PIECES_SYSTEM& board = *c.pPieceSys;
    ASSERT_EQ(board.regularList.size(), 1u);
    ASSERT_TRUE(WaitFor([&] { return board.winPanel != nullptr; }, 10));
    EXPECT_EQ(CompletedOnDisk(*c.profile), 1);
    player->Wait(2);
    EXPECT_EQ(CompletedOnDisk(*c.profile), 1) << "recorded once";
    EXPECT_EQ(CloseWinAndCountScores(board), 1u);
    EXPECT_EQ(c.MenuState, PUZZLE::MENU);
}
