// Asks whether to leave: the game from the menu, the puzzle while playing.
#pragma once

#include "GAME/WIDGETS/PUZZLE_QUESTION.h"

class PUZZLE_QUIT_QUEST : public PUZZLE_QUESTION {
public:
    // From the current pack, which is the GUI pack.
    PUZZLE_QUIT_QUEST();
};
