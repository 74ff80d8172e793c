/*
 * Defines the process-wide pointers, all null until start-up fills them, plus small helpers for
 * sounds and keys.
 */
#include "GAME/GameGlobals.h"

ZOT::ST_GAME* Game = nullptr;
ZOT::ZOTGFX* zot = nullptr;
ZOT::ST_INPUT* INPUTNAME = nullptr;

GAME::PUZZLE* puzzle = nullptr;
GAME::LOADING_SCREEN* loading = nullptr;
ZMOUSEB* Mouse = nullptr;

ZOT::ZFONT* comix = nullptr;
ZOT::ZFONT* big = nullptr;
ZOT::ZFONT* loadingFont = nullptr;
ZOT::ZFONT* expenseFont = nullptr;
ZOT::ZFONT* dfont = nullptr;

ZSPRITE* blackTranslucent = nullptr;
ZSPRITE* whiteSplain = nullptr;
ZSPRITE* shadowSplain = nullptr;
ZSPRITE* sprRotPzl = nullptr;
ZSPRITE* sprNotRotPzl = nullptr;
ZSPRITE* sprInfoBack = nullptr;

ZOT::ST_A* eBack1 = nullptr;
ZOT::ST_A* eBack2 = nullptr;
ZOT::ST_A* eButtonDisabled = nullptr;
ZOT::ST_A* eButtonOver = nullptr;
ZOT::ST_A* eButtonPlay = nullptr;
ZOT::ST_A* eButton = nullptr;
ZOT::ST_A* eClosePocket = nullptr;
ZOT::ST_A* eElArrive = nullptr;
ZOT::ST_A* eConHi = nullptr;
ZOT::ST_A* eConMi = nullptr;
ZOT::ST_A* eConLo = nullptr;
ZOT::ST_A* eElPickUp = nullptr;
ZOT::ST_A* eElPut = nullptr;
ZOT::ST_A* eElRotation = nullptr;
ZOT::ST_A* eElRotationWrong = nullptr;
ZOT::ST_A* eGroupsArrive = nullptr;
ZOT::ST_A* eGuiClick = nullptr;
ZOT::ST_A* eLevelWin = nullptr;
ZOT::ST_A* ePuzzleOver = nullptr;
ZOT::ST_A* ePuzzleSelection = nullptr;
ZOT::ST_A* eToolHint = nullptr;
ZOT::ST_A* eToolSort = nullptr;
ZOT::ST_A* eUsePocket = nullptr;
ZOT::ST_A* eWindowClose = nullptr;
ZOT::ST_A* eWindowOpen = nullptr;
ZOT::ST_A* eToolOn = nullptr;
ZOT::ST_A* eToolOff = nullptr;

// The table holds the addresses of the sound globals, not their values. It can therefore exist
// before any sound loads, and a pass over it sees each sound as it is at that moment. Its order
// matches the declarations and the order in which start-up loads them.
ZOT::ST_A** const kEffectSounds[25] = {
    &eButtonDisabled, &eButtonOver, &eButtonPlay, &eButton,      &eClosePocket,     &eElArrive,     &eConHi,
    &eConMi,          &eConLo,      &eElPickUp,   &eElPut,       &eElRotation,      &eElRotationWrong,
    &eGroupsArrive,   &eGuiClick,   &eLevelWin,   &ePuzzleOver,  &ePuzzleSelection, &eToolHint,     &eToolSort,
    &eUsePocket,      &eWindowClose, &eWindowOpen, &eToolOn,     &eToolOff,
};

PARTIC_CIRCLE* partHelp = nullptr;
PARTIC_CIRCLE* partGlue = nullptr;
ZOT::PARTIC* ePartBullet = nullptr;

// A sound that failed to load stays null, so callers can play any sound without checking it first.
void Play(ZOT::ST_A* sound) {
    if (sound) sound->Render(0);
}

// Both key helpers read INPUTNAME, which GameSetUp sets before the loop runs. A key counts as
// pressed only when its state is exactly 1.
bool KeyPressed(int code) { return INPUTNAME->Key(code) == 1; }

bool KeyDown(int code) {
    // Only the low byte of the state counts. 0x100 and 0x1FF are not down, while 1 counts as both
    // pressed and down.
    const auto k = static_cast<unsigned char>(INPUTNAME->Key(code));
    return k != 0 && k != 0xFF;
}
