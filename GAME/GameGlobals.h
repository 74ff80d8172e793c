// The game's process-wide objects: made once by the start-up code on the loading
// thread, used by the main thread afterwards, alive until the process ends.
#pragma once

#include "ST/ST_GAME.h"

namespace ZOT {
class ZFONT;
class PARTIC;
}  // namespace ZOT
namespace GAME {
class PUZZLE;
class LOADING_SCREEN;
}  // namespace GAME
class ZSPRITE;
class ZMOUSEB;
class PARTIC_CIRCLE;

extern ZOT::ST_GAME* Game;
extern ZOT::ZOTGFX* zot;
extern ZOT::ST_INPUT* INPUTNAME;

extern GAME::PUZZLE* puzzle;
extern GAME::LOADING_SCREEN* loading;
extern ZMOUSEB* Mouse;

extern ZOT::ZFONT* comix;
extern ZOT::ZFONT* big;
extern ZOT::ZFONT* loadingFont;
extern ZOT::ZFONT* expenseFont;
// The board's red debug font, alive while a board is.
extern ZOT::ZFONT* dfont;

extern ZSPRITE* blackTranslucent;
extern ZSPRITE* whiteSplain;
extern ZSPRITE* shadowSplain;
extern ZSPRITE* sprRotPzl;
extern ZSPRITE* sprNotRotPzl;
extern ZSPRITE* sprInfoBack;

// Music.
extern ZOT::ST_A* eBack1;
extern ZOT::ST_A* eBack2;
// Effects, in the order of the sound table.
extern ZOT::ST_A* eButtonDisabled;
extern ZOT::ST_A* eButtonOver;
extern ZOT::ST_A* eButtonPlay;
extern ZOT::ST_A* eButton;
extern ZOT::ST_A* eClosePocket;
extern ZOT::ST_A* eElArrive;
extern ZOT::ST_A* eConHi;
extern ZOT::ST_A* eConMi;
extern ZOT::ST_A* eConLo;
extern ZOT::ST_A* eElPickUp;
extern ZOT::ST_A* eElPut;
extern ZOT::ST_A* eElRotation;
extern ZOT::ST_A* eElRotationWrong;
extern ZOT::ST_A* eGroupsArrive;
extern ZOT::ST_A* eGuiClick;
extern ZOT::ST_A* eLevelWin;
extern ZOT::ST_A* ePuzzleOver;
extern ZOT::ST_A* ePuzzleSelection;
extern ZOT::ST_A* eToolHint;
extern ZOT::ST_A* eToolSort;
extern ZOT::ST_A* eUsePocket;
extern ZOT::ST_A* eWindowClose;
extern ZOT::ST_A* eWindowOpen;
extern ZOT::ST_A* eToolOn;
extern ZOT::ST_A* eToolOff;

// The 25 effect sounds in table order (the volume setting applies to all of them).
extern ZOT::ST_A** const kEffectSounds[25];

extern PARTIC_CIRCLE* partHelp;
extern PARTIC_CIRCLE* partGlue;
extern ZOT::PARTIC* ePartBullet;

// Plays a sound that may have failed to load.
void Play(ZOT::ST_A* sound);

// Keys the windows answer to, by virtual-key code.
inline constexpr int kKeyEnter = 0x0D;
inline constexpr int kKeyEscape = 0x1B;
inline constexpr int kKeyF1 = 0x70;
