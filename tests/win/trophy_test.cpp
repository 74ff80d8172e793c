// Trophy pictures: their names in the trophy pack, and the tooltip that fades
// in while the mouse rests on one.
#include <memory>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PLAYERS/TROFEI.h"
#include "gfx/HELPERS/ZFONT.h"
#include "tests/win/WinTest.h"

using namespace GAME;

TEST_F(TablesTest, TrophyPictureIsTheKindWithItsLevelExceptTheOverlord) {
    struct Case {
        TROFEIS kind;
        int level;
        const char* name;
    };
    const Case cases[] = {
        {COLLECTOR, 3, "trofi_sobiratel3.png"},     {JIGSAW_MASTER, 2, "trofi_master2.png"},
        {ENDURANCE, 4, "trofi_terpenie4.png"},      {MEDITATION, 1, "trofi_meditaciya1.png"},
        {BICH, 1, "trofi_nepostoyanstvo1.png"},     {SAGE, 6, "trofi_mudrec6.png"},
        {OVERLORD, 1, "trofi_povelitel.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(TrophyPicture(c.kind, c.level), c.name);
}

TEST_F(WinTest, TooltipFadesInWhileTheMouseIsOverTheTrophy) {
    // A 60 x 80 trophy at (300, 200): the mouse counts inside 270..330 x 160..240,
    // borders excluded. "Кубок" is 50 pixels wide and 10 high; its box stands
    // below the screen centre (512, 384).
    constexpr int x0 = 475, y0 = 558, x1 = 549, y1 = 580;
    constexpr float textX = 487, textY = 569;  // the first glyph's top-left corner
    struct Step {
        int mx, my;
        bool shown;
        float opacity;  // of the box, its border and the text
    };
    const Step steps[] = {
        {329, 239, true, 1 / 3.0f}, {300, 200, true, 2 / 3.0f}, {300, 200, true, 1}, {300, 200, true, 1},
        {330, 200, false, 0},       {300, 200, true, 1 / 3.0f},
    };
    SetDt(0.1f);
    TROFEI trophy(Picture("cup.png", 60, 80).c_str());
    trophy.SetPos(300, 200);
    trophy.hint = "Кубок";
    trophy.font = comix;
    for (const Step& s : steps) {
        input().EventMouseMove(s.mx, s.my);
        trophy.Update();
        EndStep();
        game.recorder().Clear();
        trophy.RenderHint();
        ASSERT_EQ(trophy.ShowToolTip, s.shown) << s.mx << "," << s.my;
        if (!s.shown) {
            EXPECT_TRUE(Drawn().empty());
            continue;
        }
        ASSERT_EQ(Drawn().size(), 5u + 5u) << "box, border, five letters";
        const ZOT::RecordedPrimitive& fill = Drawn()[0];
        EXPECT_EQ(fill.texture, 0u);
        EXPECT_EQ(fill.corners[0].x, x0);
        EXPECT_EQ(fill.corners[0].y, y0);
        EXPECT_EQ(fill.corners[2].x, x1);
        EXPECT_EQ(fill.corners[2].y, y1);
        // Box, border and text fade in together, to fully opaque.
        EXPECT_NEAR(fill.colour >> 24, 255 * s.opacity, 1);
        EXPECT_NEAR(Drawn()[1].colour >> 24, 255 * s.opacity, 1) << "the border fades with the box";
        const ZOT::RecordedPrimitive& letter = Drawn()[5];
        EXPECT_EQ(letter.corners[0].x, textX);
        EXPECT_EQ(letter.corners[0].y, textY);
        EXPECT_NEAR(letter.colour >> 24, 255 * s.opacity, 1);
        EXPECT_EQ(letter.colour & 0xFFFFFF, C_FONT_MAIN_COLOR & 0xFFFFFF);
        // Dark text on a light plate.
        const auto lum = [](ZOT::ZOTCOLOR c) { return ((c >> 16) & 0xFF) * 3 + ((c >> 8) & 0xFF) * 6 + (c & 0xFF); };
        EXPECT_GT(lum(fill.colour), 3 * lum(letter.colour)) << std::hex << fill.colour << " " << letter.colour;
    }
    EXPECT_EQ(static_cast<ZOT::ZOTCOLOR>(comix->GetColor()), 0xFFFFFFFFu) << "the font's colour is given back";
}
