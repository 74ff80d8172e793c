// The open book of the main menu: two pages from nine tiles each, and tabs on
// its left edge, one for each picture category, one for the player's own
// pictures and one for the saved puzzles.
// The category shown on the pages is drawn by its own group between the book
// and the tab captions.
#pragma once

#include <array>
#include <memory>

#include "ST/STDATA.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "gfx/HELPERS/ZTILE_MAP_9.h"

namespace GAME {

class PUZZLE_BOOK {
public:
    static constexpr int kCategoryTabs = 5;
    static constexpr int kSavesTab = 10;  // DropButton's number for the saves tab
    static constexpr int kOwnTab = 11;    // and for the own pictures' tab

    // Pages from the book pack and tabs from the menu pack, laid out for the
    // engine's screen. No category tab shows until SetCategoryCount.
    PUZZLE_BOOK();

    // Lays pages and tabs out for a w x h screen.
    void Reset(int w, int h);
    // One tab for each category the puzzle list has, at most five; the own
    // pictures' tab goes below the last of them, the saves tab below that.
    void SetCategoryCount(int n);
    // Polls the tabs shown; a clicked tab runs its action.
    void Update();
    void Render();
    // The captions, drawn over the thumbnails that lie between.
    void RenderActiveButtons();
    // Marks tab n (1 to 5 a category, kOwnTab the own pictures, kSavesTab the
    // saves) as the open one;
    // every other tab becomes clickable.
    void DropButton(int n);
    // Whether the saves tab is offered.
    void Saves(bool b) { save = b; }

    ZST::iPOINT ul{0, 0}, dr{0, 0};  // the book's page area
    int dx = 0;                      // width of the spine the two pages share
    bool save = false;
    int categories = 0;              // category tabs shown
    // The tabs from top to bottom: the categories, the own pictures, the saves.
    std::array<std::unique_ptr<BUTTONACT>, kCategoryTabs + 2> bmass;
    std::unique_ptr<ZTILE_MAP_9> lbook, rbook;

private:
    BUTTONACT& OwnTab() const { return *bmass[kCategoryTabs]; }
    BUTTONACT& SaveTab() const { return *bmass[kCategoryTabs + 1]; }
    void PlaceTabs();
};

}  // namespace GAME
