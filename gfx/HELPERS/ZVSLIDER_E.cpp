/*
 * Adds end buttons to a vertical slider and skips drawing it for an empty range.
 */
#include "gfx/HELPERS/ZVSLIDER_E.h"

ZVSLIDER_E::ZVSLIDER_E(const char* track, const char* minus, const char* plus) : ZVSLIDER(track) {
    AddButtons(minus, plus);
}

int ZVSLIDER_E::Render(int v) { return MAX > 0 ? ZVSLIDER::Render(v) : 0; }
