// The trophy panel: which picture each trophy shows for a player's record, where
// the trophies stand, their tooltips, and how the panel closes.
#include <array>
#include <memory>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PLAYERS/TROFEI_PANEL.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/DrawOrder.h"
#include "tests/windows/WindowsTest.h"

using namespace GAME;

namespace {

constexpr int X = 512, Y = 384;  // the centre of the 1024 x 768 test screen

class TrophyPanelTest : public WindowsTest {
protected:
    // The levels are copied into the fixture's record before construction, and the panel keeps a
    // pointer to that record. The record lives as long as the fixture, so it outlives the panel.
    std::unique_ptr<ZOT::TROFEI_PANEL> Panel(const std::array<std::uint8_t, 7>& levels) {
        std::copy(levels.begin(), levels.end(), record.t);
        GAME::PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
        return std::make_unique<ZOT::TROFEI_PANEL>(comix, &record);
    }
    // One input step at (x, y) with the given mouse action and fresh keys; it returns what the
    // panel's Update returns.
    int Update(ZOT::TROFEI_PANEL& panel, int x, int y, Mouse m = Mouse::None, const std::vector<int>& keys = {}) {
        return Step(x, y, m, keys, [&] { return panel.Update(0, 0); });
    }

    // Zeroed, so every trophy is unearned until Panel copies in a row of levels.
    PUZZLE_PLAYER_PROFILE record{};
};

}  // namespace

TEST_F(TrophyPanelTest, EarnedTrophiesShowTheirLevelTheOthersTheFirstLevelFaded) {
    const char* names[] = {"Собиратель", "Мастер пазлов", "Терпение", "Медитация",
                           "Непостоянство", "Мудрец", "Повелитель пазлов"};
    const std::array<std::uint8_t, 7> records[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {2, 0, 4, 1, 0, 6, 1},
        {5, 3, 3, 4, 4, 2, 0},
    };
    for (const auto& levels : records) {
        auto panel = Panel(levels);
        // The PackScope in Panel must end with construction, leaving no pack current.
        EXPECT_EQ(ZOT::ifile.ZipCurrentPack, nullptr) << "no pack is left current";
        ASSERT_EQ(panel->vectTrofei.size(), 7u);
        for (int k = COLLECTOR; k <= OVERLORD; ++k) {
            SCOPED_TRACE(testing::Message() << "kind " << k << " at level " << int{levels[k]});
            const TROFEI& t = *panel->vectTrofei[static_cast<std::size_t>(k)];
            // A level of 0 means unearned, and it still shows the level-1 picture. In the second
            // row JIGSAW_MASTER has level 0, so it uses picture 1 and the faded colour; ENDURANCE
            // shows picture 4.
            const std::string picture = TrophyPicture(static_cast<TROFEIS>(k), levels[k] != 0 ? levels[k] : 1);
            EXPECT_EQ(TexturePixels(t.GetTexture()), Pixels(C_NAME_PACK_TROFEI, C_PAS_TROFEI, picture.c_str()));
            // The earned and faded colours differ only in the top byte.
            EXPECT_EQ(t.GetColor(), levels[k] != 0 ? 0xFFFFFFFFu : 0x33FFFFFFu);
            // The description, not the short name the win dialog shows.
            EXPECT_EQ(t.hint.rfind(std::string(names[k]) + " — можно получить", 0), 0u) << t.hint;
            EXPECT_EQ(t.font, comix);
        }
    }
}

TEST_F(TrophyPanelTest, FourTrophiesAboveTheCentreThreeBelowUnderTheTitlePicture) {
    auto panel = Panel({1, 1, 1, 1, 1, 1, 1});
    // w is the first trophy's width; the loop checks that every trophy shares it. h is the height
    // of the panel's own picture.
    const int w = panel->vectTrofei[0]->texture_size.x, h = panel->texture_size.y;
    struct Case {
        TROFEIS kind;
        int x, y;
    };
    // The top row is spaced w + 20 centre to centre, and the bottom row w + 10. With w = 100 the
    // top row stands at X-180, X-60, X+60 and X+180, leaving 20-pixel gaps. The bottom row stands
    // at X-110, X and X+110, leaving 10-pixel gaps.
    const Case cases[] = {
        {MEDITATION, X - 3 * (w / 2) - 30, Y - 100}, {COLLECTOR, X - w / 2 - 10, Y - 100},
        {JIGSAW_MASTER, X + w / 2 + 10, Y - 100},    {ENDURANCE, X + 3 * (w / 2) + 30, Y - 100},
        {OVERLORD, X - w - 10, Y + 100},             {BICH, X, Y + 100},
        {SAGE, X + w + 10, Y + 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(panel->vectTrofei[c.kind]->texture_size.x, w) << "the pictures are alike in width";
        EXPECT_EQ(At(*panel->vectTrofei[c.kind]), Pt(c.x, c.y)) << c.kind;
    }
    EXPECT_EQ(At(*panel), Pt(X, Y));
    EXPECT_EQ(At(*panel->bluePic), Pt(X, Y - 230));
    // The float sum is truncated to int, as the panel's own placement is expected to be.
    EXPECT_EQ(At(*panel->buttonOk), Pt(X, static_cast<int>(Y + h / 2.0f - panel->buttonOk->wh.y / 4.0f)));
    EXPECT_EQ(At(*panel->magnifer), Pt(X - 80, static_cast<int>(Y + h / 2.0f - 60)));
    EXPECT_EQ(TexturePixels(panel->GetTexture()), Pixels(C_NAME_PACK_GUI, C_PAS_GUI, chSTBACK));
}

TEST_F(TrophyPanelTest, TheDescriptionShowsBelowTheCentreWhileTheMouseIsOnAnEarnedOrFadedTrophy) {
    auto panel = Panel({2, 0, 4, 1, 0, 6, 1});
    SetDt(0.1f);
    // A trophy's centre, where the mouse is put.
    const auto over = [&](TROFEIS k) { return panel->vectTrofei[k]->pos; };
    struct Case {
        ZST::fPOINT mouse;
        int tip;  // the kind whose description shows, -1 none
    };
    // A single update at dt 0.1 is expected to be enough to set the hovered trophy's flag. The
    // step between the rows must clear the flag that the step before had set.
    const Case cases[] = {
        {over(MEDITATION), MEDITATION},
        {over(JIGSAW_MASTER), JIGSAW_MASTER},  // not earned yet
        {{X, Y}, -1},                          // between the rows
        {over(OVERLORD), OVERLORD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        Update(*panel, static_cast<int>(c.mouse.x), static_cast<int>(c.mouse.y));
        // At most the hovered trophy may have its flag set; every other trophy's flag must be
        // false.
        for (int k = COLLECTOR; k <= OVERLORD; ++k) EXPECT_EQ(panel->vectTrofei[k]->ShowToolTip, k == c.tip) << k;
        game.recorder().Clear();
        panel->Render(0);
        // The index of the last tooltip box in this frame's draw list; 0 is taken to mean that no
        // box was drawn.
        const std::size_t box = testsupport::LastBox(Drawn());
        if (c.tip < 0) {
            EXPECT_EQ(box, 0u) << "no tooltip box";
            EXPECT_TRUE(Lines(comix).empty());
            continue;
        }
        // A higher draw index means the box was drawn later, so it covers the trophies.
        EXPECT_GT(box, testsupport::LastDrawnOf(Drawn(), panel->vectTrofei)) << "the tooltip lies over every trophy";
        EXPECT_GT(box, testsupport::LastDrawnOf(Drawn(), std::vector<const ZSPRITE*>{panel->magnifer.get()}))
            << "and over the magnifier";
        const std::string& hint = panel->vectTrofei[c.tip]->hint;
        // The pixel width of the hint's first line. The text is expected to start half that width
        // left of X, so the first line is centred, with its glyph row centred on Y + 190. With 20
        // glyphs it starts 10 glyph widths left of X.
        const int firstLine = Lines(hint.c_str(), 0, 0)[0].glyphs * kGlyph;
        EXPECT_EQ(Lines(comix), Lines(hint.c_str(), X - firstLine / 2, Y + 190 - kGlyph / 2));
    }
}

TEST_F(TrophyPanelTest, OkOrEnterClosesThePanelWithTheButtonSound) {
    auto panel = Panel({0, 0, 0, 0, 0, 0, 0});
    const int bx = static_cast<int>(panel->buttonOk->pos.x), by = static_cast<int>(panel->buttonOk->pos.y);
    struct Case {
        int x, y;
        Mouse mouse;
        bool enterDown, enterUp;
        int result, clicks;
    };
    // A press beside the button followed by a release on it gives nothing; only a press and a
    // release both on the button close the panel with a sound. While Enter is held each step
    // closes again and sounds again, and the release itself gives 0.
    const Case cases[] = {
        {X, Y, Mouse::None, false, false, 0, 0},
        {bx + 200, by, Mouse::Press, false, false, 0, 0},
        {bx, by, Mouse::Release, false, false, 0, 0},  // pressed beside the button
        {bx, by, Mouse::Press, false, false, 0, 0},
        {bx, by, Mouse::Release, false, false, -1, 1},
        {X, Y, Mouse::None, true, false, -1, 2},
        {X, Y, Mouse::None, false, false, -1, 3},  // still held
        {X, Y, Mouse::None, false, true, 0, 3},    // the release does not count
    };
    for (const Case& c : cases) {
        // Enter is released only on rows that set enterUp, so the row after the enterDown row
        // keeps it held.
        if (c.enterUp) KeyUp(kKeyEnter);
        EXPECT_EQ(Update(*panel, c.x, c.y, c.mouse, c.enterDown ? std::vector{kKeyEnter} : std::vector<int>{}),
                  c.result)
            << &c - cases;
        EXPECT_EQ(Clicks(), c.clicks) << &c - cases;
    }
}
