/*
 * Defines the icon shapes and paints them. Each icon draws inside a 100 by 100 box using whatever
 * source is current, and takes its holes and inner lines out with Cut, which draws with CLEAR.
 * IconMask runs an icon in white inside a pushed group, so CLEAR erases only what that icon drew,
 * then pops the group as a pattern. PaintIcon uses that pattern as a mask, first for an optional
 * blurred shadow and then for the colour.
 */
#include "Icons.h"

#include "Canvas.h"
#include "Paint.h"

#include <cmath>

namespace assetgen::ui {

namespace {

// Runs `draw` with the operator that erases, for holes and inner lines.
template <class F> void Cut(cairo_t* cr, F&& draw)
{
    // The save and restore bring back the previous operator, so drawing after the cut goes back to
    // adding paint.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    draw();
    cairo_restore(cr);
}

void Thick(cairo_t* cr, double width)
{
    // These settings stay on the context after the call; in IconMask they last only until its
    // cairo_restore.
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

} // namespace

namespace icon {

void Cup(cairo_t* cr)
{
    // Bowl, stem and base.
    cairo_move_to(cr, 24, 14);
    cairo_line_to(cr, 76, 14);
    cairo_curve_to(cr, 76, 44, 66, 58, 50, 60);
    cairo_curve_to(cr, 34, 58, 24, 44, 24, 14);
    cairo_fill(cr);
    RoundedRect(cr, 44, 56, 12, 18, 3);
    RoundedRect(cr, 32, 72, 36, 8, 3);
    RoundedRect(cr, 26, 80, 48, 10, 4);
    cairo_fill(cr);
    // Handles.
    Thick(cr, 6);
    cairo_new_path(cr);
    // The left handle is the left half-circle from 90° to 270°, centred on the bowl's top-left
    // corner.
    cairo_arc(cr, 24, 30, 12, M_PI / 2, 3 * M_PI / 2);
    cairo_stroke(cr);
    // Drawn with arc_negative from 90° down to −90°, this is the right half-circle.
    cairo_arc_negative(cr, 76, 30, 12, M_PI / 2, -M_PI / 2);
    cairo_stroke(cr);
    // Cuts a star-shaped hole out of the bowl.
    Cut(cr, [&] { Star(cr, 50, 32, 11, 4.6, 5); cairo_fill(cr); });
}

void Podium(cairo_t* cr)
{
    // Three steps: the middle one is the tallest, at 50 high, then the left at 34 and the right at
    // 26.
    RoundedRect(cr, 36, 40, 28, 50, 3);
    RoundedRect(cr, 8, 56, 28, 34, 3);
    RoundedRect(cr, 64, 64, 28, 26, 3);
    cairo_fill(cr);
    Star(cr, 50, 22, 14, 6, 5);
    cairo_fill(cr);
    // Two thin gaps at x = 35 and x = 63 separate the steps, which meet at x = 36 and x = 64.
    Cut(cr, [&] {
        cairo_rectangle(cr, 35, 40, 2.5, 50);
        cairo_rectangle(cr, 63, 40, 2.5, 50);
        cairo_fill(cr);
    });
}

void Rosette(cairo_t* cr)
{
    // Ribbon tails, then a scalloped medal.
    cairo_move_to(cr, 36, 52);
    cairo_line_to(cr, 24, 92);
    cairo_line_to(cr, 36, 84);
    cairo_line_to(cr, 44, 94);
    cairo_line_to(cr, 50, 58);
    cairo_close_path(cr);
    cairo_move_to(cr, 64, 52);
    cairo_line_to(cr, 76, 92);
    cairo_line_to(cr, 64, 84);
    cairo_line_to(cr, 56, 94);
    cairo_line_to(cr, 50, 58);
    cairo_close_path(cr);
    cairo_fill(cr);
    // A 14-point star whose radii are close (27 and 32) gives the scalloped medal.
    Star(cr, 50, 38, 32, 27, 14);
    cairo_fill(cr);
    // Cuts a thin ring inside the medal, then a tick at its centre.
    Cut(cr, [&] {
        cairo_set_line_width(cr, 3);
        Circle(cr, 50, 38, 19);
        cairo_stroke(cr);
    });
    Cut(cr, [&] {
        Thick(cr, 4.5);
        cairo_move_to(cr, 42, 38);
        cairo_line_to(cr, 48, 45);
        cairo_line_to(cr, 59, 31);
        cairo_stroke(cr);
    });
}

void Play(cairo_t* cr)
{
    cairo_move_to(cr, 34, 18);
    cairo_curve_to(cr, 30, 18, 28, 21, 28, 26);
    cairo_line_to(cr, 28, 74);
    cairo_curve_to(cr, 28, 79, 31, 82, 36, 80);
    cairo_line_to(cr, 80, 55);
    cairo_curve_to(cr, 84, 52, 84, 48, 80, 45);
    cairo_line_to(cr, 37, 19);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Scissors(cairo_t* cr)
{
    // Two blades crossing at the pivot, two ring handles below.
    Thick(cr, 9);
    cairo_move_to(cr, 34, 62);
    cairo_line_to(cr, 70, 12);
    cairo_stroke(cr);
    cairo_move_to(cr, 66, 62);
    cairo_line_to(cr, 30, 12);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 7);
    Circle(cr, 30, 74, 12);
    cairo_stroke(cr);
    Circle(cr, 70, 74, 12);
    cairo_stroke(cr);
    // The two blades cross near (50, 39.8), where this hole cuts the pivot.
    Cut(cr, [&] { Circle(cr, 50, 39, 3.5); cairo_fill(cr); });
}

void Gear(cairo_t* cr)
{
    const int teeth = 8;
    // A new sub-path means the first line_to simply sets the starting point instead of drawing
    // from an old one.
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        // Each tooth takes four points: steps 1 and 2 lie on the tip radius 44 and steps 0 and 3
        // on the root radius 34, each shifted by ±0.12 rad; the first tip runs from about 0.08 to
        // 0.51 rad.
        const double a = (i / 4.0) * 2 * M_PI / teeth;
        const double r = (i % 4 == 1 || i % 4 == 2) ? 44 : 34;
        const double off = (i % 4 == 0 || i % 4 == 1) ? -0.12 : 0.12;
        cairo_line_to(cr, 50 + std::cos(a + off) * r, 50 + std::sin(a + off) * r);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    Cut(cr, [&] { Circle(cr, 50, 50, 14); cairo_fill(cr); });
}

void Door(cairo_t* cr)
{
    // Frame with the door swung open towards us, and an arrow leaving.
    Thick(cr, 6);
    // The frame is an open outline with a gap on the left, from y = 22 to 78, where the arrow
    // passes through.
    cairo_move_to(cr, 40, 22);
    cairo_line_to(cr, 40, 12);
    cairo_line_to(cr, 86, 12);
    cairo_line_to(cr, 86, 88);
    cairo_line_to(cr, 40, 88);
    cairo_line_to(cr, 40, 78);
    cairo_stroke(cr);
    cairo_move_to(cr, 58, 12);
    cairo_line_to(cr, 82, 20);
    cairo_line_to(cr, 82, 94);
    cairo_line_to(cr, 58, 86);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Cuts the door knob as a hole.
    Cut(cr, [&] { Circle(cr, 64, 54, 3.5); cairo_fill(cr); });
    // The arrow's shaft and its left-pointing head, which ends at x = 6, are drawn outside the
    // frame.
    cairo_move_to(cr, 12, 50);
    cairo_line_to(cr, 44, 50);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_move_to(cr, 6, 50);
    cairo_line_to(cr, 24, 34);
    cairo_line_to(cr, 24, 66);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Picture(cairo_t* cr)
{
    RoundedRect(cr, 8, 18, 84, 64, 8);
    cairo_fill(cr);
    // Cuts the frame's inside away, then the hills and the sun are filled back into it.
    Cut(cr, [&] {
        RoundedRect(cr, 16, 26, 68, 48, 3);
        cairo_fill(cr);
    });
    // Hills and sun inside the frame.
    cairo_move_to(cr, 16, 74);
    cairo_line_to(cr, 38, 46);
    cairo_line_to(cr, 52, 62);
    cairo_line_to(cr, 62, 52);
    cairo_line_to(cr, 84, 74);
    cairo_close_path(cr);
    cairo_fill(cr);
    Circle(cr, 68, 38, 7);
    cairo_fill(cr);
}

void Ghost(cairo_t* cr)
{
    cairo_move_to(cr, 20, 86);
    cairo_line_to(cr, 20, 44);
    cairo_curve_to(cr, 20, 8, 80, 8, 80, 44);
    cairo_line_to(cr, 80, 86);
    // Four scallops along the hem, each 15 wide, run from x = 80 down to 20; at i = 3 the last one
    // ends at 35 − 15 = 20.
    for (int i = 0; i < 4; ++i) {
        const double x = 80 - i * 15;
        cairo_curve_to(cr, x - 2, 78, x - 8, 78, x - 7.5, 86);
        cairo_curve_to(cr, x - 8, 92, x - 13, 92, x - 15, 86);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    Cut(cr, [&] {
        Circle(cr, 39, 42, 6.5);
        Circle(cr, 61, 42, 6.5);
        cairo_fill(cr);
        // The mouth is a unit circle scaled to a 6 by 7.5 ellipse; the path keeps its shape after
        // the restore.
        cairo_save(cr);
        cairo_translate(cr, 50, 60);
        cairo_scale(cr, 6, 7.5);
        Circle(cr, 0, 0, 1);
        cairo_restore(cr);
        cairo_fill(cr);
    });
}

void Magnifier(cairo_t* cr)
{
    Thick(cr, 9);
    Circle(cr, 42, 42, 25);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 15);
    cairo_move_to(cr, 62, 62);
    cairo_line_to(cr, 84, 84);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    // A short arc inside the lens draws the glint.
    cairo_arc(cr, 42, 42, 15, M_PI * 1.05, M_PI * 1.45);
    cairo_stroke(cr);
}

void Border(cairo_t* cr)
{
    // A ring of pieces: only the frame of the puzzle, the middle left empty.
    RoundedRect(cr, 10, 10, 80, 80, 8);
    cairo_fill(cr);
    // Cuts the middle square, then the seams at 32 and 68 that split the ring into pieces.
    Cut(cr, [&] {
        RoundedRect(cr, 32, 32, 36, 36, 3);
        cairo_fill(cr);
        cairo_set_line_width(cr, 3);
        for (double t : {32.0, 68.0}) {
            cairo_move_to(cr, t, 10);
            cairo_line_to(cr, t, 32);
            cairo_move_to(cr, t, 68);
            cairo_line_to(cr, t, 90);
            cairo_move_to(cr, 10, t);
            cairo_line_to(cr, 32, t);
            cairo_move_to(cr, 68, t);
            cairo_line_to(cr, 90, t);
        }
        cairo_stroke(cr);
    });
}

void Bulb(cairo_t* cr)
{
    cairo_move_to(cr, 38, 66);
    cairo_curve_to(cr, 36, 56, 22, 50, 22, 36);
    cairo_curve_to(cr, 22, 20, 35, 8, 50, 8);
    cairo_curve_to(cr, 65, 8, 78, 20, 78, 36);
    cairo_curve_to(cr, 78, 50, 64, 56, 62, 66);
    cairo_close_path(cr);
    cairo_fill(cr);
    RoundedRect(cr, 37, 70, 26, 7, 3);
    RoundedRect(cr, 39, 79, 22, 7, 3);
    RoundedRect(cr, 44, 88, 12, 5, 2.5);
    cairo_fill(cr);
    // Cuts a filament shaped like an M into the bulb.
    Cut(cr, [&] {
        Thick(cr, 3.5);
        cairo_move_to(cr, 44, 64);
        cairo_line_to(cr, 44, 44);
        cairo_line_to(cr, 50, 50);
        cairo_line_to(cr, 56, 44);
        cairo_line_to(cr, 56, 64);
        cairo_stroke(cr);
    });
}

void Sort(cairo_t* cr)
{
    // Four small pieces flying apart to the corners.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        // Each pass rotates by a further 90° around the centre, so one square with its short
        // stroke is repeated into all four quadrants.
        cairo_rotate(cr, i * M_PI / 2);
        RoundedRect(cr, 14, 14, 26, 26, 5);
        cairo_fill(cr);
        Thick(cr, 5);
        cairo_move_to(cr, 4, 4);
        cairo_line_to(cr, 12, 12);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    Circle(cr, 50, 50, 5);
    cairo_fill(cr);
}

void Trash(cairo_t* cr)
{
    RoundedRect(cr, 16, 20, 68, 10, 4);
    RoundedRect(cr, 40, 12, 20, 10, 3);
    cairo_fill(cr);
    cairo_move_to(cr, 22, 34);
    cairo_line_to(cr, 78, 34);
    cairo_line_to(cr, 72, 88);
    cairo_curve_to(cr, 71, 92, 69, 93, 66, 93);
    cairo_line_to(cr, 34, 93);
    cairo_curve_to(cr, 31, 93, 29, 92, 28, 88);
    cairo_close_path(cr);
    cairo_fill(cr);
    Cut(cr, [&] {
        Thick(cr, 4.5);
        for (double x : {38.0, 50.0, 62.0}) {
            cairo_move_to(cr, x, 44);
            cairo_line_to(cr, x, 83);
        }
        cairo_stroke(cr);
    });
}

void ArrowRight(cairo_t* cr)
{
    cairo_move_to(cr, 12, 40);
    cairo_line_to(cr, 50, 40);
    cairo_line_to(cr, 50, 20);
    cairo_line_to(cr, 90, 50);
    cairo_line_to(cr, 50, 80);
    cairo_line_to(cr, 50, 60);
    cairo_line_to(cr, 12, 60);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 8);
    // Stroking the outline 8 wide with round joins grows the arrow by 4 and rounds its corners;
    // the fill then covers the inside of the same preserved path.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void ArrowLeft(cairo_t* cr)
{
    cairo_save(cr);
    // Mirrors around x = 50 (x becomes 100 − x), so the right-pointing arrow points left.
    cairo_translate(cr, 100, 0);
    cairo_scale(cr, -1, 1);
    ArrowRight(cr);
    cairo_restore(cr);
}

void Check(cairo_t* cr)
{
    Thick(cr, 15);
    cairo_move_to(cr, 18, 52);
    cairo_line_to(cr, 40, 74);
    cairo_line_to(cr, 82, 26);
    cairo_stroke(cr);
}

void Cross(cairo_t* cr)
{
    Thick(cr, 15);
    cairo_move_to(cr, 24, 24);
    cairo_line_to(cr, 76, 76);
    cairo_move_to(cr, 76, 24);
    cairo_line_to(cr, 24, 76);
    cairo_stroke(cr);
}

void Plus(cairo_t* cr)
{
    Thick(cr, 16);
    cairo_move_to(cr, 50, 20);
    cairo_line_to(cr, 50, 80);
    cairo_move_to(cr, 20, 50);
    cairo_line_to(cr, 80, 50);
    cairo_stroke(cr);
}

void Minus(cairo_t* cr)
{
    Thick(cr, 16);
    cairo_move_to(cr, 20, 50);
    cairo_line_to(cr, 80, 50);
    cairo_stroke(cr);
}

void Replay(cairo_t* cr)
{
    Thick(cr, 11);
    // The arc runs from −63° round to 234°, leaving an opening at the top right, where the
    // arrowhead sits.
    cairo_arc(cr, 50, 54, 28, -M_PI * 0.35, M_PI * 1.3);
    cairo_stroke(cr);
    cairo_move_to(cr, 58, 8);
    cairo_line_to(cr, 86, 30);
    cairo_line_to(cr, 56, 44);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Rotate(cairo_t* cr)
{
    Thick(cr, 9);
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        // The second pass is turned by 180°, so the two arrows chase each other round the circle.
        cairo_rotate(cr, k * M_PI);
        // Starts a new path so the arc does not join the previous pass's arrowhead.
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 32, M_PI * 0.15, M_PI * 0.85);
        cairo_stroke(cr);
        const double a = M_PI * 0.85;
        const double x = std::cos(a) * 32, y = std::sin(a) * 32;
        cairo_move_to(cr, x - 14, y - 4);
        cairo_line_to(cr, x + 6, y - 12);
        cairo_line_to(cr, x + 4, y + 10);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // A filled piece in the middle shows what is being turned.
    PuzzlePiece(cr, 38, 40, 24);
    cairo_fill(cr);
}

void Pocket(cairo_t* cr)
{
    // A jeans back pocket, stitched, with a piece peeking out of it.
    PuzzlePiece(cr, 34, 6, 34);
    cairo_fill(cr);
    // A 5-unit strip cut at y = 31 to 36 separates the peeking piece from the pocket below it.
    Cut(cr, [&] {
        cairo_rectangle(cr, 10, 31, 80, 5);
        cairo_fill(cr);
    });
    cairo_move_to(cr, 10, 36);
    cairo_line_to(cr, 90, 36);
    cairo_line_to(cr, 88, 76);
    cairo_line_to(cr, 50, 96);
    cairo_line_to(cr, 12, 76);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The stitching is cut as dashed lines, and the dash is cleared again before the cut ends.
    Cut(cr, [&] {
        static const double dash[] = {5, 3.5};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, 3.5);
        cairo_move_to(cr, 17, 44);
        cairo_line_to(cr, 83, 44);
        cairo_move_to(cr, 18, 52);
        cairo_line_to(cr, 17, 72);
        cairo_line_to(cr, 50, 89);
        cairo_line_to(cr, 83, 72);
        cairo_line_to(cr, 82, 52);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    });
}

void People(cairo_t* cr)
{
    Circle(cr, 62, 30, 14);
    cairo_fill(cr);
    cairo_move_to(cr, 36, 86);
    cairo_curve_to(cr, 36, 56, 88, 56, 88, 86);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Cuts a halo slightly larger than the front figure out of the back one, so the two figures
    // stay apart.
    Cut(cr, [&] {
        Circle(cr, 36, 38, 16);
        cairo_fill(cr);
        cairo_move_to(cr, 6, 92);
        cairo_curve_to(cr, 6, 56, 66, 56, 66, 92);
        cairo_close_path(cr);
        cairo_fill(cr);
    });
    // The front figure is drawn inside the cut; its head radius of 12 within the cut of 16 leaves
    // a 4-unit gap.
    Circle(cr, 36, 38, 12);
    cairo_fill(cr);
    cairo_move_to(cr, 12, 88);
    cairo_curve_to(cr, 12, 62, 60, 62, 60, 88);
    cairo_close_path(cr);
    cairo_fill(cr);
}

namespace {

void SizeMark(cairo_t* cr, double s)
{
    // The whole preview area as a thin frame, the picture filling part of it.
    RoundedRect(cr, 8, 8, 84, 84, 10);
    cairo_fill(cr);
    Cut(cr, [&] {
        RoundedRect(cr, 17, 17, 66, 66, 5);
        cairo_fill(cr);
    });
    // The inner frame spans 17 to 83, and the picture is a square of side s anchored to its
    // bottom-left corner.
    RoundedRect(cr, 17, 83 - s, s, s, 4);
    cairo_fill(cr);
}

} // namespace

// The size 66 fills the inner frame completely, and 26 and 44 fill part of it.
void SizeSmall(cairo_t* cr) { SizeMark(cr, 26); }
void SizeMedium(cairo_t* cr) { SizeMark(cr, 44); }
void SizeLarge(cairo_t* cr) { SizeMark(cr, 66); }

void Piece(cairo_t* cr)
{
    PuzzlePiece(cr, 18, 30, 54);
    cairo_fill(cr);
}

void Question(cairo_t* cr)
{
    // A hook of a question mark over its dot.
    Thick(cr, 15);
    // The hook is an arc from 189° round to 414°, followed by a curve down into the stem; the dot
    // is filled separately below it.
    cairo_arc(cr, 50, 34, 19, M_PI * 1.05, M_PI * 2.3);
    cairo_curve_to(cr, 58, 50, 50, 54, 50, 62);
    cairo_stroke(cr);
    Circle(cr, 50, 83, 8.5);
    cairo_fill(cr);
}

} // namespace icon

cairo_pattern_t* IconMask(cairo_t* cr, IconFn icon, double cx, double cy, double size)
{
    // Drawing goes into a new transparent group, so CLEAR cuts affect only the icon; the caller
    // owns the returned pattern and must destroy it.
    cairo_push_group(cr);
    cairo_save(cr);
    // Maps the icon's 100-unit box onto a square of side size centred at (cx, cy); cx = 116, size
    // = 34 gives x 99 to 133.
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size / 100.0, size / 100.0);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Clears any path the caller left, so the icon's first segment starts clean.
    cairo_new_path(cr);
    icon(cr);
    cairo_restore(cr);
    return cairo_pop_group(cr);
}

void PaintIcon(cairo_t* cr, IconFn icon, double cx, double cy, double size, double r, double g, double b,
               double alpha, double shadow)
{
    cairo_pattern_t* mask = IconMask(cr, icon, cx, cy, size);
    // The shadow is the icon's mask filled in dark brown and moved down by 3% of size plus 1, then
    // blurred with a radius of 4% of size but at least 1, at an opacity of shadow × alpha; size 34
    // gives an offset of about 2 and a radius of 1.
    if (shadow > 0) {
        cairo_push_group(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, size * 0.03 + 1);
        cairo_set_source_rgb(cr, 0.1, 0.06, 0.02);
        cairo_mask(cr, mask);
        cairo_restore(cr);
        PopBlurred(cr, std::max(1, static_cast<int>(size * 0.04)), shadow * alpha);
    }
    // The coloured icon is painted after the shadow, so it sits on top of it.
    cairo_set_source_rgba(cr, r, g, b, alpha);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
}

} // namespace assetgen::ui
