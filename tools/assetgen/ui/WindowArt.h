#pragma once

#include "Image.h"

// Windows, dialogs and the plates inside them.
namespace assetgen::ui::window {

// A cream paper card in a wooden frame: the big window and the small dialog.
Image Card(int w, int h);
// Near-white felt with a soft rim; the game tints it with the player's table
// colour (the board's mat and the colour swatches).
Image TintableMat(int w, int h);
Image EditBox(int w, int h);
// Lined notebook paper behind the list of players (opaque, rows 40 pixels apart).
Image NamesBack(int w, int h);
// A marker-pen stroke under the selected player.
Image SelectionStroke(int w, int h);
Image LeaderRow(int w, int h);
Image LeaderMark(int w, int h);
// A ribbon banner the game writes a window title on, centred `titleDy` pixels
// below the picture's middle; `emblem` picks the picture hung in the larger
// free space above or below the band: 0 people, 1 podium, 2 cup.
Image Banner(int w, int h, int emblem, int titleDy);

} // namespace assetgen::ui::window
