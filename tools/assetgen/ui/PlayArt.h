#pragma once

#include "Image.h"

// The board's own pictures: the play panel, the score sign and the pocket.
namespace assetgen::ui::play {

// The wooden shelf under the eight tool buttons; its middle sits at 97 % of the
// screen height, so only the upper half shows.
Image Panel(int w, int h);
// The sign hanging from the top edge that the score is written on.
Image ScoreSign(int w, int h);

// The pocket sliding out of the top-left corner: its denim inside (repeats both
// ways), bottom hem (repeats across), right hem (repeats down) and the rounded
// bottom-right corner.
Image PocketInside(int w, int h);
Image PocketBottom(int w, int h);
Image PocketRight(int w, int h);
Image PocketCorner(int w, int h);

} // namespace assetgen::ui::play
