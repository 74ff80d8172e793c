#pragma once

#include "Canvas.h"

#include <functional>

namespace assetgen::ui {

// Builds a path on the given context; drawing helpers call it more than once
// (shadow, fill, highlight) so one shape serves every pass.
using PathFn = std::function<void(cairo_t*)>;

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double x, double y, double r);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0.0);
// A jigsaw piece with knobs on the right and top and holes on the left and bottom,
// filling the square (x, y, size, size) without its knobs.
void PuzzlePiece(cairo_t* cr, double x, double y, double size);

// Scales a design drawn in a designW x designH box to fit a w x h picture,
// centred in it.
void FitDesign(cairo_t* cr, int w, int h, double designW, double designH);

// A piece of `colour` centred on (x, y) and turned by `turn`, lit from above,
// with a soft shadow.
void ShadedPiece(cairo_t* cr, double x, double y, double size, double turn, Rgb colour);

// The game's emblem: four pieces of one picture in orange, blue, green and
// violet, a size x size square centred on (cx, cy), each moved by `spread` away
// from its place. `px` scales the shadows and bevels, drawn for pictures where
// the square is about 200 pixels.
void FourPieces(cairo_t* cr, double cx, double cy, double size, double spread, double px = 1.0);

// Saves the state and clips to the path; the caller restores.
void SaveAndClip(cairo_t* cr, const PathFn& path);

// A blurred, offset silhouette of the path under whatever is drawn next.
void DropShadow(cairo_t* cr, const PathFn& path, int blur, double alpha, double dx, double dy);
// A soft halo of the path's silhouette in a colour.
void Glow(cairo_t* cr, const PathFn& path, int blur, Rgb colour, double alpha);
// Fills the path with a vertical gradient from `top` to `bottom` between y0 and y1.
void FillVertical(cairo_t* cr, const PathFn& path, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
// The light falling on a rounded, slightly domed surface: a bright band along the
// top inside edge and a soft shade along the bottom, clipped to the path.
void Bevel(cairo_t* cr, const PathFn& path, double width, double light, double shade);
// A glossy reflection on the upper half of the path's bounding box.
void Gloss(cairo_t* cr, const PathFn& path, double strength);
void Outline(cairo_t* cr, const PathFn& path, double width, Rgb colour, double alpha = 1.0);
// Fills the path with a repeating texture whose tiles start at (ox, oy),
// keeping what is drawn outside it.
void FillTexture(cairo_t* cr, const PathFn& path, const Image& texture, double ox = 0, double oy = 0);

Rgb Lighten(Rgb c, float amount);
Rgb Darken(Rgb c, float amount);
Rgb Greyed(Rgb c);

} // namespace assetgen::ui
