// The board's tools that play itself relies on: ending the hint, and the
// picture laid where the finished puzzle will lie.
#include "GAME/GameGlobals.h"
#include "GAME/OBJECTS/PUZZLE_PIECES.h"
#include "GAME/OBJECTS/PUZZLE_PIECES_SYSTEM.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

void PUZZLE_PIECES_SYSTEM::HelpOff() {
    help = false;
    for (PUZZLE_PIECES* p : pieceList) p->help = false;
}

void PUZZLE_PIECES_SYSTEM::SetFrame() { frame->SetPos(Game->MS->x, Game->MS->y); }

}  // namespace GAME
