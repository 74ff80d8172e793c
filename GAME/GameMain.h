// Everything the program entry does before the main loop: the tables, the engine
// object with the game's callbacks, the window and the loading thread.
#pragma once

void GameSetUp();
