// Everything the program entry does before the main loop: the tables, the engine
// object with the game's callbacks, the window and the loading thread. A table
// missing from the data folder is written there with its defaults only when
// `writeMissingTables`: an installed game's data folder is not the game's to write.
#pragma once

void GameSetUp(bool writeMissingTables = true);
