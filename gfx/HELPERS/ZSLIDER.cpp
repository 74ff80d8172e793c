#include "gfx/HELPERS/ZSLIDER.h"

namespace ZOT {

ZSLIDER::ZSLIDER(const char* name) : ZSLIDER_BASE(name, false) {}

// The value starts at the new minimum.
void ZSLIDER::SetMin(float v) {
    MIN = v;
    SetReal(v);
}

}  // namespace ZOT
