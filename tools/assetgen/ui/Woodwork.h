#pragma once

#include "Image.h"
#include "Paint.h"

#include <cairo.h>

#include <cstdint>

// The wooden fittings that the menu and the board share: signs hanging from the
// top edge with a paper label on them, and grooves for buttons to sit in.
namespace assetgen::ui {

// A board hanging from the top edge, w wide and bodyH deep. Its sides slant in
// by `slant` and round off into the bottom edge through a corner `corner` high
// that bulges by `bulge`; the grain comes from `woodSeed`.
void HangingBoard(cairo_t* cr, double w, double bodyH, double slant, double corner, double bulge, uint64_t woodSeed);

// A paper label stuck on a board, its texture `paper`.
void PaperLabel(cairo_t* cr, const PathFn& label, const Image& paper);

// A shallow groove sunk into the wood between y0 and y1: darker inside, its rim
// shaded along the top and lit along the bottom.
void Groove(cairo_t* cr, const PathFn& groove, double y0, double y1);

} // namespace assetgen::ui
