// The table the menu and the loading screen lie on: the linoleum picture
// repeated over the screen.
#pragma once

#include "ST/STDATA.h"

class ZSPRITE;

namespace GAME {

// Repeats the sprite's picture over a w x h area centred on `centre`.
void TileOver(ZSPRITE* sprite, int w, int h, ZST::iPOINT centre);

// The linoleum from the menu pack, tiled over the screen around the engine's
// screen centre.
ZSPRITE* NewTableSprite();

}  // namespace GAME
