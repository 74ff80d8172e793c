// The list of players: newest on top, selection by a click on a row, scrolling
// once the list outgrows its box, deletion, and names drawn as they are.
#include <memory>
#include <string>
#include <vector>

#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZLISTBOX.h"
#include "tests/gfx/TestPictures.h"
#include "tests/widgets/WidgetTest.h"

using namespace ZOT;

namespace {

// A 400 x 200 box at (100, 100) with 40-pixel rows: row i's text is centred at
// y = 140 + 40 i and the row takes presses 20 pixels either side, so four rows
// fit whole (the fifth would reach 20 pixels below the box).
class ListBoxTest : public WidgetTest {
protected:
    ListBoxTest() {
        const std::string strip = Picture(64, 16);
        list = std::make_unique<ZLISTBOX>(Picture(400, 200).c_str(), Picture(360, 40).c_str(), strip.c_str(),
                                          strip.c_str(), strip.c_str());
        list->SetSize(400, 200);
        list->SetPos(100, 100);
    }
    void Fill(int n) {
        for (int i = 0; i < n; ++i) {
            names.push_back("n" + std::to_string(i));
            list->AddElement(font.get(), names.back().c_str());
        }
    }
    int Update() { return list->Update(0, 0); }
    void ClickRow(int row) {
        const int y = 140 + 40 * row;
        Step(150, y, Btn::Down, [&] { return Update(); });
        Step(150, y, Btn::Up, [&] { return Update(); });
    }
    std::string Selected() const {
        const char* s = list->GetSelectedString();
        return s ? s : "(none)";
    }

    std::unique_ptr<ZFONT> font{SquareFont(game.dir(), 20)};
    std::unique_ptr<ZLISTBOX> list;
    std::vector<std::string> names;
};

}  // namespace

TEST_F(ListBoxTest, NewestIsOnTopAndTheScrollBarReachesTheOldest) {
    Fill(7);
    EXPECT_EQ(Selected(), "n6") << "the newest is selected";
    Update();
    EXPECT_EQ(list->maxEl, 4);
    EXPECT_EQ(list->slider->MAX, 3);
    struct Case {
        int scrolled;
        std::vector<std::string> rows;
    };
    const Case cases[] = {{0, {"n6", "n5", "n4", "n3"}}, {3, {"n3", "n2", "n1", "n0"}}};
    for (const Case& c : cases) {
        list->slider->SetValue(static_cast<float>(c.scrolled));
        for (int row = 0; row < 4; ++row) {
            ClickRow(row);
            EXPECT_EQ(Selected(), c.rows[static_cast<std::size_t>(row)]) << "row " << row;
        }
    }
    // Between two rows' texts the lower half belongs to the lower row.
    list->slider->SetValue(0);
    Step(150, 161, Btn::Down, [&] { return Update(); });
    EXPECT_EQ(Selected(), "n5");
    Step(150, 159, Btn::None, [&] { return Update(); });
    EXPECT_EQ(Selected(), "n6") << "held, the selection follows the mouse";
}

TEST_F(ListBoxTest, EmptyRowsOfAShortListSelectNothing) {
    Fill(2);
    Update();
    EXPECT_EQ(list->slider->MAX, 0);
    ClickRow(1);
    EXPECT_EQ(Selected(), "n0");
    ClickRow(3);
    EXPECT_EQ(Selected(), "n0");
    EXPECT_EQ(list->SelectEl, 0);
    EXPECT_TRUE(list->vect[0].pushed);
    EXPECT_FALSE(list->vect[1].pushed);
}

TEST_F(ListBoxTest, DeletingSelectsTheNeighbourAndEmptiesCleanly) {
    Fill(6);
    Update();
    list->slider->SetValue(2);
    ClickRow(0);
    ASSERT_EQ(Selected(), "n3");
    EXPECT_EQ(list->DelElement(), 0);
    EXPECT_EQ(Selected(), "n2") << "the neighbour shown below it";
    EXPECT_EQ(list->slider->GetValue(), 1) << "the list scrolls back one row";
    EXPECT_FALSE(list->SearchMatches("n3"));

    ClickRow(3);
    ASSERT_EQ(Selected(), "n0");
    EXPECT_EQ(list->DelElement(), 0);
    EXPECT_EQ(Selected(), "n1") << "the bottom row went: the one above it";
    while (list->vect.size() > 1) list->DelElement();
    EXPECT_EQ(list->DelElement(), 0) << "the only element";
    EXPECT_TRUE(list->vect.empty());
    EXPECT_EQ(list->GetSelectedString(), nullptr);
    EXPECT_EQ(list->DelElement(), 1);
    Update();
    list->Render(0);
    ClickRow(0);
    EXPECT_EQ(list->GetSelectedString(), nullptr);

    names.push_back("Маша");
    list->AddElement(font.get(), names.back().c_str());
    EXPECT_EQ(Selected(), "Маша");
    EXPECT_TRUE(list->SearchMatches("Маша"));
    EXPECT_FALSE(list->SearchMatches("маша")) << "names differ by case";
}

TEST_F(ListBoxTest, RowsShowTheirNumberAndTheNameAsText) {
    // Names are folder names: a '%' in one is a character, never a format.
    names = {"%s%n%s", "Аня"};
    for (const std::string& n : names) list->AddElement(font.get(), n.c_str());
    list->color = 0xFF112233u;
    Update();
    game.recorder().Clear();
    list->Render(0);
    // The box, then for row 0 ("Аня", selected): the bar, "1", the three
    // letters; for row 1: "2" and the six characters of "%s%n%s".
    const auto& drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u + 1 + 1 + 3 + 1 + 6);
    EXPECT_EQ(static_cast<int>(drawn[1].corners[0].x), 100 + 210 - 180);
    EXPECT_EQ(static_cast<int>(drawn[1].corners[0].y), 100 + 35 - 20);
    struct Glyph {
        std::size_t at;
        int x, y;
    };
    // Rows are centred on their text line, 140 and 180, less half the font's
    // size; the glyphs, clipped to the 16-pixel page, advance by 16.
    const Glyph glyphs[] = {{2, 145, 130}, {3, 200, 130}, {6, 145, 170}, {7, 200, 170}, {12, 280, 170}};
    for (const Glyph& g : glyphs) {
        SCOPED_TRACE(g.at);
        EXPECT_EQ(static_cast<int>(drawn[g.at].corners[0].x), g.x);
        EXPECT_EQ(static_cast<int>(drawn[g.at].corners[0].y), g.y);
        EXPECT_EQ(drawn[g.at].colour, 0xFF112233u);
    }
}
