/*
 * Each tab, menu and board action forwards to the menu controller `puzzle`; until it exists, every
 * call returns without effect.
 */
#include "GAME/GameActions.h"

#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PLAY_PANEL.h"
#include "GAME/MENU/PUZZLE.h"

namespace GAME {

// Categories are plain button numbers 1 to 5; the own-pictures and saves tabs use the controller's
// constants.
void Set1() { if (puzzle) puzzle->ActivateButton(1); }
void Set2() { if (puzzle) puzzle->ActivateButton(2); }
void Set3() { if (puzzle) puzzle->ActivateButton(3); }
void Set4() { if (puzzle) puzzle->ActivateButton(4); }
void Set5() { if (puzzle) puzzle->ActivateButton(5); }
void SetOwn() { if (puzzle) puzzle->ActivateButton(PUZZLE::kOwnTab); }
void SetS() { if (puzzle) puzzle->ActivateButton(PUZZLE::kSavesTab); }

void StartPuz() { if (puzzle) puzzle->StartNow(); }
void SetPuzzleOptions() { if (puzzle) puzzle->SetPzlOpt(); }

void Quit() {
    // The click sound plays even when there is no controller to exit.
    Play(eButton);
    if (puzzle) puzzle->OnPuzzleExit();
}

void OffButtonRenderBorder() {
    // The play panel is checked as well, since it can be null while the controller exists.
    if (puzzle && puzzle->pp) puzzle->pp->DropButton(PLAY_PANEL::BORDER);
}

}  // namespace GAME
