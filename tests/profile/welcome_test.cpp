// The welcome line on the main menu: the strings table's header with the current
// player's name, centred, in the main font colour.
#include <fstream>

#include "GAME/GLOBAL_VARIBLES.h"
#include "gfx/HELPERS/ZFONT.h"
#include "tests/gfx/TestPictures.h"
#include "tests/profile/ProfileTest.h"

TEST_F(ProfileTest, WelcomeLineNamesTheCurrentPlayer) {
    ASSERT_TRUE(WritePng(game.dir() / "page.png", 64, 32, Solid(64, 32, 0xFFFFFFFFu)));
    std::ofstream(game.dir() / "test.fnt")
        << FntXml(32, (game.dir() / "page.png").string(), {{'A', 0, 0, 10, 12, 3}, {'B', 10, 0, 12, 12, 0}}, 2);
    ZOT::ZFONT font((game.dir() / "test.fnt").c_str(), 0);
    font.letterspace = 2;
    MakePlayer("AB", NewPlayerImage().bytes);
    GAME::PROFILE p(&font);
    char* const header = chTEXT_MAIN_HEADER;
    char onlyName[] = "%s";
    chTEXT_MAIN_HEADER = onlyName;
    game.recorder().Clear();
    p.RenderName(500, 101);
    chTEXT_MAIN_HEADER = header;

    // "AB" is 26 wide and 32 high, centred on (500, 80): 101 x 0.8 truncated.
    const auto& drawn = game.recorder().Primitives();
    ASSERT_EQ(drawn.size(), 2u);
    const ZST::iPOINT corners[] = {{487, 67}, {499, 64}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(static_cast<int>(drawn[i].corners[0].x), corners[i].x);
        EXPECT_EQ(static_cast<int>(drawn[i].corners[0].y), corners[i].y);
        EXPECT_EQ(drawn[i].colour, C_FONT_MAIN_COLOR);
    }
}
