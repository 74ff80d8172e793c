// Where a pass's picture can differ from the same pass of the frame before: the
// places of the primitives one frame draws and the other does not. Everything
// outside them is covered by the same primitives in the same order, so it is
// the same picture, and redrawing only those places (scissored) gives exactly
// the picture a whole redraw would. On a software renderer that is the
// difference between filling a whole screen and filling a dragged piece's way.
#pragma once

#include <vector>

#include "gfx/ZOTGL/DrawList.h"

namespace ZOT {

// Pixels [x0, x1) x [y0, y1) of the picture, rows counted from the top.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelRect&) const = default;
};

// A few rectangles covering everything that changed; rectangles that touch or
// nearly do are merged, so there are never more than kMaxRects.
class Damage {
public:
    static constexpr int kMaxRects = 6;

    Damage(int width, int height) : w_(width), h_(height) {}
    // Clipped to the picture; empty rectangles are ignored.
    void Add(PixelRect r);
    void AddAll(const Damage& other);
    void All() { Add({0, 0, w_, h_}); }
    const std::vector<PixelRect>& Rects() const { return rects_; }
    bool None() const { return rects_.empty(); }
    long long Area() const;

private:
    void Merge();

    int w_, h_;
    std::vector<PixelRect> rects_;
};

// The damage between two lists of one pass drawn on a picture of w x h pixels.
// Rows count from the top in either pass: the off-screen pass turns y over so
// that its texture holds the top row first, and the back buffer shows it so.
Damage FindDamage(const DrawList& before, const DrawList& after, int w, int h);

// Adds to `into` what `pass` shows of a picture drawn earlier in the frame
// (texture `picture`) whose own damage is `pictureDamage`: a copy of it over
// the whole target shows that damage at the same places; any other use of it
// (a magnifier, say) all of its own place.
void AddSampledDamage(const DrawList& pass, ZOTTEX picture, const Damage& pictureDamage, Damage& into, int w, int h);

}  // namespace ZOT
