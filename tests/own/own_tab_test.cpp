// An own picture played, saved and resumed exactly, listed on its tab and
// removed from there; its save then stays on the saves tab, greyed with the
// reason, and cannot be started.
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/MENU/FRAME.h"
#include "GAME/MENU/OWN_TAB.h"
#include "GAME/MENU/PUZZLE_BOOK.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "GAME/KEEPING/PUZZLE_PROGRESS.h"
#include "GAME/WIDGETS/PUZZLE_QUESTION.h"
#include "GAME/MENU/PUZZLE_SAVEPANEL.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "GAME/PLAYERS/ITEM_SCORE.h"
#include "GAME/PLAYERS/SCORE_BOARD.h"
#include "GAME/GameGlobals.h"
#include "tests/own/OwnGame.h"

using GAME::PUZZLE;
namespace fs = std::filesystem;

namespace {

struct Kept {
    ZST::fPOINT pos;
    int turn, group, pocket;
};

std::vector<Kept> Pieces(const GAME::PUZZLE_PIECES_SYSTEM& b) {
    std::vector<Kept> kept;
    for (const GAME::PUZZLE_PIECES* p : b.regularList) kept.push_back({p->spr->pos, p->rottata, p->nstr, p->vk});
    return kept;
}

auto Registers(const GAME::PUZZLE_PIECES_SYSTEM& b) {
    return std::make_tuple(b.regBr, b.regF, b.regH, b.regCg, b.regScore, b.regPafos, b.countstr, b.opt.minCount,
                           b.opt.rotata, b.countPieceX, b.countPieceY);
}

}  // namespace

TEST_F(OwnGame, AnOwnPictureIsSavedResumedExactlyRemovedAndItsSaveGreyed) {
    PUZZLE& c = controller();
    GAME::PUZZLE_PIECES_SYSTEM* board = PlayDropped(MakePicture("сад.jpg", 1600, 1200, Format::Jpeg));
    ASSERT_NE(board, nullptr);

    // A picture dropped during play is not taken; the player learns where to add it.
    const std::vector<std::string> before = OwnFiles();
    Drop(MakePicture("ещё.png", 400, 400, Format::Png));
    ASSERT_NE(c.ownQ, nullptr);
    EXPECT_STREQ(c.ownQ->question, chTEXT_OWN_IN_PLAY);
    EXPECT_TRUE(c.ownQ->IsNotice());
    player->Key(0x1B);  // a notice has nothing to refuse: Escape reads it too
    EXPECT_EQ(c.ownQ, nullptr);
    EXPECT_EQ(OwnFiles(), before);
    ASSERT_EQ(c.pPieceSys, board) << "the puzzle goes on";

    while (board->regCg < 2) ASSERT_TRUE(player->PlaceOne(*board));
    player->Wait(1.5f);  // the clock runs
    const std::vector<Kept> kept = Pieces(*board);
    const auto saved = Registers(*board);
    LeaveWithSave();
    ASSERT_EQ(c.MenuState, PUZZLE::MENU);
    // The save names the picture alone, with no pack: it lives beside the save.
    const fs::path save = fs::path(c.profile->GetPlayerDir()) / "1.pzl";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(save.c_str()));
    EXPECT_STREQ(doc.child("Save").attribute("ImgPkAdr").as_string("?"), "");
    EXPECT_STREQ(doc.child("Save").attribute("ImgAdr").as_string(), "сад.jpg");
    EXPECT_STREQ(doc.child("Save").attribute("ImgSmAdr").as_string(), "сад.mini.jpg");
    // The clock ran on while the questions were open: the time kept is the file's.
    const float time = doc.child("Save").attribute("regTa").as_float();
    EXPECT_GE(time, 1.5f);

    // A new game finds it on the saves tab and resumes it as it was.
    delete puzzle;
    puzzle = new PUZZLE();
    player->Wait(0.2f);
    PUZZLE& again = controller();
    ASSERT_TRUE(again.saves);
    ClickOn(again.cBook->bmass[GAME::PUZZLE_BOOK::kCategoryTabs + 1].get());
    ASSERT_EQ(again.numgroup, PUZZLE::kSavesTab);
    ASSERT_EQ(again.sPanel->vFrameList.size(), 1u);
    EXPECT_TRUE(again.sPanel->vFrameList[0]->fault.empty());
    player->Key(0x0D);
    ASSERT_EQ(again.MenuState, PUZZLE::PLAYING);
    board = again.pPieceSys;
    EXPECT_EQ(Registers(*board), saved);
    // The clock goes on from there; the key that started it took a few steps.
    EXPECT_NEAR(board->regTa, time, 0.05f);
    ASSERT_EQ(board->regularList.size(), kept.size());
    const std::vector<Kept> resumed = Pieces(*board);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        EXPECT_NEAR(resumed[i].pos.x, kept[i].pos.x, 1.0f);
        EXPECT_NEAR(resumed[i].pos.y, kept[i].pos.y, 1.0f);
        EXPECT_EQ(resumed[i].turn, kept[i].turn);
        EXPECT_EQ(resumed[i].group, kept[i].group);
        EXPECT_EQ(resumed[i].pocket, kept[i].pocket);
    }
    LeaveWithSave();  // saved again
    ASSERT_EQ(again.MenuState, PUZZLE::MENU);

    // Its tab lists it; the trash asks first, and no keeps it.
    ClickOn(again.cBook->bmass[GAME::PUZZLE_BOOK::kCategoryTabs].get());
    ASSERT_EQ(again.numgroup, PUZZLE::kOwnTab);
    ASSERT_EQ(again.own->group->vFrameList.size(), 1u);
    EXPECT_EQ(again.own->group->vFrameList[0]->adrFm, (OwnFolder() / "сад.jpg").string());
    ClickOn(again.own->del.get());
    ASSERT_NE(again.ownQ, nullptr);
    EXPECT_STREQ(again.ownQ->question, chTEXT_OWN_DELETE);
    EXPECT_FALSE(again.ownQ->IsNotice()) << "a question, yes or no";
    player->Key(0x1B);
    EXPECT_EQ(OwnFiles().size(), 2u);
    ClickOn(again.own->del.get());
    ASSERT_NE(again.ownQ, nullptr);
    player->Key(0x0D);
    EXPECT_TRUE(OwnFiles().empty());
    EXPECT_TRUE(again.own->group->vFrameList.empty());
    player->Step();  // the empty tab says how to add one

    // The save stays, greyed with the reason once its tab shows it, and is not started.
    ASSERT_TRUE(again.saves);
    ClickOn(again.cBook->bmass[GAME::PUZZLE_BOOK::kCategoryTabs + 1].get());
    ASSERT_EQ(again.numgroup, PUZZLE::kSavesTab);
    ASSERT_EQ(again.sPanel->vFrameList.size(), 1u);
    EXPECT_EQ(again.sPanel->vFrameList[0]->fault, GAME::kOwnPictureGone);
    EXPECT_NE(again.sPanel->vFrameList[0]->GetColor(), 0xFFFFFFFFu);
    player->Key(0x0D);
    player->Wait(0.3f);
    EXPECT_EQ(again.MenuState, PUZZLE::MENU);
    EXPECT_EQ(again.pPieceSys, nullptr);
    EXPECT_TRUE(fs::exists(save)) << "the panel never deletes a save on its own";
}

TEST_F(OwnGame, AWonOwnPictureIsOnRecordByItsThumbnailWhichTheScoreBoardShows) {
    PUZZLE& c = controller();
    GAME::PUZZLE_PIECES_SYSTEM* board = PlayDropped(MakePicture("луг.png", 800, 600, Format::Png));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(player->Solve(*board, 300));
    ASSERT_TRUE(WaitFor([&] { return board->winPanel != nullptr; }, 60));
    const std::vector<GAME::PROGRESS_ITEM> results =
        GAME::ReadProgress(std::string(c.profile->GetPlayerDir()) + C_NAME_PROGRESS_FILE);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].face, "луг.mini.jpg") << "a name, never a path";
    ASSERT_EQ(CloseWinAndCountScores(*board), 1u);
    EXPECT_NE(c.scbrd->vectLiders[0]->small_pic->GetTexture(), zot->defaultTexture) << "its own thumbnail";
}
