// The real game engine on a display with a private copy of the generated data,
// and the shared fonts and pictures that start-up makes for the screens: what a
// test needs to draw a board or a window as the game shows it.
#pragma once

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gamedata/GameFolder.h"
#include "tests/gfx/GlGame.h"

namespace testsupport {

class DisplayGame {
public:
    DisplayGame() : folder_(false) {
        booted_ = BootGlGame();
        if (!booted_) return;
        LoadConfig();
        Game = ZOT::GetGame();
        zot = Game->GetGfx();
        INPUTNAME = Game->GetInput();
        Game->ChangeResolution(1024, 768, false);
        {
            GAME::PackScope pack(C_NAME_PACK_FONTS, C_PAS_FONTS);
            comix = Font(chFONT_COMIX, FONT_SPACE_SMALL, C_FONT_MAIN_COLOR);
            big = Font(chFONT_BIG, FONT_SPACE_BIG, C_FONT_MAIN_COLOR);
            expenseFont = Font(chFONT_EXPENSE, FONT_SPACE_EXPENSE, 0xFFFFFFFFu);
        }
        {
            GAME::PackScope pack(C_NAME_PACK_MENU, C_PAS_MENY);
            sprRotPzl = new ZSPRITE(chROT_YES);
            sprNotRotPzl = new ZSPRITE(chROT_NO);
        }
        const ZOT::ZOTTEX dim = zot->TextureCreate(1, 1);
        *zot->TextureLock(dim) = BLACK_TRANSLUVENT;
        zot->TextureUnlock(dim);
        blackTranslucent = new ZSPRITE(dim);
        blackTranslucent->SetSizePix(Game->GetScreenWidth(), Game->GetScreenHeight());
        blackTranslucent->CalculateHotSpot(ZOT::ZENUM::MID);
        blackTranslucent->SetPos(Game->MS->x, Game->MS->y);
    }
    ~DisplayGame() {
        for (ZOT::ZFONT** f : {&comix, &big, &expenseFont}) {
            delete *f;
            *f = nullptr;
        }
        for (ZSPRITE** s : {&sprRotPzl, &sprNotRotPzl, &blackTranslucent}) {
            delete *s;
            *s = nullptr;
        }
    }
    DisplayGame(const DisplayGame&) = delete;
    DisplayGame& operator=(const DisplayGame&) = delete;

    // False when there is no display: the test should skip.
    bool Booted() const { return booted_; }

private:
    // As start-up makes the game's fonts.
    static ZOT::ZFONT* Font(const char* name, int space, ZOT::ZOTCOLOR colour) {
        auto* font = new ZOT::ZFONT(name, 0);
        font->letterspace = space;
        font->SetColor(static_cast<int>(colour));
        return font;
    }

    GameFolder folder_;
    bool booted_ = false;
};

}  // namespace testsupport
