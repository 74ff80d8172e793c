// A vertical slider, the scroll bar of lists and boards: its track runs down
// from the start cap. Set and read as a value in its range; presses on the end
// caps step it by one.
#pragma once

#include "gfx/HELPERS/ZSLIDER_BASE.h"

namespace ZOT {

class ZVSLIDER : public ZSLIDER_BASE {
public:
    explicit ZVSLIDER(const char* name);

    // The range; the value starts at its minimum.
    void SetMaxMin(float min, float max);
    void SetValue(float v) { SetReal(v); }
    // The value truncated: a row or item index.
    int GetValue() const { return static_cast<int>(REALVALUE); }
};

}  // namespace ZOT
