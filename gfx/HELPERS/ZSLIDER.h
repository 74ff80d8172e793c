// A horizontal slider: set by a percentage of its travel, read as a value in
// its range. Presses on the end caps step it by its step, one value unit
// unless the owner sets another.
#pragma once

#include "gfx/HELPERS/ZSLIDER_BASE.h"

namespace ZOT {

class ZSLIDER : public ZSLIDER_BASE {
public:
    explicit ZSLIDER(const char* name);

    void SetMin(float v);
    // The thumb at `p` percent of its travel.
    void SetValue(float p) { SetPercent(p); }
    // The value `v`, kept within MIN..MAX.
    using ZSLIDER_BASE::SetReal;
    float GetValue() const { return REALVALUE; }
};

}  // namespace ZOT
