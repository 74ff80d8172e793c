// The rectangle recorded primitives cover, in whole pixels: where a widget drew,
// and whether two things drawn overlap.
#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>

#include "gfx/ZOTGL/RecordingDevice.h"

// The box starts inverted, so the first Add sets all four sides from its corners. A box given
// nothing stays inverted and overlaps nothing.
struct DrawnBox {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;

    bool operator==(const DrawnBox&) const = default;
    // Grows to hold `p` too.
    DrawnBox& Add(const ZOT::RecordedPrimitive& p) {
        // Only the first p.count corners count. Each coordinate is rounded to a whole pixel, e.g.
        // 10.4 to 10 and 10.5 to 11.
        for (int i = 0; i < p.count; ++i) {
            const ZOT::ZOTVERTEX& c = p.corners[static_cast<std::size_t>(i)];
            left = std::min(left, std::round(c.x));
            top = std::min(top, std::round(c.y));
            right = std::max(right, std::round(c.x));
            bottom = std::max(bottom, std::round(c.y));
        }
        return *this;
    }
    bool Overlaps(const DrawnBox& o) const {
        // The comparisons are strict, so two boxes that only share an edge, one's right at 100 and
        // the other's left at 100, do not overlap.
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Inside(const DrawnBox& o) const {
        // Inclusive on every side: a box equal to `o` is inside it.
        return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom;
    }
};

inline DrawnBox Covered(const ZOT::RecordedPrimitive& p) { return DrawnBox{}.Add(p); }

inline std::ostream& operator<<(std::ostream& o, const DrawnBox& b) {
    return o << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}
