// Where the parts of a small dialog go: the window at the screen centre, OK and
// Cancel side by side touching at its vertical centre line, OK on the left, or
// OK alone on that line.
#pragma once

#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

// Centres `window` on the screen.
void CentreOnScreen(ZSPRITE& window);
// Both buttons centred at height y. A strip holds four frames, so an eighth of
// it is half a button.
void PlaceOkCancel(ZBUTTONMAP4& ok, ZBUTTONMAP4& cancel, float x, float y);
// Both buttons along the lower edge of the centred `window`, their centres a
// quarter of their height above it.
void PlaceOkCancelOnLowerEdge(const ZSPRITE& window, ZBUTTONMAP4& ok, ZBUTTONMAP4& cancel);
// OK alone, centred on the window's vertical centre line, as high as above.
void PlaceOkOnLowerEdge(const ZSPRITE& window, ZBUTTONMAP4& ok);

}  // namespace GAME
