// The real game engine on a display with a private copy of the generated data,
// and the shared fonts and pictures that start-up makes for the screens: what a
// test needs to draw a board or a window as the game shows it.
#pragma once

#include <optional>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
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
        shared_->SetGameFonts();
        ZSPRITE* turned = nullptr;
        ZSPRITE* notTurned = nullptr;
        ZSPRITE* white = nullptr;
        ZSPRITE* shadow = nullptr;
        {
            GAME::PackScope pack(C_NAME_PACK_MENU, C_PAS_MENY);
            turned = new ZSPRITE(chROT_YES);
            notTurned = new ZSPRITE(chROT_NO);
            white = new ZSPRITE(chWhitePlain);
            shadow = new ZSPRITE(chQShadow);
        }
        shared_->SetPictures(new ZSPRITE(Filled(BLACK_TRANSLUVENT)), turned, notTurned);
        FitDimming();
        // The info boxes' back: a light texture tinted dark, as start-up makes it.
        auto* infoBack = new ZSPRITE(Filled(0xBBFFFFFFu));
        infoBack->SetColor(0x88000000u);
        shared_->SetPlates(white, shadow, infoBack);
    }
    DisplayGame(const DisplayGame&) = delete;
    DisplayGame& operator=(const DisplayGame&) = delete;

    // False when there is no display: the test should skip.
    bool Booted() const { return shared_.has_value(); }

    // The window and the logical screen become w x h, and the dimming picture
    // covers the new screen.
    void SetScreen(int w, int h) {
        Game->ChangeResolution(w, h, false);
        FitDimming();
    }

private:
    // A one-pixel texture of `colour`, to be stretched.
    static ZOT::ZOTTEX Filled(ZOT::ZOTCOLOR colour) {
        const ZOT::ZOTTEX tex = zot->TextureCreate(1, 1);
        *zot->TextureLock(tex) = colour;
        zot->TextureUnlock(tex);
        return tex;
    }

    static void FitDimming() {
        blackTranslucent->SetSizePix(Game->GetScreenWidth(), Game->GetScreenHeight());
        blackTranslucent->CalculateHotSpot(ZOT::ZENUM::MID);
        blackTranslucent->SetPos(Game->MS->x, Game->MS->y);
    }

    GameFolder folder_;
    std::optional<SharedObjects> shared_;
};

}  // namespace testsupport
