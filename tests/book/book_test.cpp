// The book: a tab for each category, the own pictures' and the saves tab, the tab marked open,
// and a layout that keeps tabs, thumbnails and page buttons on the pages.
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/MENU/PUZZLE_BOOK.h"
#include "gfx/HELPERS/ZFONT.h"
#include "tests/book/BookTest.h"

namespace {

// Edges of a drawn area in screen pixels; the layout checks below take top as the smaller y.
struct Box {
    float left, top, right, bottom;
};

// The outer box of a nine-tile page.
Box Outer(const GAME::ZTILE_MAP_9& page) {
    // Each corner tile is extended half its drawn size from its centre, with data.v[3].x taken as
    // the width and data.v[1].y as the height.
    const ZSPRITE& ul = *page.spr11;
    const ZSPRITE& dr = *page.spr33;
    return {ul.pos.x - ul.data.v[3].x / 2, ul.pos.y - ul.data.v[1].y / 2, dr.pos.x + dr.data.v[3].x / 2,
            dr.pos.y + dr.data.v[1].y / 2};
}

// A tab's frame as drawn.
Box Frame(const BUTTONACT& tab) {
    // wh is the tab's whole frame size, centred on pos.
    const auto w = static_cast<float>(tab.wh.x), h = static_cast<float>(tab.wh.y);
    return {tab.pos.x - w / 2, tab.pos.y - h / 2, tab.pos.x + w / 2, tab.pos.y + h / 2};
}

}  // namespace

TEST_F(BookTest, OneTabForEachCategoryUpToFiveThenOwnPicturesAndSaves) {
    GAME::PUZZLE_BOOK book;
    const char* const captions[] = {chTEXT_BOOK_0, chTEXT_BOOK_1, chTEXT_BOOK_2, chTEXT_BOOK_3, chTEXT_BOOK_4};
    struct Case {
        int categories;
        bool saves;
        int tabs;
    };
    // Seven categories still give five tabs, so the sixth and seventh have none.
    const Case cases[] = {{0, false, 0}, {0, true, 0}, {3, false, 3}, {3, true, 3}, {5, true, 5}, {7, true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.categories) + " categories" + (c.saves ? " and saves" : ""));
        book.SetCategoryCount(c.categories);
        book.Saves(c.saves);
        game.recorder().Clear();
        book.Render();
        // A tab counts as drawn when any recorded primitive uses its texture; bmass holds the five
        // category tabs, then the own pictures' tab at 5 and the saves tab at 6.
        std::vector<bool> drawn(book.bmass.size(), false);
        for (const ZOT::RecordedPrimitive& p : Drawn())
            for (std::size_t k = 0; k < book.bmass.size(); ++k)
                drawn[k] = drawn[k] || p.texture == book.bmass[k]->GetTexture();
        for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(drawn[k], static_cast<int>(k) < c.tabs) << "tab " << k + 1;
        EXPECT_TRUE(drawn[5]) << "the own pictures' tab is always there";
        EXPECT_EQ(drawn[6], c.saves);

        // The own pictures' tab takes the place after the last category tab,
        // the saves tab the one after it.
        const float step = book.bmass[1]->pos.y - book.bmass[0]->pos.y;
        // The step is taken between the first two tabs whether they are shown or not; with no
        // category tab the own pictures' tab takes the first place, and with 3 it sits one step
        // below tab 3.
        const float expected =
            c.tabs == 0 ? book.bmass[0]->pos.y : book.bmass[static_cast<std::size_t>(c.tabs - 1)]->pos.y + step;
        EXPECT_NEAR(book.bmass[5]->pos.y, expected, 1);
        EXPECT_NEAR(book.bmass[6]->pos.y, expected + step, 1);

        // A caption on each tab shown.
        std::size_t letters = pugi::as_wide(chTEXT_BOOK_OWN).size();
        // The expected count assumes one primitive per wide character of each caption shown, so a
        // hidden tab's caption or a doubled one changes it.
        for (int k = 0; k < c.tabs; ++k) letters += pugi::as_wide(captions[k]).size();
        if (c.saves) letters += pugi::as_wide(chTEXT_BOOK_SAVE).size();
        game.recorder().Clear();
        book.RenderActiveButtons();
        EXPECT_EQ(Drawn().size(), letters);

        // Only the tabs shown answer the mouse.
        book.DropButton(0);
        // DropButton(0) first leaves no tab open, so a shown tab can go to hover state 1 under the
        // mouse, while a hidden one stays at 0.
        for (std::size_t k = 0; k < 5; ++k) {
            const ZST::iPOINT at = At(*book.bmass[k]);
            player.MoveTo(at.x, at.y);
            book.Update();
            EXPECT_EQ(book.bmass[k]->GetState(), static_cast<int>(k) < c.tabs ? 1 : 0) << "tab " << k + 1;
        }
    }
}

// Tab numbers start at 1, and kOwnTab and kSavesTab select the last two entries; 6 and 0 mark
// none, and the closing 1 shows a mark comes back after none.
TEST_F(BookTest, DropButtonMarksTheOpenTab) {
    GAME::PUZZLE_BOOK book;
    book.SetCategoryCount(5);
    book.Saves(true);
    struct Case {
        int n;
        int marked;  // index in bmass, -1 for none
    };
    const Case cases[] = {{1, 0},  {3, 2},  {5, 4}, {GAME::PUZZLE_BOOK::kOwnTab, 5}, {GAME::PUZZLE_BOOK::kSavesTab, 6},
                          {6, -1}, {0, -1}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.n));
        book.DropButton(c.n);
        for (std::size_t k = 0; k < book.bmass.size(); ++k) {
            const bool open = static_cast<int>(k) == c.marked;
            // The open tab is the only inactive one and the only one in state 3; every other is
            // active in state 0.
            EXPECT_EQ(book.bmass[k]->active, !open) << k;
            EXPECT_EQ(book.bmass[k]->GetState(), open ? 3 : 0) << k;
        }
        if (c.marked < 0) continue;
        // The open tab keeps its frame under the mouse.
        const ZST::iPOINT at = At(*book.bmass[static_cast<std::size_t>(c.marked)]);
        player.MoveTo(at.x, at.y);
        // Hovering leaves the open tab in state 3 instead of the hover state 1 seen in the
        // previous test.
        book.Update();
        EXPECT_EQ(book.bmass[static_cast<std::size_t>(c.marked)]->GetState(), 3);
    }
}

TEST_F(BookTest, TabsThumbnailsAndPageButtonsStayOnThePages) {
    GAME::PUZZLE_BOOK book;
    book.SetCategoryCount(5);
    book.Saves(true);
    // Nine pictures give two spreads, so both page buttons are placed too.
    auto group = Category(9);
    for (const ZST::iPOINT screen : {ZST::iPOINT(1024, 768), ZST::iPOINT(1440, 900), ZST::iPOINT(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        book.Reset(screen.x, screen.y);
        group->SetPos(screen.x / 2, screen.y / 2);
        // Both pages are boxed from their corner tiles, and the paper below is that box less one
        // corner tile on each side.
        const Box left = Outer(*book.lbook), right = Outer(*book.rbook);
        EXPECT_GE(left.left, 0);
        EXPECT_LE(right.right, static_cast<float>(screen.x));
        EXPECT_EQ(left.top, right.top);
        EXPECT_EQ(left.bottom, right.bottom);
        EXPECT_GE(left.right, right.left) << "the pages meet at the spine";
        // The paper: inside the cover edges, the corner tiles' size.
        const Box paper = {left.left + book.lbook->spr11->data.v[3].x, left.top + book.lbook->spr11->data.v[1].y,
                           right.right - book.rbook->spr33->data.v[3].x, left.bottom - book.lbook->spr33->data.v[1].y};

        // Starting from the book's top, the first tab may not begin above it.
        Box previous = {0, 0, 0, left.top};
        for (const auto& tab : book.bmass) {
            const Box f = Frame(*tab);
            EXPECT_GE(f.top, previous.bottom) << "tabs do not overlap";
            // Each tab's left edge lies left of the book and its right edge right of the book's
            // left edge.
            EXPECT_LT(f.left, left.left) << "a tab sticks out of the book";
            EXPECT_GT(f.right, left.left) << "and is tucked under the page";
            previous = f;
        }
        EXPECT_LE(previous.bottom, left.bottom) << "the saves tab ends above the book's lower edge";

        for (const auto& frame : group->vFrameList) {
            // 10 pixels on each side are added for the plate under the thumbnail.
            const float halfW = frame->data.v[3].x / 2 + 10, halfH = frame->data.v[1].y / 2 + 10;  // with the plate
            EXPECT_GE(frame->pos.x - halfW, paper.left);
            EXPECT_GE(frame->pos.y - halfH, paper.top);
            // The info box reaches 10 right of the picture and 48 below it.
            EXPECT_LE(frame->pos.x + frame->data.v[3].x / 2 + 10, paper.right);
            EXPECT_LE(frame->pos.y + frame->data.v[1].y / 2 + 48, paper.bottom);
        }
        // Only the button centres are checked: between the paper's sides and above its lower edge.
        for (const ZBUTTONMAP4* button : {group->backward.get(), group->forward.get()}) {
            EXPECT_GT(button->pos.x, paper.left);
            EXPECT_LT(button->pos.x, paper.right);
            EXPECT_LT(button->pos.y, paper.bottom);
        }
    }
}
