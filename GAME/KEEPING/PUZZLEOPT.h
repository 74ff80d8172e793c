// The options of one puzzle, and the record a new piece is set up from.
#pragma once

#include "ST/STDATA.h"

namespace GAME {

// The most pieces along a picture's shorter side that a puzzle may ask for:
// beyond it the pieces would be a few pixels wide and the cut would take
// minutes. A piece count of kMaxMinCount squared never asks for more.
inline constexpr int kMaxMinCount = 99;

struct PUZZLEOPT {
    int minCount = 0;        // pieces along the picture's shorter side
    float distortion = 0;    // 0..1; more is taken as 1
    bool rotata = false;     // pieces start turned and may be turned
    bool fastGame = false;   // carried only; fast assembly follows the player's settings
    int typeBorder = 0;      // carried through saved puzzles; the cutter sets it to 0
};

struct PIECE_OPT {
    ZOT::ZOTTEX tex = 0;
    ZST::iPOINT rc;        // (column, row) in the picture
    ZST::iPOINT pos;       // resting place, the first destination
    ZST::iPOINT radius;    // (cell width, cell height)
    ZST::iPOINT startPos;  // where the fly-in starts
    int rottata = 0;       // quarter turns clockwise, 0..3
    bool borda = false;    // on the picture's border
};

}  // namespace GAME
