/*
 * Sets up the shared objects and three fonts for each book test, and lets a test hand one category
 * group to the engine's per-step update. Drive stores the group in a file-level pointer and
 * installs UpdateDriven as the engine's update; that function records each nonzero result of the
 * group's Update for Results to read. TearDown removes the update hook before it clears the
 * pointer and the results.
 */
#include "tests/book/BookTest.h"

#include <pugixml.hpp>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/book/PuzzleList.h"

namespace {

FRAME_CHOISE_GROUP* driven = nullptr;
std::vector<int> results;

int UpdateDriven() {
    // Zeros are left out, so Results holds only what the group reports, such as a picked index.
    if (const int r = driven->Update()) results.push_back(r);
    return 0;
}

}  // namespace

void BookTest::SetUp() {
    shared.emplace(*game.game, ZOT_GAME_DATA_DIR);
    shared->SetBlanks();
    {
        // The fonts are made inside this block, while the pack scope is alive.
        GAME::PackScope pack(C_NAME_PACK_FONTS, C_PAS_FONTS);
        shared->SetFonts(new ZOT::ZFONT(chFONT_COMIX, 0), new ZOT::ZFONT(chFONT_BIG, 0),
                         new ZOT::ZFONT(chFONT_EXPENSE, 0));
    }
}

void BookTest::TearDown() {
    // The hook is removed first, so no engine step can call UpdateDriven with a null or stale
    // group.
    game.game->SetUpd(nullptr);
    driven = nullptr;
    results.clear();
    shared.reset();
}

std::unique_ptr<FRAME_CHOISE_GROUP> BookTest::Category(int pictures) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(booktest::CategoryXml(pictures).c_str()));
    auto group = std::make_unique<FRAME_CHOISE_GROUP>(GAME::ReadPuzzleCategory(doc.first_child()));
    group->SetPos(512, 384);
    return group;
}

void BookTest::Drive(FRAME_CHOISE_GROUP& group) {
    driven = &group;
    results.clear();
    game.game->SetUpd(UpdateDriven);
}

std::vector<int>& BookTest::Results() { return results; }
