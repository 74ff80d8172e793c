/*
 * Builds and drives the menu's backdrop: the tiled table, the border strips, two corner pictures
 * and two cursor particle trails, plus the settings screen while it is open. The constructor loads
 * each picture inside a PackScope for its pack and applies the player's saved volumes, and Reset
 * lays everything out again for a new screen size. Each frame Update moves the trails and polls
 * the settings screen, closing it through SetPrefences and SettingsOff when it reports 1 or -1.
 * PostRender then draws the table, corners, border, settings and trails in that order.
 * SetPrefences applies the player's settings and then writes them.
 */
#include "GAME/OBJECTS/PUZZLE.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/OBJECTS/PUZZLE_FAKE_SPRITE.h"
#include "GAME/OBJECTS/PUZZLE_PROFILE.h"
#include "GAME/OBJECTS/PUZZLE_SCREEN_VARIANT.h"
#include "GAME/OBJECTS/TABLE_SPRITE.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/PARTICLE.h"
#include "gfx/HELPERS/ZMOUSEBASE.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

namespace {

// A corner decoration never takes more than half the screen's height.
void PlaceCorner(ZSPRITE* corner, ZOT::ZENUM::HOT_SPOT spot, int x, int h) {
    const int t = corner->GetMyTexHeight(ZOT::ZENUM::WITHOUT_POWER_OF_2);
    // The scale is truncated to whole percent: with h 600 and a picture 400 pixels high, 300 * 100
    // / 400 gives 0.75, while a picture 300 pixels high or less, or one with no height, keeps 1.
    const float scale = (h / 2 < t && t > 0) ? static_cast<float>((h / 2) * 100 / t) / 100.0f : 1.0f;
    corner->size = ZST::fPOINT(scale, scale);
    corner->CalculateHotSpot(spot);
    // Pinned to the screen's bottom edge at x, so the caller's hot spot decides which corner the
    // picture fills.
    corner->SetPos(x, h);
}

}  // namespace

PUZZLE::PUZZLE() {
    std::printf("PUZZLE()\n");
    profile = new GAME::PROFILE(big);
    // The profile has to exist first, because the start volumes come from its settings record.
    const PUZZLE_PLAYER_PROFILE* settings = profile->GetSettings();
    SetVolume(settings->fSoundVolume);
    SetVolumeMelody(settings->fMusicVolume);
    ScrW = Game->GetScreenWidth();
    ScrH = Game->GetScreenHeight();
    AtlasP4 = NewTableSprite();
    {
        PackScope pack(C_NAME_PACK_MENU, C_PAS_MENY);
        Border = new ZSPRITE(chMAIN_MENU_BORDER);
    }
    Border->SetHotSpot(0, 0);
    Border->size = ZST::fPOINT(0.5f, 2.1f);
    Border->SetTexelCoord(0, 0, 0.5f, 1);  // the left half of the picture
    {
        PackScope pack(C_NAME_PACK_EFFECTS, C_PAS_EFFECTS);
        // The snow trail follows the cursor from the start; the blow trail is only shot at the
        // pointer on a click in Update.
        pcSnowCursor = new ZOT::PARTIC(chPARTIC_SNOW_CURSOR, ZOT::ZENUM::IMG_ALLINCLUDED, 40);
        pcSnowCursor->SetType(ZOT::PARTIC_TYPE_SNOW);
        pcBlowCursor = new ZOT::PARTIC(chPARTIC_BLOW_CURSOR, ZOT::ZENUM::IMG_ALLINCLUDED, 0);
        pcBlowCursor->SetType(ZOT::PARTIC_TYPE_BLOW);
    }
    {
        PackScope pack(C_NAME_PACK_MENU, C_PAS_MENY);
        LCorner = new ZSPRITE(chMAIN_MENU_LEFT_CORNER);
        RCorner = new ZSPRITE(chMAIN_MENU_RIGHT_CORNER);
    }
    LCorner->CalculateHotSpot(ZOT::ZENUM::DL);
    RCorner->CalculateHotSpot(ZOT::ZENUM::DR);
    // The menu opens with the settings screen showing, and it stays until SettingsOff deletes it.
    Settings = new PUZZLE_FAKE();
    pcSnowCursor->Feuer();
    std::printf("===============Puzzle init ok!===========\n");
}

PUZZLE::~PUZZLE() {
    delete AtlasP4;
    delete Border;
    delete LCorner;
    delete RCorner;
    delete pcSnowCursor;
    delete pcBlowCursor;
    delete Settings;
    delete profile;
}

void PUZZLE::Reset(ZOT::ZENUM::SCREEN_RES res) {
    const int W = Game->GetScreenWidth();
    const int H = Game->GetScreenHeight();
    const ZST::iPOINT ms = *Game->MS;
    // blackTranslucent is optional; when present, it is stretched over the whole new screen around
    // its centre.
    if (blackTranslucent) {
        blackTranslucent->SetSizePix(W, H);
        blackTranslucent->CalculateHotSpot(ZOT::ZENUM::MID);
        blackTranslucent->SetPos(ms.x, ms.y);
    }
    std::printf("Reset puzzle\n");
    ScrW = W;
    ScrH = H;
    curres = res;
    std::printf("Reset panels\n");
    // The strip's length is the screen width W, used for the upright strips and for the turned
    // ones that RenderMenuBorder draws.
    Border->SetSizePix(Border->GetMyTexWidth(ZOT::ZENUM::WITHOUT_POWER_OF_2), W);
    TileOver(AtlasP4, W, H, ms);
    PlaceCorner(LCorner, ZOT::ZENUM::DL, 0, H);
    PlaceCorner(RCorner, ZOT::ZENUM::DR, W, H);
    std::printf("Reset puzzle ok\n");
}

void PUZZLE::SetVolume(float v) {
    // Sounds that are not loaded are null and are skipped.
    for (ZOT::ST_A** sound : kEffectSounds)
        if (*sound) (*sound)->setVolume(v);
}

void PUZZLE::SetVolumeMelody(float v) {
    if (eBack1) eBack1->setVolume(v);
    if (eBack2) eBack2->setVolume(v);
}

void PUZZLE::SetPrefences() {
    PUZZLE_PLAYER_PROFILE* s = profile->GetSettings();
    std::printf("PUZZLE::SetPrefences()\n");
    if (MenuState != 6) {  // the screen never changes under a running puzzle
        ZST::iPOINT size;
        // When no size is chosen for the variant, the engine's own full-screen setting is kept in
        // place of the player's.
        const bool chosen = ScreenSizeOfVariant(s->iScreenVariant, *Game, size);
        Game->ChangeResolution(size.x, size.y, chosen ? s->bFScreen : Game->fsConf);
    }
    // The system cursor shows exactly when the game's own cursor is turned off.
    Game->ShowCursor(!s->bCursor);
    // Without the game's cursor the sprite is drawn fully transparent.
    Mouse->SetColor(s->bCursor ? 0xFFFFFFFFu : 0u);
    SetVolume(s->fSoundVolume);
    SetVolumeMelody(s->fMusicVolume);
    std::printf("Reset...\n");
    // Reset runs after the resolution change, so it reads the new screen size.
    Reset(static_cast<ZOT::ZENUM::SCREEN_RES>(s->iScreenVariant));
    std::printf("Reset ok\n");
    // Written last, after every setting has been applied.
    profile->SaveSettings();
    std::printf("Prefences ok\n");
}

void PUZZLE::SettingsOff() {
    // Only the first close applies the preferences here; the flag keeps later closes from doing it
    // again.
    if (!settingsClosedOnce) {
        settingsClosedOnce = true;
        SetPrefences();
    }
    std::printf("Settings off\n");
    Play(eButton);
    if (Settings) {
        delete Settings;
        // Nulled so that Update and PostRender stop driving and drawing it.
        Settings = nullptr;
        std::printf("Settings off ok\n");
    }
}

void PUZZLE::ActivateButton(int n) {
    Play(eButton);
    // Any other n still plays the click but keeps the current tab.
    if ((n >= 1 && n <= 5) || n == 10) numgroup = n;
}

void PUZZLE::StartNow() { Play(eButtonPlay); }

void PUZZLE::SetPzlOpt() { Play(eButton); }

void PUZZLE::OnPuzzleExit() {}

void PUZZLE::OffBorderButton() {}

void PUZZLE::GoodCloseGame() { Game->Off(); }

int PUZZLE::Update(int, float) {
    if (INPUTNAME->Key(0x11) && INPUTNAME->Key(0x51)) GoodCloseGame();
    const int mx = INPUTNAME->GetMouseX(), my = INPUTNAME->GetMouseY();
    if (INPUTNAME->Lkm() == 1) pcBlowCursor->ShootAt(30, mx, my);
    // The snow trail sits 24 pixels right of and 16 pixels below the pointer.
    pcSnowCursor->SetPos(static_cast<float>(mx + 24), static_cast<float>(my + 16));
    pcSnowCursor->Update(0, 0);
    pcBlowCursor->Update(0, 0);
    if (Settings) {
        const int r = Settings->Update(0, 0);
        // Both 1 and -1 close the settings screen after applying its values; any other result
        // keeps it open.
        if (r == 1 || r == -1) {
            SetPrefences();
            SettingsOff();
        }
    }
    return 0;
}

// Draws nothing; the menu is drawn in PostRender.
int PUZZLE::Render(int) { return 0; }

void PUZZLE::RenderMenuBorder() {
    // One sprite gives four strips: two upright ones from the upper-left hot spot at (0, 0) and
    // the upper-right one at (ScrW, 0), and two turned by -pi/2 about their hot spots.
    constexpr float kQuarter = -std::numbers::pi_v<float> / 2;
    Border->CalculateHotSpot(ZOT::ZENUM::UL);
    Border->Render(0, 0);
    Border->Render(0, static_cast<float>(ScrH), kQuarter);
    Border->CalculateHotSpot(ZOT::ZENUM::UR);
    Border->Render(static_cast<float>(ScrW), 0);
    Border->Render(0, 0, kQuarter);
}

void PUZZLE::PostRender() {
    // The table comes first and the cursor trails come last, so the trails lie over everything
    // else.
    AtlasP4->Render(0);
    // Anisotropic filtering is on only for the corners, which PlaceCorner may have scaled down.
    zot->SetAnisotropic(true);
    LCorner->Render(0);
    RCorner->Render(0);
    zot->SetAnisotropic(false);
    RenderMenuBorder();
    if (Settings) Settings->Render(0);
    pcSnowCursor->Render(0);
    pcBlowCursor->Render(0);
}

}  // namespace GAME
