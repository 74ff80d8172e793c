/*
 * Builds a horizontal slider, then gives it minus and plus step buttons.
 */
#include "gfx/HELPERS/ZSLIDER_E.h"

namespace ZOT {

ZSLIDER_E::ZSLIDER_E(const char* track, const char* minus, const char* plus) : ZSLIDER(track) {
    AddButtons(minus, plus);
}

}  // namespace ZOT
