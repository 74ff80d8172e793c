// A disk that fills up while the player saves: he is told, the puzzle in play
// and the save already on disk both stay, and he decides whether to go on
// without the new save.
#include <filesystem>
#include <string>

#include "GAME/MENU/PUZZLE_BOOK.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "GAME/WIDGETS/PUZZLE_QUESTION.h"
#include "tests/menu/PlayingGame.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

using GAME::PUZZLE;

namespace {

class SaveFailure : public PlayingGame {
protected:
    // Resumes the only save from the saves tab and joins one more piece.
    void ResumeAndPlayOn() {
        ClickOn(controller().cBook->bmass[GAME::PUZZLE_BOOK::kCategoryTabs + 1].get());  // below the own pictures
        player->Key(0x0D);
        ASSERT_EQ(controller().MenuState, PUZZLE::PLAYING);
        const int joins = board().regCg;
        while (board().regCg == joins) ASSERT_TRUE(player->PlaceOne(board()));
    }
    std::string SavePath() { return std::string(controller().profile->GetPlayerDir()) + "1.pzl"; }
};

}  // namespace

TEST_F(SaveFailure, TheEarlierSaveStaysWholeAndThePlayerChoosesWhatNext) {
    while (board().regCg < 2) ASSERT_TRUE(player->PlaceOne(board()));
    LeaveWithSave();
    ASSERT_EQ(controller().MenuState, PUZZLE::MENU);
    const std::string saved = testsupport::ReadBytes(SavePath());
    ASSERT_FALSE(saved.empty());
    ResumeAndPlayOn();
    // The join is kept aside before the disk fills, so nothing of it is still being written.
    ASSERT_TRUE(KeptWith(controller().AsidePath(), board().regCg));

    testsupport::FileSizeLimit full(saved.size() / 2);
    // Leaving: the player is told and may play on...
    LeaveWithSave();
    ASSERT_NE(controller().saveFailQ, nullptr);
    EXPECT_EQ(controller().MenuState, PUZZLE::PLAYING);
    player->Key(0x1B);
    EXPECT_EQ(controller().saveFailQ, nullptr);
    ASSERT_EQ(controller().MenuState, PUZZLE::PLAYING);
    EXPECT_NE(controller().pPieceSys, nullptr);
    // ...or leave without the new save.
    LeaveWithSave();
    ASSERT_NE(controller().saveFailQ, nullptr);
    player->Key(0x0D);
    EXPECT_EQ(controller().MenuState, PUZZLE::MENU);
    EXPECT_EQ(testsupport::ReadBytes(SavePath()), saved);

    // Control+Q asks the same, and a second Control+Q ends the game anyway.
    ResumeAndPlayOn();
    // The puzzle kept aside cannot be written either: told once, and play goes on.
    ASSERT_TRUE(Eventually([&] { return controller().asideNotice != nullptr; }));
    player->Key(0x1B);
    ASSERT_EQ(controller().asideNotice, nullptr);
    player->WithControl(0x51);
    ASSERT_NE(controller().saveFailQ, nullptr);
    EXPECT_FALSE(Game->Closing());
    player->WithControl(0x51);
    EXPECT_TRUE(Game->Closing());
    EXPECT_EQ(testsupport::ReadBytes(SavePath()), saved);
    // Nothing half-written is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(controller().profile->GetPlayerDir()))
        EXPECT_TRUE(entry.path().filename().string().find(".pzl") == std::string::npos || entry.path() == SavePath())
            << entry.path();
}
