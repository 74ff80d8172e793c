/*
 * Runs start-up on the loading thread. It makes the loading font and screen, loads the shared
 * sprites, sounds and fonts, builds the menu controller and waits for the splash logos, raising
 * the loading screen's percent from 5 to 100 along the way. Objects and the percent are set while
 * holding ZOT::cs. Game->Closing() is checked between stages and between sounds, so a closed
 * window stops start-up at the next step. At the end, loading mode is switched off and the loading
 * screen is freed.
 */
#include "GAME/GameStartup.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/MENU/PUZZLE.h"
#include "GAME/MENU/PUZZLE_LOADING.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZMOUSEBASE.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "ST/Log.h"

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// The loading screen reads this percent, so it only changes under the lock.
void SetProgress(int percent) {
    Lock lock(ZOT::cs);
    loading->_percent = percent;
}

// A new texture of w x h pixels, every one `colour`.
ZOT::ZOTTEX FilledTexture(int w, int h, ZOT::ZOTCOLOR colour) {
    // Only the creation takes the lock; the pixels are filled afterwards. When TextureLock returns
    // null, the texture comes back unfilled.
    ZOT::ZOTTEX tex;
    {
        Lock lock(ZOT::cs);
        tex = zot->TextureCreate(w, h);
    }
    if (ZOT::ZOTCOLOR* pixels = zot->TextureLock(tex)) {
        // The locked pixels are written as w*h contiguous colours; 8 x 8 is 64 writes.
        for (int i = 0; i < w * h; ++i) pixels[i] = colour;
        zot->TextureUnlock(tex);
    }
    return tex;
}

ZOT::ZFONT* MakeFont(const char* name, int space, ZOT::ZOTCOLOR colour) {
    // Letter spacing and colour are set after construction; the colour's bits are passed as an
    // int.
    auto* font = new ZOT::ZFONT(name, 0);
    font->letterspace = space;
    font->SetColor(static_cast<int>(colour));
    return font;
}

void LoadSharedSprites() {
    // `pack` keeps the menu pack current until the function returns, and every sprite here comes
    // from it.
    GAME::PackScope pack(C_NAME_PACK_MENU, C_PAS_MENY);
    {
        Lock lock(ZOT::cs);
        ZOT::LogDebug("shadowSplain\n");
        shadowSplain = new ZSPRITE(chQShadow);
        ZOT::LogDebug("whiteSplain\n");
        whiteSplain = new ZSPRITE(chWhitePlain);
    }
    // The info texture is made before sprInfoBack, which wraps it further down.
    const ZOT::ZOTTEX infoTexture = FilledTexture(8, 8, 0xBBFFFFFFu);
    whiteSplain->size = ZST::fPOINT(1.1f, 1.1f);
    {
        Lock lock(ZOT::cs);
        ZOT::LogDebug("Mouse\n");
        Mouse = new ZMOUSEB(chCURNAME);
    }
    Mouse->CalculateHotSpot(ZOT::ZENUM::UL);
    // This lock is held until return and covers the percent and the last three sprites.
    Lock lock(ZOT::cs);
    loading->_percent = 12;
    ZOT::LogDebug("sprRotPzl\n");
    sprRotPzl = new ZSPRITE(chROT_YES);
    ZOT::LogDebug("sprNotRotPzl\n");
    sprNotRotPzl = new ZSPRITE(chROT_NO);
    ZOT::LogDebug("sprInfoBack\n");
    sprInfoBack = new ZSPRITE(infoTexture);
    sprInfoBack->SetColor(0x88000000u);
}

// Polls splashtime until it goes below zero. The check takes the lock, but the sleep is taken
// without it, so the other thread can get the lock in the meantime.
void WaitForSplashLogos() {
    for (;;) {
        {
            Lock lock(ZOT::cs);
            // A window closed during the logos must not wait for them.
            if (loading->splashtime < 0 || Game->Closing()) return;
        }
        // Short naps: the menu should follow the logo's end at once.
        Game->window.fSleep(10);
    }
}

// One sound of the music pack; a missing one is logged and stays null.
// Without a sound device every sound stays null, and that was said once.
ZOT::ST_A* LoadSound(const char* name, const char* defaultFile) {
    // The name is looked up in the music pack that LoadSounds makes current; `defaultFile` is only
    // used in the message.
    ZOT::ST_A* sound = Game->GetSound(name);
    // The message is printed only when the sound system started, so a machine without sound prints
    // no line per sound.
    if (!sound && Game->sound.inited) std::printf("DATA/music/%s not load\n", defaultFile);
    return sound;
}

ZOT::ST_A* LoadMusic(const char* name, const char* defaultFile) {
    ZOT::ST_A* music = LoadSound(name, defaultFile);
    if (music) {
        // Background music repeats on a single stream and starts at volume zero.
        music->setRepeat(true);
        music->setMultistriam(false);
        music->setVolume(0);
    }
    return music;
}

void LoadSounds() {
    ZOT::LogDebug("Sound ini...\n");
    GAME::PackScope pack(C_NAME_PACK_MUSIC, C_PAS_MUSIC);
    eBack1 = LoadMusic(chSND_BACK_1, "game_01.ogg");
    Play(eBack1);  // the menu music runs silently until the preferences set its volume
    // Through the sounds, the percent climbs 38, 42, 54, 66, 79, 93 and never goes back.
    SetProgress(38);

    struct Effect {
        ZOT::ST_A** sound;
        const char* name;
        const char* file;
        int progressAfter;  // 0: none
    };
    // The three groups together hold the 25 effects in kEffectSounds order; the second music loads
    // between the first and second groups.
    const Effect first[] = {
        {&eButtonDisabled, chSND_BUTTON_DISABLED, "button_disabled.ogg", 0},
        {&eButtonOver, chSND_BUTTON_OVER, "button_over.ogg", 0},
        {&eButtonPlay, chSND_BUTTON_PLAY, "button_play_press.ogg", 0},
        {&eButton, chSND_BUTTON, "button_press.ogg", 0},
        {&eClosePocket, chSND_CLOSE_POCKET, "close_pocket.ogg", 42},
        {&eElArrive, chSND_EL_ARRIVE, "element_arrive.ogg", 0},
        {&eConHi, chSND_CON_HI, "element_connection_high.ogg", 0},
        {&eConMi, chSND_CON_MID, "element_connection_med.ogg", 0},
        {&eConLo, chSND_CON_LOW, "element_connection_low.ogg", 0},
        {&eElPickUp, chSND_EL_PICK_UP, "element_pickup.ogg", 54},
        {&eElPut, chSND_EL_PUT, "element_put.ogg", 0},
        {&eElRotation, chSND_EL_ROTATION, "element_rotation.ogg", 0},
        {&eElRotationWrong, chSND_EL_ROTAION_WRONG, "element_rotation_wrong.ogg", 0},
    };
    const Effect second[] = {
        {&eGroupsArrive, chSND_GROUP_ARRIVE, "groups_arrive.ogg", 0},
        {&eGuiClick, chSND_GUI_CLICK, "gui_click.ogg", 0},
        {&eLevelWin, chSND_LEVEL_WIN, "level_win.ogg", 0},
        {&ePuzzleOver, chSND_PUZZLE_OVER, "puzzle_over.ogg", 0},
        {&ePuzzleSelection, chSND_PUZZLE_SELECTION, "puzzle_selection.ogg", 79},
    };
    const Effect third[] = {
        {&eToolHint, chSND_TOOL_HINT, "tools_hint.ogg", 0},
        {&eToolSort, chSND_TOOL_SORT, "tools_sort.ogg", 0},
        {&eUsePocket, chSND_USE_POCKET, "use_pocket.ogg", 0},
        {&eWindowClose, chSND_WINDOW_CLOSE, "window_close.ogg", 0},
        {&eWindowOpen, chSND_WINDOW_OPEN, "window_open.ogg", 0},
        {&eToolOn, chSND_TOOL_ON, "tools_on.ogg", 0},
        {&eToolOff, chSND_TOOL_OFF, "tools_off.ogg", 93},
    };
    auto load = [](const auto& effects) {
        for (const Effect& e : effects) {
            // A closed window ends the group early, and the sounds not reached stay null.
            if (Game->Closing()) return;
            *e.sound = LoadSound(e.name, e.file);
            if (e.progressAfter) SetProgress(e.progressAfter);
        }
    };
    load(first);
    eBack2 = LoadMusic(chSND_BACK_2, "game_02.ogg");
    SetProgress(66);
    load(second);
    // Only this effect may play on several streams at once; it stays untouched if it failed to
    // load.
    if (ePuzzleSelection) ePuzzleSelection->setMultistriam(true);
    load(third);
}

void LoadFonts() {
    // The lock is held while all three fonts are made.
    GAME::PackScope pack(C_NAME_PACK_FONTS, C_PAS_FONTS);
    Lock lock(ZOT::cs);
    comix = MakeFont(chFONT_COMIX, FONT_SPACE_SMALL, C_FONT_MAIN_COLOR);
    big = MakeFont(chFONT_BIG, FONT_SPACE_BIG, C_FONT_MAIN_COLOR);
    expenseFont = MakeFont(chFONT_EXPENSE, FONT_SPACE_EXPENSE, 0xFFFFFFFFu);
}

void BuildController() {
    Lock lock(ZOT::cs);
    // The controller is built with the lock held, and `puzzle` is set only after its constructor
    // returns.
    loading->_percent = 99;
    puzzle = new GAME::PUZZLE();
}

}  // namespace

void GameStartup() {
    ZOT::LogDebug("Initialising game\n");
    {
        GAME::PackScope pack(C_NAME_PACK_FONTS, C_PAS_FONTS);
        Lock lock(ZOT::cs);
        loadingFont = MakeFont(chFONT_LOADING, FONT_SPACE_LOADING, 0xFFFFFFFFu);
    }
    ZOT::LogDebug("loading = new GAME::LOADING_SCREEN;\n");
    {
        Lock lock(ZOT::cs);
        loading = new GAME::LOADING_SCREEN();
        Game->SetLoadingScreen(loading);
        loading->_percent = 5;
    }
    // Each stage is skipped once the window has been closed, so the program ends
    // promptly at any moment of start-up. Everything loads while the logo shows:
    // once it is gone, the player waits only for what is still loading.
    for (void (*stage)() : {LoadSharedSprites, LoadSounds, LoadFonts, BuildController, WaitForSplashLogos}) {
        // Checked before each stage, so a close during one stage skips all the stages after it.
        if (Game->Closing()) return;
        stage();
    }
    // WaitForSplashLogos also returns on close; start-up then stops before leaving loading mode.
    if (Game->Closing()) return;
    SetProgress(100);
    // The particle effects stay null; UpdateGame checks each one before updating it.
    partHelp = nullptr;
    partGlue = nullptr;
    ePartBullet = nullptr;
    {
        Lock lock(ZOT::cs);
        blackTranslucent = new ZSPRITE(FilledTexture(1, 1, BLACK_TRANSLUVENT));
        // Leaving loading mode, freeing the screen and clearing the engine's pointer to it happen
        // in one locked block. From here on, CloseGame keeps a puzzle in play instead of just
        // closing.
        Game->Inloading = 0;
        delete loading;
        loading = nullptr;
        Game->LoadingScreen = nullptr;
    }
    ZOT::LogDebug("Init Complete\n");
}
