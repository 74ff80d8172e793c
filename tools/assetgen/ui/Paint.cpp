/*
 * Path builders and layered shading passes for the interface pictures. The shape helpers only add
 * sub-paths and leave filling to the caller. The effect helpers take a PathFn and rebuild the
 * shape for each pass, so one shape is drawn as shadow, fill, bevel and gloss in that order, as
 * ShadedPiece and FourPieces do. The helpers that clip save the cairo state and restore it before
 * returning, except the public SaveAndClip, whose caller restores.
 */
#include "Paint.h"

#include "Canvas.h"
#include "Layer.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace assetgen::ui {

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // Caps the radius at half the shorter side: w 40, h 10 and r 8 give r 5, so the ends become
    // half circles.
    r = std::min(r, std::min(w, h) / 2.0);
    // Starting a new sub-path keeps the first arc from being joined by a line to an existing
    // current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, double x, double y, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn)
{
    cairo_new_sub_path(cr);
    // Vertices alternate between the outer and inner radius, π/points apart, starting straight up
    // and turned by `turn` whole revolutions; five points give ten vertices 36° apart. With no
    // current point, the first line_to acts as a move_to.
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn * 2 * M_PI - M_PI / 2 + i * M_PI / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
}

namespace {

// One side of a piece from `from` to `to`; knob > 0 bulges to the left of the
// direction of travel, knob < 0 dents inwards, 0 is straight.
void PieceEdge(cairo_t* cr, double x0, double y0, double x1, double y1, double knob)
{
    const double dx = x1 - x0, dy = y1 - y0;
    // Left normal of the direction of travel, as long as the edge.
    const double nx = dy * knob, ny = -dx * knob;
    auto px = [&](double t, double n) { return x0 + dx * t + nx * n; };
    auto py = [&](double t, double n) { return y0 + dy * t + ny * n; };
    // The edge runs straight to 38% of its length, then two curves go out to a tip a quarter of
    // the edge length off the line at the midpoint and come back at 62%; control points at 28% and
    // 72% make the head wider than its neck.
    cairo_line_to(cr, px(0.38, 0), py(0.38, 0));
    cairo_curve_to(cr, px(0.44, 0.02), py(0.44, 0.02), px(0.28, 0.22), py(0.28, 0.22), px(0.5, 0.25), py(0.5, 0.25));
    cairo_curve_to(cr, px(0.72, 0.22), py(0.72, 0.22), px(0.56, 0.02), py(0.56, 0.02), px(0.62, 0), py(0.62, 0));
    cairo_line_to(cr, x1, y1);
}

} // namespace

void PuzzlePiece(cairo_t* cr, double x, double y, double s)
{
    // The four edges run clockwise on screen, so +1 bulges outward on the top and right edges and
    // -1 inward on the bottom and left; knobs reach a quarter of s past the square.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y);
    PieceEdge(cr, x, y, x + s, y, 1.0);          // top: knob up
    PieceEdge(cr, x + s, y, x + s, y + s, 1.0);  // right: knob out
    PieceEdge(cr, x + s, y + s, x, y + s, -1.0); // bottom: hole
    PieceEdge(cr, x, y + s, x, y, -1.0);         // left: hole
    cairo_close_path(cr);
}

void DropShadow(cairo_t* cr, const PathFn& path, int blur, double alpha, double dx, double dy)
{
    // The translation inside the PathFn moves only the silhouette; the shadow colour is a fixed
    // dark brown.
    Glow(cr, [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, dx, dy);
        path(c);
        cairo_restore(c);
    }, blur, Rgb{0.12f, 0.07f, 0.02f}, alpha);
}

void Glow(cairo_t* cr, const PathFn& path, int blur, Rgb colour, double alpha)
{
    // The fill lands in a pushed group rather than on the target; PopBlurred then receives that
    // group together with blur and alpha.
    cairo_push_group(cr);
    // Clears any path the caller left, so only this shape is filled.
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
    PopBlurred(cr, blur, alpha);
}

void FillVertical(cairo_t* cr, const PathFn& path, double y0, double y1, Rgb top, Rgb bottom, double alpha)
{
    cairo_new_path(cr);
    path(cr);
    // Both stops share alpha; a linear gradient pads past its ends, so pixels above y0 take `top`
    // and pixels below y1 take `bottom`.
    SetLinear(cr, 0, y0, 0, y1, {{0, top, alpha}, {1, bottom, alpha}});
    cairo_fill(cr);
}

namespace {

// SaveAndClip that also gives the path's extents in x0..y1.
void SaveAndClip(cairo_t* cr, const PathFn& path, double& x0, double& y0, double& x1, double& y1)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    // The extents have to be read before cairo_clip, which consumes the path.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_clip(cr);
}

} // namespace

void Bevel(cairo_t* cr, const PathFn& path, double width, double light, double shade)
{
    double x0, y0, x1, y1;
    SaveAndClip(cr, path, x0, y0, x1, y1);
    // The edge band: the path stroked wide, lit from above and shaded below.
    cairo_new_path(cr);
    path(cr);
    // The stroke is centred on the path and the clip removes its outer half, so doubling the width
    // leaves a band `width` wide inside the shape.
    cairo_set_line_width(cr, width * 2);
    // Over the bounding box, white fades from `light` to nothing by 45% of the height, and black
    // rises from nothing at 55% to `shade`, leaving the middle untouched.
    SetLinear(cr, 0, y0, 0, y1,
              {{0, Rgb{1, 1, 1}, light}, {0.45, Rgb{1, 1, 1}, 0.0}, {0.55, Rgb{0, 0, 0}, 0.0}, {1, Rgb{0, 0, 0}, shade}});
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Gloss(cairo_t* cr, const PathFn& path, double strength)
{
    double x0, y0, x1, y1;
    SaveAndClip(cr, path, x0, y0, x1, y1);
    const double w = x1 - x0, h = y1 - y0;
    cairo_new_path(cr);
    cairo_save(cr);
    // The ellipse is centred at 28% of the height, with radii of 46% of the width and 26% of the
    // height, so it covers 2% to 54% of the box; the gradient fades to zero at 55%.
    cairo_translate(cr, x0 + w / 2, y0 + h * 0.28);
    cairo_scale(cr, w * 0.46, h * 0.26);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring drops the unit-circle scale but keeps the ellipse, because cairo stores the path
    // in device space; the gradient is then set in unscaled coordinates.
    cairo_restore(cr);
    SetLinear(cr, 0, y0, 0, y0 + h * 0.55, {{0, Rgb{1, 1, 1}, strength}, {1, Rgb{1, 1, 1}, 0.0}});
    cairo_fill(cr);
    cairo_restore(cr);
}

void Outline(cairo_t* cr, const PathFn& path, double width, Rgb colour, double alpha)
{
    cairo_new_path(cr);
    path(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, colour, alpha);
    cairo_stroke(cr);
}

Rgb Lighten(Rgb c, float amount) { return Mix(c, Rgb{1, 1, 1}, amount); }
// Scales every channel, so an amount of 0.15 multiplies by 0.85.
Rgb Darken(Rgb c, float amount) { return c * (1.f - amount); }
Rgb Greyed(Rgb c)
{
    const float l = Luma(c);
    return Mix(Rgb{l, l, l}, Rgb{0.72f, 0.70f, 0.67f}, 0.45f);
}

void SaveAndClip(cairo_t* cr, const PathFn& path)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
}

void FitDesign(cairo_t* cr, int w, int h, double designW, double designH)
{
    // Uses one scale for both axes and splits the spare room evenly: a 300 x 200 picture with a
    // 100 x 100 design gives s = 2 and a shift of (50, 0).
    const double s = std::min(w / designW, h / designH);
    cairo_translate(cr, (w - designW * s) / 2, (h - designH * s) / 2);
    cairo_scale(cr, s, s);
}

void ShadedPiece(cairo_t* cr, double x, double y, double size, double turn, Rgb colour)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // `turn` is in radians here, unlike Star's.
    cairo_rotate(cr, turn);
    auto piece = [&](cairo_t* c) { PuzzlePiece(c, -size / 2, -size / 2, size); };
    DropShadow(cr, piece, 2, 0.4, 1, 2);
    FillVertical(cr, piece, -size / 2, size / 2, Lighten(colour, 0.3f), Darken(colour, 0.15f));
    Bevel(cr, piece, 2, 0.5, 0.3);
    cairo_restore(cr);
}

void FourPieces(cairo_t* cr, double cx, double cy, double size, double spread, double px)
{
    using namespace palette;
    const Rgb tints[] = {kOrange, kBlue, kGreen, kViolet};
    const double half = size / 2;
    for (int i = 0; i < 4; ++i) {
        // i runs top-left, top-right, bottom-left, bottom-right. Each piece is half the emblem's
        // size and is centred a quarter of `size` plus `spread` away from (cx, cy) on each axis.
        const int col = i % 2, row = i / 2;
        const double dx = (col ? 1 : -1) * spread, dy = (row ? 1 : -1) * spread;
        cairo_save(cr);
        cairo_translate(cr, cx + dx + (col ? half / 2 : -half / 2), cy + dy + (row ? half / 2 : -half / 2));
        // The extra tilt grows with spread and is zero when spread is 0.
        cairo_rotate(cr, (i == 1 ? 0.08 : i == 2 ? -0.06 : 0.0) * spread / 20);
        cairo_rotate(cr, i * M_PI / 2);
        auto piece = [&](cairo_t* c) { PuzzlePiece(c, -half / 2, -half / 2, half); };
        // The blur never falls below 1: px 0.1 gives lround(0.5) = 1.
        DropShadow(cr, piece, std::max(1, static_cast<int>(std::lround(5 * px))), 0.55, 3 * px, 6 * px);
        // The gradient spans ±half, wider than the piece square of ±half/2, so it also covers the
        // knobs, which reach 0.75·half.
        FillVertical(cr, piece, -half, half, Lighten(tints[i], 0.35f), Darken(tints[i], 0.15f));
        Bevel(cr, piece, 3 * px, 0.55, 0.35);
        Gloss(cr, piece, 0.25);
        cairo_restore(cr);
    }
}

void FillTexture(cairo_t* cr, const PathFn& path, const Image& texture, double ox, double oy)
{
    SaveAndClip(cr, path);
    PaintTiled(cr, texture, ox, oy);
    // Restoring drops the clip, so later drawing is not confined to the path.
    cairo_restore(cr);
}

} // namespace assetgen::ui
