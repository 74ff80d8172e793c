// The puzzle in play kept aside against a crash: written while it is played,
// offered first when a game that ended without leaving it starts again, and
// gone once the puzzle leaves normally.
#include <filesystem>
#include <fstream>

#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/ZDIALOGWIN.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "GAME/PLAYERS/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/MENU/PUZZLE_BOOK.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "GAME/WIDGETS/PUZZLE_QUESTION.h"
#include "gfx/HELPERS/ZBUTTON.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/menu/PlayingGame.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

using GAME::PUZZLE;

namespace {

// Enter confirms a question or closes a card; Escape declines a question or, in play, starts
// leaving the puzzle.
constexpr int kEnter = 0x0D, kEscape = 0x1B;

// Each test begins where PlayingGame's SetUp leaves it: the selected picture in play, its pieces
// landed and both first help cards closed.
class AsideGame : public PlayingGame {
protected:
    // Asked anew on each call, so after a player change it names the new player's folder rather
    // than the one used before.
    std::string Aside() { return controller().AsidePath(); }
    // The player's folder text is joined straight to the number, so for n = 1 the result is that
    // folder followed by "1.pzl".
    std::string Save(int n) { return std::string(controller().profile->GetPlayerDir()) + std::to_string(n) + ".pzl"; }

    // Two loose neighbours of the picture joined on the table.
    void JoinTwo() {
        GAME::PUZZLE_PIECES_SYSTEM& b = board();
        // regCg counts joins; the loop below stops as soon as it grows, so one call makes exactly
        // one more join.
        const int joins = b.regCg;
        const std::size_t cols = static_cast<std::size_t>(b.countPieceX);
        // regularList runs row by row with countPieceX columns; with 4 columns, i = 3 pairs the
        // end of row one with the start of row two, which are not side by side, so it is skipped.
        for (std::size_t i = 0; i + 1 < b.regularList.size() && b.regCg == joins; ++i) {
            const GAME::PUZZLE_PIECES *a = b.regularList[i], *c = b.regularList[i + 1];
            // Pieces already in a group (nstr) or in the pocket (vk) are passed over.
            if ((i + 1) % cols == 0 || a->nstr != 0 || c->nstr != 0 || a->vk != 0 || c->vk != 0) continue;
            player->JoinBeside(b, a, c);
        }
        ASSERT_GT(b.regCg, joins);
    }

    // The game ends without leaving its puzzle and starts again from the
    // player's files.
    void Restart() {
        // The controller is deleted without leaving its puzzle, so the file kept aside is still
        // there for the new controller to find.
        delete puzzle;
        puzzle = new PUZZLE();
        // Gives the new controller time to read the player's files and show any offer before the
        // test looks.
        player->Wait(0.2f);
    }
};

TEST_F(AsideGame, LeavingThePuzzleNormallyRemovesWhatWasKeptAsideOnceTheAnswerIsCarriedOut) {
    const struct {
        const char* name;
        int answer;  // to "save it?", or 0: the puzzle is finished
        bool saved;
    } ways[] = {{"left with a save", kEnter, true}, {"given up", kEscape, false}, {"won", 0, false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // After the first way the book is back, so Enter starts the selected picture again, and
        // the wait lets its pieces land before joining.
        if (controller().MenuState != PUZZLE::PLAYING) {
            player->Key(kEnter);  // the selected picture again
            ASSERT_EQ(controller().MenuState, PUZZLE::PLAYING);
            player->Wait(2.5f);
        }
        JoinTwo();
        // The kept file must hold this join first; otherwise its absence afterwards would prove
        // nothing.
        ASSERT_TRUE(KeptWith(Aside(), board().regCg));
        if (way.answer != 0) {
            // Escape asks to leave and Enter says yes; the save question then gets this way's
            // answer.
            player->Key(kEscape);
            player->Key(kEnter);
            ASSERT_NE(controller().saveQ, nullptr);
            player->Key(way.answer);
            ASSERT_EQ(controller().MenuState, PUZZLE::MENU);
        } else {
            ASSERT_TRUE(player->Solve(board(), 900));
            ASSERT_TRUE(WaitFor([&] { return board().winPanel != nullptr; }, 60));
            player->Wait(1);
        }
        EXPECT_FALSE(std::filesystem::exists(Aside()));
        EXPECT_EQ(std::filesystem::exists(Save(1)), way.saved);
        // Removing the save keeps "1.pzl" free, so the next way's check looks at a fresh file.
        std::filesystem::remove(Save(1));
        // Only after a win is a board still up; its panel's No button takes the player back to the
        // book.
        if (controller().pPieceSys) ClickOn(board().winPanel->buttonNo.get());
        player->Wait(0.5f);
    }
}

TEST_F(AsideGame, AGameThatEndedWithoutLeavingOffersThePuzzleFirstYesResumesItNoKeepsItAsASave) {
    JoinTwo();
    const int joins = board().regCg;
    ASSERT_TRUE(KeptWith(Aside(), joins));
    std::vector<ZST::fPOINT> kept;
    // Piece positions as they stand now, compared after resuming to within one pixel because
    // groups settle on whole pixels.
    for (const GAME::PUZZLE_PIECES* p : board().regularList) kept.push_back(p->spr->pos);

    Restart();
    ASSERT_NE(controller().asideOffer, nullptr);
    player->Key(kEnter);
    ASSERT_EQ(controller().MenuState, PUZZLE::PLAYING);
    EXPECT_EQ(board().regCg, joins);
    ASSERT_EQ(board().regularList.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_NEAR(board().regularList[i]->spr->pos.x, kept[i].x, 1.0f) << i;
        EXPECT_NEAR(board().regularList[i]->spr->pos.y, kept[i].y, 1.0f) << i;
    }
    // Ended again; this time the player says no: the puzzle waits on the saves tab.
    Restart();
    ASSERT_NE(controller().asideOffer, nullptr);
    // Declining moves the kept puzzle into the first save with the same joins, which is why
    // nothing is offered after the next restart.
    player->Key(kEscape);
    EXPECT_EQ(controller().MenuState, PUZZLE::MENU);
    EXPECT_FALSE(std::filesystem::exists(Aside()));
    GAME::SAVE_FILE s;
    ASSERT_TRUE(GAME::ReadSaveFile(Save(1), s, nullptr));
    EXPECT_EQ(s.regCg, joins);
    EXPECT_TRUE(controller().saves);
    // Nothing is offered the next time.
    Restart();
    EXPECT_EQ(controller().asideOffer, nullptr);
}

TEST_F(AsideGame, ResumedFromASaveThenEndedTheSaveGetsTheNewerStateWhenThePlayerLeavesWithASave) {
    JoinTwo();
    LeaveWithSave();
    ASSERT_TRUE(std::filesystem::exists(Save(1)));
    // The tab after the category tabs lists the saves; Enter resumes the selected one, "1.pzl".
    ClickOn(controller().cBook->bmass[GAME::PUZZLE_BOOK::kCategoryTabs + 1].get());
    player->Key(kEnter);
    ASSERT_EQ(controller().MenuState, PUZZLE::PLAYING);
    JoinTwo();
    const int joins = board().regCg;
    ASSERT_TRUE(KeptWith(Aside(), joins));

    Restart();
    player->Key(kEnter);  // yes, go on
    ASSERT_EQ(controller().MenuState, PUZZLE::PLAYING);
    LeaveWithSave();
    GAME::SAVE_FILE s;
    ASSERT_TRUE(GAME::ReadSaveFile(Save(1), s, nullptr));
    EXPECT_EQ(s.regCg, joins);
    // The resumed puzzle still remembers its source save, so leaving writes there.
    EXPECT_FALSE(std::filesystem::exists(Save(2))) << "the save it came from, not a new one";
    EXPECT_FALSE(std::filesystem::exists(Aside()));
}

TEST_F(AsideGame, APuzzleKeptAsideStaysWithItsPlayerAndIsOfferedWhenHeIsChosenAgain) {
    JoinTwo();
    const int joins = board().regCg;
    ASSERT_TRUE(KeptWith(Aside(), joins));
    const std::string his = Aside();

    // The game comes back with another player last.
    folder.AddLastPlayer("Маша");
    Restart();
    ASSERT_EQ(controller().profile->name, "Маша");
    EXPECT_EQ(controller().asideOffer, nullptr);
    EXPECT_FALSE(std::filesystem::exists(Aside())) << "nothing of his in her folder";
    EXPECT_TRUE(std::filesystem::exists(his));

    // Switching back to the first player is what brings up his kept puzzle.
    ClickOn(controller().changePlayer);
    ASSERT_NE(Manager(), nullptr);
    ClickName("Игрок");
    ClickOn(Manager()->buttonOk.get());
    ASSERT_EQ(controller().profile->name, "Игрок");
    ASSERT_NE(controller().asideOffer, nullptr);
    player->Key(kEnter);
    ASSERT_EQ(controller().MenuState, PUZZLE::PLAYING);
    EXPECT_EQ(board().regCg, joins);
}

TEST_F(AsideGame, AFailedWriteIsToldOnceAndLeavesTheEarlierFileWhole) {
    JoinTwo();
    ASSERT_TRUE(KeptWith(Aside(), board().regCg));
    const std::string earlier = testsupport::ReadBytes(Aside());
    {
        // While `full` lives, writes are held to 64 bytes, so the next attempt to keep the puzzle
        // aside fails.
        testsupport::FileSizeLimit full(64);
        JoinTwo();
        // Eventually is used because the file is written on another thread, not within one step.
        ASSERT_TRUE(Eventually([&] { return controller().asideNotice != nullptr; }));
        player->Key(kEnter);
        EXPECT_EQ(controller().asideNotice, nullptr);
        EXPECT_EQ(controller().MenuState, PUZZLE::PLAYING) << "play goes on";
        JoinTwo();
        // Another join and three seconds give the writer more failed tries; none of them may show
        // the notice again.
        player->Wait(3);
        EXPECT_EQ(controller().asideNotice, nullptr) << "told once";
        // Checked while the disk is still full: once it has room again, the
        // retry may rightly bring the file up to date.
        EXPECT_EQ(testsupport::ReadBytes(Aside()), earlier);
    }
}

TEST_F(AsideGame, AKeptFileThatIsNoPuzzleIsSetApartWithItsReasonAndNothingIsOffered) {
    // Text that is no puzzle written over the kept file, so the restart must reject it, rename it
    // with ".damaged" and show a notice that Enter closes.
    std::ofstream(Aside(), std::ios::trunc) << "not a puzzle";
    Restart();
    EXPECT_EQ(controller().asideOffer, nullptr);
    ASSERT_NE(controller().asideNotice, nullptr);
    EXPECT_FALSE(std::filesystem::exists(Aside()));
    EXPECT_TRUE(std::filesystem::exists(Aside() + ".damaged"));
    player->Key(kEnter);
    EXPECT_EQ(controller().asideNotice, nullptr);
}

}  // namespace
