// The free functions that buttons and the board call to reach the menu
// controller. Each does nothing before the controller exists.
#pragma once

namespace GAME {

// The book's tabs: categories 1 to 5, the player's own pictures and the saves.
void Set1();
void Set2();
void Set3();
void Set4();
void Set5();
void SetOwn();
void SetS();
// The menu's play, cut and exit buttons.
void StartPuz();
void SetPuzzleOptions();
void Quit();
// The board ends the border-only view on its own: its play-panel button pops up.
void OffButtonRenderBorder();

}  // namespace GAME
