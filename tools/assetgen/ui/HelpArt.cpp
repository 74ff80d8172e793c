/*
 * Draws the help windows' illustrations: a rotate hint, a move hint and the pocket. Each picture
 * scales a 150 by 180 design box to fit w by h, draws with cairo into a Layer and returns its
 * snapshot. A shared Mouse helper draws the mouse, with either its left or its right button lit.
 */
#include "HelpArt.h"

#include "Canvas.h"
#include "Layer.h"
#include "Materials.h"
#include "Paint.h"
#include "Palette.h"

#include <cmath>

namespace assetgen::ui::help {

namespace {

using namespace palette;

// A computer mouse in a 100 x 140 box at (x, y), the lit button glowing orange.
void Mouse(cairo_t* cr, double x, double y, bool rightLit)
{
    // The translation makes the mouse's coordinates local to its box, and the cairo_restore at the
    // end undoes it.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    auto body = [](cairo_t* c) {
        cairo_move_to(c, 50, 20);
        cairo_curve_to(c, 84, 20, 90, 50, 90, 80);
        cairo_curve_to(c, 90, 118, 72, 134, 50, 134);
        cairo_curve_to(c, 28, 134, 10, 118, 10, 80);
        cairo_curve_to(c, 10, 50, 16, 20, 50, 20);
        cairo_close_path(c);
    };
    // The cable.
    cairo_move_to(cr, 50, 20);
    cairo_curve_to(cr, 50, 6, 70, 8, 80, 2);
    cairo_set_line_width(cr, 3);
    SetColour(cr, Hex(0x5A6270));
    cairo_stroke(cr);
    DropShadow(cr, body, 4, 0.45, 2, 4);
    FillVertical(cr, body, 20, 134, Hex(0xFAFBFD), Hex(0xB9C0CC));
    // The lit button.
    SaveAndClip(cr, body);
    // The lit half is x 0 to 50 for the left button and 50 to 100 for the right, down to the seam
    // at y = 66; the clip trims it to the body's outline.
    cairo_rectangle(cr, rightLit ? 50 : 0, 0, 50, 66);
    SetLinear(cr, 0, 20, 0, 66, {{0, Hex(0xFFD36B)}, {1, Hex(0xF08A24)}});
    cairo_fill(cr);
    cairo_restore(cr);
    // Seams and wheel.
    cairo_move_to(cr, 50, 20);
    cairo_line_to(cr, 50, 66);
    cairo_move_to(cr, 12, 66);
    cairo_curve_to(cr, 30, 70, 70, 70, 88, 66);
    cairo_set_line_width(cr, 2);
    SetColour(cr, Hex(0x6B7280), 0.8);
    cairo_stroke(cr);
    RoundedRect(cr, 46, 32, 8, 18, 4);
    SetColour(cr, Hex(0x5A6270));
    cairo_fill(cr);
    // The bevel comes last, so it shades over the lit button and the seams.
    Bevel(cr, body, 3, 0.6, 0.2);
    cairo_restore(cr);
}

} // namespace

Image MouseRotate(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // Scaling by whichever side is tighter keeps the whole design visible; 300 by 300 gives min(2,
    // 1.667) = 1.667.
    const double s = std::min(w / 150.0, h / 180.0);
    cairo_scale(cr, s, s);
    Mouse(cr, 10, 34, true);
    // A piece turning, with a curved arrow.
    ShadedPiece(cr, 118, 42, 34, 0.5, kGreen);
    // Starts a new path so the arc does not join any leftover current point.
    cairo_new_path(cr);
    cairo_arc(cr, 118, 42, 30, -M_PI * 0.9, -M_PI * 0.1);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, kOrange);
    cairo_stroke(cr);
    // The arrowhead is placed at the arc's end angle, −0.1π, on a radius of 30 around the piece.
    const double a = -M_PI * 0.1, x = 118 + std::cos(a) * 30, y = 42 + std::sin(a) * 30;
    cairo_move_to(cr, x + 7, y - 8);
    cairo_line_to(cr, x + 4, y + 9);
    cairo_line_to(cr, x - 9, y - 1);
    cairo_close_path(cr);
    cairo_fill(cr);
    return layer.Snapshot();
}

Image MouseMove(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double s = std::min(w / 150.0, h / 180.0);
    cairo_scale(cr, s, s);
    Mouse(cr, 4, 40, false);
    // A dashed path from where the piece was to where it goes.
    static const double dash[] = {6, 5};
    // Dashes are 6 on and 5 off; the reset after the stroke makes the later outlines solid.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 60, 30);
    cairo_curve_to(cr, 90, 8, 110, 20, 122, 50);
    cairo_set_line_width(cr, 3);
    SetColour(cr, kOrange);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    // A faint outline marks where the piece started, at the dashed path's beginning.
    PuzzlePiece(cr, 46, 16, 28);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.4, 0.3, 0.2, 0.5);
    cairo_stroke(cr);
    // The full piece sits at the path's end, where it is being dropped.
    ShadedPiece(cr, 124, 70, 36, 0.0, kBlue);
    return layer.Snapshot();
}

Image PocketCorner(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double s = std::min(w / 150.0, h / 180.0);
    cairo_scale(cr, s, s);
    // A screen corner with the pocket slid out of its top-left.
    auto screen = [](cairo_t* c) { RoundedRect(c, 4, 14, 142, 150, 10); };
    DropShadow(cr, screen, 4, 0.4, 2, 4);
    FillVertical(cr, screen, 14, 164, Hex(0xE9D6B7), Hex(0xD3B88F));
    Outline(cr, screen, 3, kWood);
    // Everything up to the cairo_restore is clipped to the screen, so the pocket, which starts at
    // (0, 0), is trimmed by the screen's rounded top-left corner.
    SaveAndClip(cr, screen);
    auto pocket = [](cairo_t* c) {
        cairo_move_to(c, 0, 0);
        cairo_line_to(c, 104, 0);
        cairo_line_to(c, 104, 96);
        cairo_curve_to(c, 104, 112, 96, 118, 84, 118);
        cairo_line_to(c, 0, 118);
        cairo_close_path(c);
    };
    // The larger offset (5, 6) makes the pocket look raised above the screen.
    DropShadow(cr, pocket, 5, 0.5, 5, 6);
    FillTexture(cr, pocket, DenimTexture(64, 64, kDenim, 5));
    static const double dash[] = {5, 4};
    // The yellow dashes follow the pocket's edge 8 units inside it, like stitching.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 96, 14);
    cairo_line_to(cr, 96, 96);
    cairo_curve_to(cr, 96, 106, 90, 110, 80, 110);
    cairo_line_to(cr, 14, 110);
    cairo_set_line_width(cr, 2);
    SetColour(cr, kYellow);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    ShadedPiece(cr, 32, 46, 24, 0.2, kOrange);
    ShadedPiece(cr, 66, 40, 22, -0.4, kGreen);
    ShadedPiece(cr, 50, 82, 24, 0.9, kRed);
    cairo_restore(cr);
    // An arrow: pieces go into the pocket.
    ShadedPiece(cr, 128, 140, 28, 0.3, kViolet);
    cairo_move_to(cr, 118, 126);
    cairo_line_to(cr, 100, 106);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, kTextBlue);
    cairo_stroke(cr);
    cairo_move_to(cr, 92, 98);
    cairo_line_to(cr, 108, 102);
    cairo_line_to(cr, 98, 114);
    cairo_close_path(cr);
    cairo_fill(cr);
    return layer.Snapshot();
}

} // namespace assetgen::ui::help
