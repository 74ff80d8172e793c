// A horizontal slider with a minus button before its track and a plus button
// after it, which step the value (by one unless the owner sets a larger step)
// and repeat while held: the volume, piece-count and distortion sliders.
#pragma once

#include "gfx/HELPERS/ZSLIDER.h"

namespace ZOT {

class ZSLIDER_E : public ZSLIDER {
public:
    // The strip `track` and the four-frame buttons `minus` and `plus`.
    ZSLIDER_E(const char* track, const char* minus, const char* plus);
};

}  // namespace ZOT
