/*
 * Sets a vertical slider's range and resets its value to the range's minimum.
 */
#include "gfx/HELPERS/ZVSLIDER.h"

namespace ZOT {

ZVSLIDER::ZVSLIDER(const char* name) : ZSLIDER_BASE(name, true) {}

void ZVSLIDER::SetMaxMin(float min, float max) {
    MIN = min;
    MAX = max;
    SetReal(min);
}

}  // namespace ZOT
