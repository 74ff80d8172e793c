// Asks whether to save the puzzle the player is leaving.
#pragma once

#include "GAME/WIDGETS/PUZZLE_QUESTION.h"

class PUZZLE_SAVE_QUEST : public PUZZLE_QUESTION {
public:
    // From the current pack, which is the GUI pack.
    PUZZLE_SAVE_QUEST();
};
