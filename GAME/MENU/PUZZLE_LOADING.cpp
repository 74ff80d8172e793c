/*
 * Shows up to two splash logos, then the table with the loading picture and a percentage. The
 * constructor loads each logo that exists beside the game, and each one found adds two seconds to
 * splashtime. Update counts splashtime down with its timer, and Render picks what to draw from
 * what is left of it.
 */
#include "GAME/MENU/PUZZLE_LOADING.h"

#include "GAME/MENU/TABLE_SPRITE.h"


#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
#include "ST/iFile.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "ST/Log.h"

namespace GAME {

namespace {

// An optional logo file beside the game, centred on the screen.
ZSPRITE* LoadLogo(const char* file, float& splashtime) {
    if (!ZOT::ifile.CheckFileExist(file)) return nullptr;
    auto* logo = new ZSPRITE(file);
    logo->pos = ZST::fPOINT(static_cast<float>(Game->MS->x), static_cast<float>(Game->MS->y));
    // With both logos, splashtime starts at 4; with one, at 2; with none, the table shows at once.
    splashtime += 2;
    return logo;
}

}  // namespace

LOADING_SCREEN::LOADING_SCREEN() {
    ZOT::LogDebug("LOADING_SCREEN::LOADING_SCREEN() start\n");
    splash1 = LoadLogo("logo2.png", splashtime);
    splash2 = LoadLogo("logo1.png", splashtime);
    {
        // Only the loading picture comes from the loading pack; the scope closes before the table
        // sprite is made.
        PackScope pack(C_NAME_PACK_LOADING, C_PAS_LOADING);
        back = new ZSPRITE(chLOADBACK);
    }
    lenolium = NewTableSprite();
    ZOT::LogDebug("2\n");
    timerForSplash = new ZOT::ST_TIMER(0);
}

LOADING_SCREEN::~LOADING_SCREEN() {
    ZOT::LogDebug("PUZZLE_LOADING DELETE\n");
    delete back;
    delete splash1;
    delete splash2;
    delete timerForSplash;
    delete lenolium;
}

int LOADING_SCREEN::Update(int, float) {
    timerForSplash->Update();
    splashtime -= timerForSplash->GetDelta();
    if (splashtime > 0) {
        // A click takes two seconds off, skipping the logo on show: with both logos, 3.5 drops to
        // 1.5 and the second logo appears.
        if (INPUTNAME->Lkm() == 1) splashtime -= 2;
        // The engine runs no logic step while loading, so the screen ages the
        // input itself: a held click must count only once.
        INPUTNAME->Update(0);
    }
    return 0;
}

int LOADING_SCREEN::Render(int) {
    // Above 2 only while both logos exist, so splash2 shows first and splash1 follows; with a
    // single logo only the second branch runs and shows whichever loaded.
    if (splashtime > 2) {
        if (splash2) splash2->Render(0);
    } else if (splashtime > 0) {
        if (ZSPRITE* logo = splash1 ? splash1 : splash2) logo->Render(0);
    } else {
        const ZST::iPOINT ms = *Game->MS;
        lenolium->Render(0);
        back->Render(static_cast<float>(ms.x), static_cast<float>(ms.y));
        // The percentage is drawn only once a font is set.
        if (loadingFont) {
            loadingFont->spot = ZOT::ZENUM::MID;
            loadingFont->Render(ms.x - 10, ms.y + 130, "%i%%", _percent);
        }
    }
    return 1;
}

}  // namespace GAME
