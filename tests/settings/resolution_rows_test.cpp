// Which sizes the resolution screen offers on a desktop, and how it names the
// desktop's own size, five-digit widths included.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WINDOWS/PUZZLE_RESOLUTION.h"
#include "GAME/PackScope.h"
#include "tests/gamedata/GameFolder.h"
#include "tests/gfx/HeadlessGame.h"
#include "tests/support/SharedObjects.h"

// Every desktop gets the xga row. The mac_air row appears from 1920x1080 and is not offered on a
// 1440x900 desktop. The full_hd row appears from 2560x1440.
TEST(ResolutionRows, TheDesktopDecidesTheSizesOfferedAndNamesItsOwn) {
    struct Case {
        ZST::iPOINT desktop;
        bool macAir, fullHd;
        const char* own;
    };
    const Case cases[] = {
        {{1366, 768}, false, false, "(1366x768)"},
        {{1440, 900}, false, false, "(1440x900)"},  // a size is offered only on a larger desktop
        {{1920, 1080}, true, false, "(1920x1080)"},
        {{2560, 1440}, true, true, "(2560x1440)"},
        {{10240, 4320}, true, true, "(10240x4320)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        // The game runs in a 1024x768 window on a desktop of the case's size, which the rows are
        // measured against.
        HeadlessGame game(1024, 768, false, c.desktop);
        testsupport::GameFolder folder{false};
        testsupport::SharedObjects shared(*game.game, folder.Game());
        shared.SetBlanks();
        GAME::PUZZLE_PLAYER_PROFILE record{};
        record.iScreenVariant = ZOT::ZENUM::XGA;
        std::unique_ptr<GAME::PUZZLE_RESOLUTION> r;
        {
            // The GUI pack is open only while the window is built and closes at the end of this
            // block.
            GAME::PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
            r = std::make_unique<GAME::PUZZLE_RESOLUTION>(comix, &record);
        }
        EXPECT_NE(r->xga, nullptr);
        EXPECT_EQ(r->mac_air != nullptr, c.macAir);
        EXPECT_EQ(r->full_hd != nullptr, c.fullHd);
        // The desktop's own size follows the system-size text on a new line, five-digit widths
        // included.
        EXPECT_EQ(r->defResolution->_text, std::string(chTEXT_DIALOG_SELECT_RESOLUTION_SYSTEM) + "\n" + c.own);
    }
}
