// The real game engine on a display with a private copy of the generated data,
// and the shared fonts and pictures that start-up makes for the screens: what a
// test needs to draw a board or a window as the game shows it.
#pragma once

#include <optional>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gamedata/GameFolder.h"
#include "tests/gfx/GlGame.h"
#include "tests/support/SharedObjects.h"

namespace testsupport {

class DisplayGame {
public:
    DisplayGame() : folder_(false) {
        if (!BootGlGame()) return;
        shared_.emplace(*ZOT::GetGame(), folder_.Game());
        Game->ChangeResolution(1024, 768, false);
        {
            GAME::PackScope pack(C_NAME_PACK_FONTS, C_PAS_FONTS);
            shared_->SetFonts(Font(chFONT_COMIX, FONT_SPACE_SMALL, C_FONT_MAIN_COLOR),
                              Font(chFONT_BIG, FONT_SPACE_BIG, C_FONT_MAIN_COLOR),
                              Font(chFONT_EXPENSE, FONT_SPACE_EXPENSE, 0xFFFFFFFFu));
        }
        ZSPRITE* turned = nullptr;
        ZSPRITE* notTurned = nullptr;
        {
            GAME::PackScope pack(C_NAME_PACK_MENU, C_PAS_MENY);
            turned = new ZSPRITE(chROT_YES);
            notTurned = new ZSPRITE(chROT_NO);
            shared_->SetPlates(new ZSPRITE(chWhitePlain), new ZSPRITE(chQShadow));
        }
        const ZOT::ZOTTEX dimTexture = zot->TextureCreate(1, 1);
        *zot->TextureLock(dimTexture) = BLACK_TRANSLUVENT;
        zot->TextureUnlock(dimTexture);
        auto* dim = new ZSPRITE(dimTexture);
        dim->SetSizePix(Game->GetScreenWidth(), Game->GetScreenHeight());
        dim->CalculateHotSpot(ZOT::ZENUM::MID);
        dim->SetPos(Game->MS->x, Game->MS->y);
        shared_->SetPictures(dim, turned, notTurned);
    }
    DisplayGame(const DisplayGame&) = delete;
    DisplayGame& operator=(const DisplayGame&) = delete;

    // False when there is no display: the test should skip.
    bool Booted() const { return shared_.has_value(); }

private:
    // As start-up makes the game's fonts.
    static ZOT::ZFONT* Font(const char* name, int space, ZOT::ZOTCOLOR colour) {
        auto* font = new ZOT::ZFONT(name, 0);
        font->letterspace = space;
        font->SetColor(static_cast<int>(colour));
        return font;
    }

    GameFolder folder_;
    std::optional<SharedObjects> shared_;
};

}  // namespace testsupport
