// How a won puzzle changes the player's totals and trophy levels.
#pragma once

#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/KEEPING/REG.h"

namespace GAME {

// What the board counted in the game just won.
struct GAME_RESULT {
    int piecesCredited;  // pieces in the frame group at the end
    int score;
    int countPiece;  // columns x rows
    float seconds;   // play time
    int fastGlue;    // joins made with a unit held for less than two seconds
    bool pocketUsed;
    bool sortUsed;
    int hints;
};

// Adds the game to the player's totals and sets the trophy levels it earns.
// Every level set is written to p.t[k] and to reg.t[k]; the other entries of
// reg.t stay as they were. Totals stop at the largest value their field holds
// instead of wrapping, and negative game values add nothing.
void ApplyTrophyRule(PUZZLE_PLAYER_PROFILE& p, const GAME_RESULT& g, REG& reg);

}  // namespace GAME
