// The menu's own windows and keys, and a book built from whatever pzls.xml holds.
#include <fstream>

#include "GAME/MENU/FRAME_CHOISE_GROUP.h"
#include "GAME/PLAYERS/LIDER_BOARD.h"
#include "GAME/MENU/PUZZLE_BOOK.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/WINDOWS/PUZZLE_QUIT_QUEST.h"
#include "GAME/PLAYERS/TROFEI_PANEL.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "tests/menu/MenuGame.h"

using GAME::PUZZLE;

TEST_F(MenuGame, TrophyPanelOpensFromItsButtonAndClosesWithEnter) {
    PUZZLE& c = controller();
    ClickOn(c.BtnTrophy);
    ASSERT_NE(c.trofeiBoard, nullptr);
    // While it is open the book takes no input.
    player->Key(0x0D);
    EXPECT_EQ(c.trofeiBoard, nullptr);
    EXPECT_EQ(c.MenuState, PUZZLE::MENU);
}

TEST_F(MenuGame, EscapeAsksToQuitAndYesEndsTheProgram) {
    PUZZLE& c = controller();
    player->Key(0x1B);
    ASSERT_NE(c.quitQ, nullptr);
    player->Key(0x1B);
    EXPECT_EQ(c.quitQ, nullptr);
    EXPECT_FALSE(Game->Closing());
    ClickOn(c.BtnQuit);
    ASSERT_NE(c.quitQ, nullptr);
    player->Key(0x0D);
    EXPECT_TRUE(Game->Closing());
}

TEST_F(MenuGame, GreyedScoresButtonOpensNothing) {
    // A new player has no finished puzzle to list.
    PUZZLE& c = controller();
    EXPECT_FALSE(c.BtnScors->active);
    ClickOn(c.BtnScors);
    EXPECT_EQ(c.scbrd, nullptr);
    EXPECT_EQ(c.quitQ, nullptr);
    EXPECT_EQ(c.MenuState, PUZZLE::MENU);
}

TEST_F(MenuGame, LeaderBoardListsThePlayerAndClosesWithEnter) {
    PUZZLE& c = controller();
    ClickOn(c.BtnTop);
    ASSERT_NE(c.lidersB, nullptr);
    EXPECT_EQ(c.lidersB->vectLiders.size(), 1u);
    player->Key(0x0D);
    EXPECT_EQ(c.lidersB, nullptr);
}

namespace {

// The game booted on a puzzle list of the test's own.
class ListGame : public MenuGame {
protected:
    void SetUp() override {}
    void Boot(const char* list) {
        if (list)
            std::ofstream(folder.Game() / "pzls.xml") << list;
        else
            std::filesystem::remove(folder.Game() / "pzls.xml");
        MenuGame::SetUp();
    }
    // Neither Enter nor the play or cut button starts anything.
    void ExpectNothingStarts() {
        PUZZLE& c = controller();
        player->Key(0x0D);
        ClickOn(c.BtnStart);
        ClickOn(c.BtnChange);
        EXPECT_EQ(c.MenuState, PUZZLE::MENU);
        EXPECT_EQ(c.pPieceSys, nullptr);
    }
};

}  // namespace

TEST_F(ListGame, MissingListLeavesAnEmptyBookThatStartsNothing) {
    Boot(nullptr);
    EXPECT_TRUE(controller().framesGroupList.empty());
    EXPECT_EQ(controller().cBook->categories, 0);
    ExpectNothingStarts();
}

TEST_F(ListGame, BrokenListLeavesAnEmptyBookThatStartsNothing) {
    Boot("<pzls><category><pic adrSm=");
    EXPECT_TRUE(controller().framesGroupList.empty());
    ExpectNothingStarts();
}

TEST_F(ListGame, EmptyAndSinglePictureCategories) {
    // The first category has no picture; the second one picture, which is
    // preselected although the usual preselection is the second thumbnail.
    Boot(R"(<pzls><empty/><one><p adrSm="space_earth_pre.png" adrFm="space_earth.png" amount="12"/></one></pzls>)");
    PUZZLE& c = controller();
    ASSERT_EQ(c.framesGroupList.size(), 2u);
    EXPECT_EQ(c.cBook->categories, 2);
    ExpectNothingStarts();
    ClickOn(c.cBook->bmass[1].get());
    ASSERT_EQ(c.numgroup, 2);
    player->Key(0x0D);
    ASSERT_EQ(c.MenuState, PUZZLE::PLAYING);
    EXPECT_EQ(c.pPieceSys->imgAdr, "space_earth.png");
}

TEST_F(MenuGame, EveryCategoryOfTheListHasATab) {
    EXPECT_EQ(controller().framesGroupList.size(), 5u);
    EXPECT_EQ(controller().cBook->categories, 5);
    for (int tab = 1; tab <= 5; ++tab) {
        ClickOn(controller().cBook->bmass[static_cast<std::size_t>(tab - 1)].get());
        EXPECT_EQ(controller().numgroup, tab);
        EXPECT_NE(controller().ShownGroup(), nullptr);
    }
}
