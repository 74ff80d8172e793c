#pragma once

#include <cairo.h>

namespace assetgen::ui {

// Pictograms drawn in a 100 x 100 box with the current source; holes and inner
// lines are cut out, so an icon is a single-colour silhouette that a button can
// tint, shade and light as it likes.
using IconFn = void (*)(cairo_t* cr);

namespace icon {
void Cup(cairo_t* cr);
void Podium(cairo_t* cr);
void Rosette(cairo_t* cr);
void Play(cairo_t* cr);
void Scissors(cairo_t* cr);
void Gear(cairo_t* cr);
void Door(cairo_t* cr);
void Picture(cairo_t* cr);
void Ghost(cairo_t* cr);
void Magnifier(cairo_t* cr);
void Border(cairo_t* cr);
void Bulb(cairo_t* cr);
void Sort(cairo_t* cr);
void Trash(cairo_t* cr);
void ArrowLeft(cairo_t* cr);
void ArrowRight(cairo_t* cr);
void Check(cairo_t* cr);
void Cross(cairo_t* cr);
void Plus(cairo_t* cr);
void Minus(cairo_t* cr);
void Replay(cairo_t* cr);
void Rotate(cairo_t* cr);
void Pocket(cairo_t* cr);
void People(cairo_t* cr);
void SizeSmall(cairo_t* cr);
void SizeMedium(cairo_t* cr);
void SizeLarge(cairo_t* cr);
void Piece(cairo_t* cr);
void Question(cairo_t* cr);
} // namespace icon

// The icon as a mask pattern, scaled to `size` pixels and centred on (cx, cy).
cairo_pattern_t* IconMask(cairo_t* cr, IconFn icon, double cx, double cy, double size);
// Paints the icon in a colour with a soft shadow below it.
void PaintIcon(cairo_t* cr, IconFn icon, double cx, double cy, double size, double r, double g, double b,
               double alpha = 1.0, double shadow = 0.35);

} // namespace assetgen::ui
