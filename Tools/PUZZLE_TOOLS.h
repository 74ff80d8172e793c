// Pixel routines the cutter is built from: filling, cut lines drawn as curves,
// the flood fill that lifts one piece out of the picture, and the outline list.
// Pixels are ARGB words, pixel (x, y) of a w-wide picture at y * w + x. Every
// write is clipped to the picture it goes to.
#pragma once

#include "ST/STDATA.h"

namespace GAMETOOLS {

int MaxInt(int a, int b);
int MinInt(int a, int b);

// Every pixel of the texture becomes `col`.
void PillAll(ZOT::ZOTCOLOR col, ZOT::ZOTTEX tex);
// Every pixel of the colour `from` becomes `to`.
void ReplaceColor(ZOT::ZOTCOLOR from, ZOT::ZOTCOLOR to, ZOT::ZOTTEX tex);

// Lightens (v > 0) or darkens (v < 0) blue, green and red of one pixel, clamped to
// 0..255; transparent pixels and pixels outside the w x h picture stay as they are.
void DrawPointInTex(int x, int y, ZOT::DWORD* bits, int w, int h, int v);

// A line as an 8-connected chain of pixels, so a 4-connected fill cannot cross it.
// The chain stops one step short of (x1, y1) on the longer axis; the next segment
// of a curve starts there and closes it.
void DrawLineInTex(int x0, int y0, int x1, int y1, int w, int h, ZOT::DWORD* bits, ZOT::ZOTCOLOR col);

// The quadratic Bezier curve a-b-c at t, truncated per coordinate.
ZST::iPOINT Bezier3(ZST::iPOINT a, ZST::iPOINT b, ZST::iPOINT c, double t);
// The quadratic B-spline segment from the middle of a-b to the middle of b-c.
ZST::iPOINT Bezier3ex(ZST::iPOINT a, ZST::iPOINT b, ZST::iPOINT c, double t);
// Those curves as a hundred line segments in `size` (the picture's w, h).
void DrawBezier3(ZST::iPOINT a, ZST::iPOINT b, ZST::iPOINT c, ZST::iPOINT size, ZOT::DWORD* bits, ZOT::ZOTCOLOR col);
void DrawBezier3ex(ZST::iPOINT a, ZST::iPOINT b, ZST::iPOINT c, ZST::iPOINT size, ZOT::DWORD* bits,
                   ZOT::ZOTCOLOR col);
// One edge of the grid from node a to node b through the seven ear points p.
void DrawBezier7(ZST::iPOINT a, ZST::iPOINT b, const ZST::iPOINT* p, ZST::iPOINT size, ZOT::DWORD* bits,
                 ZOT::ZOTCOLOR col, int minCount);

// Fills the piece whose inside holds (sx, sy) from `src` into `dst` (dw x dh), with
// the picture point (cx, cy) at (dw - dw / 2, dh - dh / 2) of `dst`. Pixels of
// `grid` with alpha 0 (the cut lines) stop the fill and are copied transparent; the
// picture's outer edge stops it too. A filled pixel loses its alpha in `src`, so no
// pixel goes to two pieces.
void CopyPiece(int sx, int sy, ZOT::ZOTTEX src, ZOT::ZOTTEX dst, ZOT::ZOTTEX grid, int dw, int dh, int cx, int cy);

// Puts the n points, as ZOTCUTVECTOR nodes with id = index, right behind `head`:
// the list then runs from point n - 1 down to point 0.
void IpointToCutVector(const ZST::iPOINT* pts, ZOT::ZOTCUTVECTOR* head, int n);

// (x, y) lies inside the outline `list` (head node first) of a piece at (px, py).
bool InsideObj(const ZOT::ZOTCUTVECTOR* list, int px, int py, int x, int y);

}  // namespace GAMETOOLS
