// The game's callbacks and the set-up the program entry runs before the main loop.
#include "GAME/GameMain.h"

#include <chrono>
#include <cstdint>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/GameStartup.h"
#include "GAME/MENU/PUZZLE.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "gfx/HELPERS/PARTICLE.h"
#include "gfx/HELPERS/PARTICLE_CIRCLE.h"
#include "gfx/HELPERS/ZMOUSEBASE.h"
#include "ST/Log.h"
#include "ST/MemoryReuse.h"

namespace {

int UpdateGame() {
    if (partHelp) partHelp->Update(0, 0);
    if (partGlue) partGlue->Update(0, 0);
    if (ePartBullet) ePartBullet->Update(0, 0);
    puzzle->Update(0, 0);
    Mouse->Update(0, 0);
    return 0;
}

void RenderGame() { puzzle->Render(0); }

void PostRndr() {
    if (puzzle) puzzle->PostRender();
    Mouse->Render(0);  // the cursor is always drawn last
}

// Focus can change while loading, before the music exists.
void KillFocus() {
    if (eBack1) eBack1->Pause();
    if (eBack2) eBack2->Pause();
}

void FocusG() {
    if (eBack1) eBack1->Resume();
    if (eBack2) eBack2->Resume();
}

// Every launch draws differently: the wall clock's milliseconds, all 32 low bits
// of them (through a float seed, launches minutes apart would share a sequence).
std::uint32_t LaunchSeed() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}

// The window's close button or the system's end: a puzzle in play is kept as
// Control+Q keeps it. While loading there is nothing to keep yet.
void CloseGame() {
    if (Game->Inloading == 0 && puzzle)
        puzzle->GoodCloseGame();
    else
        Game->Off();
}

void PuzzleReset() {
    if (puzzle) puzzle->Reset(static_cast<ZOT::ZENUM::SCREEN_RES>(Game->multyWidthHeight));
}

}  // namespace

void GameSetUp(bool writeMissingTables) {
    ZOT::KeepFreedMemory();
    Game = ZOT::GetGame();
    zot = Game->GetGfx();
    INPUTNAME = Game->GetInput();
    LoadConfig(writeMissingTables);
    ZOT::LogDebug("Programm starting \n");
    Game->SetGameName(chTEXT_PRODUCT_NAME);
    Game->SetIni(GameStartup);
    Game->SetRnd(RenderGame);
    Game->SetUpd(UpdateGame);
    Game->SetKillFocusFunc(KillFocus);
    Game->SetPostRnd(PostRndr);
    Game->SetSetFocusFunc(FocusG);
    Game->SetResetFunc(PuzzleReset);
    Game->SetCloseFunc(CloseGame);
    Game->SetClearColor(0xFF000000u);
    Game->jrand.seed = LaunchSeed();
    ZOT::LogDebug("Programm starting init...\n");
    Game->Init(chTEXT_COMPANY_NAME, chTEXT_PRODUCT_NAME);
}
