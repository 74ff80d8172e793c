// A vertical slider with a minus button above its track and a plus button below
// it: the scroll bar of the player list and of the score and leader boards.
#pragma once

#include "gfx/HELPERS/ZVSLIDER.h"

class ZVSLIDER_E : public ZOT::ZVSLIDER {
public:
    // The strip `track` and the four-frame buttons `minus` and `plus`.
    ZVSLIDER_E(const char* track, const char* minus, const char* plus);

    // Nothing while the range ends at 0 or below: an empty list has nothing to
    // scroll. The buttons still answer when updated.
    int Render(int v) override;
};
