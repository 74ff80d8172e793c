// A saved puzzle's counts taken from its pieces, never from its header: how
// many separate units there are, how many joins made them, the last group
// number handed out, and, once the cut is known, how many units hold border
// pieces and how many pieces the finished frame holds. Groups no play can make
// are mended first, so that a file from another program, a damaged one or one
// edited by hand resumes as the puzzle its pieces show.
#pragma once

#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "ST/STDATA.h"

namespace GAME {

// The cut a save is resumed on: its grid, the cell in table units and how far
// a piece of a group may lie from its exact place beside its neighbour.
struct SAVE_CUT {
    int columns = 0, rows = 0;
    ZST::iPOINT cell;
    int tolerance = 0;
};

// What the pieces tell without the cut. A group of one piece is a loose
// piece, and a joined piece is never in the pocket; the last group number is
// at least every group's; the units, the joins (one unit fewer each) and the
// joins made quickly (no more than all joins) are counted.
void RecountSave(SAVE_FILE& s);

// The same on the cut: one saved piece for each of its cells (those beyond it
// are dropped, missing ones are loose), and every group split into the parts
// whose pieces lie, turned alike, where the picture has them beside each other;
// each part after the first takes a new group number. Then the units holding
// border pieces, and the pieces of the frame group once the border is whole.
void RecountSave(SAVE_FILE& s, const SAVE_CUT& cut);

}  // namespace GAME
