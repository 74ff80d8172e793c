// The book with the game's own categories on a real display, every tab open in
// turn, at the smallest and the largest screen the game offers, and a longer
// category turned to its second spread. With ZOT_SHOT_DIR set each frame is
// saved there as book_<width>x<height>_<tab>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "GAME/GameGlobals.h"
#include "GAME/MENU/FRAME_CHOISE_GROUP.h"
#include "GAME/MENU/PUZZLE_BOOK.h"
#include "GAME/MENU/TABLE_SPRITE.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/book/PuzzleList.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/DisplayGame.h"

namespace {

using Groups = std::vector<std::unique_ptr<FRAME_CHOISE_GROUP>>;

// Builds one thumbnail group for each category ReadPuzzleList yields from `path`, in the list's
// order; the groups are not positioned yet.
Groups Categories(const std::string& path) {
    Groups groups;
    for (const GAME::PUZZLE_CATEGORY& category : GAME::ReadPuzzleList(path, GAME::PUZZLE_BOOK::kCategoryTabs))
        groups.push_back(std::make_unique<FRAME_CHOISE_GROUP>(category));
    return groups;
}

// One click on `button`, as the engine reports it to two updates.
void Click(FRAME_CHOISE_GROUP& group, const ZSPRITE& button) {
    // The pointer is moved onto the button before the press, so both the press and the release
    // land on it.
    INPUTNAME->EventMouseMove(static_cast<int>(button.pos.x), static_cast<int>(button.pos.y));
    for (bool down : {true, false}) {
        // Each half of the click is seen by one group Update; INPUTNAME->Update(0) after it moves
        // the input on, so the next pass sees the release.
        INPUTNAME->EventMouseLkm(down);
        group.Update();
        INPUTNAME->Update(0);
    }
}

}  // namespace

TEST(BookOnDisplay, EveryTabAtTheSmallestAndLargestScreen) {
    testsupport::DisplayGame display;
    // Without a display the test is skipped, not failed.
    if (!display.Booted()) GTEST_SKIP() << "no display";
    pugi::xml_document longer;
    ASSERT_TRUE(longer.load_string(booktest::CategoryXml(17).c_str()));
    Groups groups = Categories("pzls.xml");
    ASSERT_EQ(groups.size(), 5u);
    // A sixth group of 17 pictures, three spreads of eight, is added so one tab shows a later
    // spread.
    groups.push_back(std::make_unique<FRAME_CHOISE_GROUP>(GAME::ReadPuzzleCategory(longer.first_child())));
    groups.back()->SetPos(Game->MS->x, Game->MS->y);
    // One click on forward turns only this group to its second spread, which numPage 1 confirms;
    // the other groups stay on their first.
    Click(*groups.back(), *groups.back()->forward);
    ASSERT_EQ(groups.back()->numPage, 1);

    GAME::PUZZLE_BOOK book;
    book.SetCategoryCount(static_cast<int>(groups.size()));
    book.Saves(true);
    const std::unique_ptr<ZSPRITE> table(GAME::NewTableSprite());
    // At each screen the table sprite is tiled over it and the book laid out anew, and only then
    // are the groups centred.
    for (const ZST::iPOINT screen : {ZST::iPOINT(1024, 768), ZST::iPOINT(1920, 1080)}) {
        Game->ChangeResolution(screen.x, screen.y, false);
        GAME::TileOver(table.get(), screen.x, screen.y, *Game->MS);
        book.Reset(screen.x, screen.y);
        for (auto& group : groups) group->SetPos(screen.x / 2, screen.y / 2);
        for (std::size_t tab = 0; tab < groups.size(); ++tab) {
            // The five category tabs are named 1 to 5 and the added group "pages"; for it
            // DropButton(0) marks no tab.
            const std::string name = "book_" + std::to_string(screen.x) + "x" + std::to_string(screen.y) + "_" +
                                     (tab < 5 ? std::to_string(tab + 1) : "pages");
            SCOPED_TRACE(name);
            FRAME_CHOISE_GROUP& group = *groups[tab];
            book.DropButton(tab < 5 ? static_cast<int>(tab) + 1 : 0);
            const auto draw = [&](bool withGroup) {
                return DrawFrame([](ZOT::ZOTGFX&) {},
                                 [&](ZOT::ZOTGFX&) {
                                     table->Render(0);
                                     book.Render();
                                     if (withGroup) group.Render();
                                     book.RenderActiveButtons();
                                 });
            };
            // The frame is drawn once without the group and once with it, so a pixel that differs
            // near a thumbnail comes from the group alone.
            const Screen bare = draw(false);
            const Screen shot = draw(true);
            ASSERT_EQ(shot.w, screen.x);
            ASSERT_EQ(shot.h, screen.y);
            if (const char* dir = std::getenv("ZOT_SHOT_DIR"))
                WritePng(std::filesystem::path(dir) / (name + ".png"), shot.w, shot.h, shot.pixels);
            // Each thumbnail of the spread covers the page where it stands.
            for (int i = group.numPage * 8; i <= GAME::LastOnPage(group.vFrameList, group.numPage); ++i) {
                // Only the open spread is checked, i from numPage * 8 to LastOnPage, e.g. 8 to 15
                // for the 17-picture group on its second spread.
                const ZSPRITE& frame = *group.vFrameList[static_cast<std::size_t>(i)];
                const int x = static_cast<int>(frame.pos.x), y = static_cast<int>(frame.pos.y);
                int changed = 0;
                // A 5 by 5 grid of samples 5 pixels apart around the centre; more than 20 of the
                // 25 must differ, so a missing or misplaced thumbnail fails.
                for (int dy = -10; dy <= 10; dy += 5)
                    for (int dx = -10; dx <= 10; dx += 5) changed += shot.At(x + dx, y + dy) != bare.At(x + dx, y + dy);
                EXPECT_GT(changed, 20) << "thumbnail " << i;
            }
        }
    }
    // The starting resolution is restored for the tests that follow.
    Game->ChangeResolution(1024, 768, false);
}
