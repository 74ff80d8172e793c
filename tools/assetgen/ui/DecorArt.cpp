/*
 * Draws small decorative pictures: a violin, a small grand piano, a brass gear, a magnifying glass
 * and a monitor showing a puzzle picture. Each one goes into its own layer of the requested size.
 * Most outlines are written as path lambdas, so the same shape can be handed to DropShadow,
 * FillVertical and Bevel. Each function paints back to front and returns the layer's snapshot.
 * Violin, Fortepiano and Magnifier draw in a 100-unit square scaled to the smaller side, while
 * BrassGear and Monitor work out pixel coordinates from w and h directly.
 */
#include "DecorArt.h"

#include "Canvas.h"
#include "Layer.h"
#include "Paint.h"
#include "Palette.h"

#include <cmath>

namespace assetgen::ui::decor {

namespace {

using namespace palette;

} // namespace

Image Violin(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // Makes the smaller side 100 units wide, puts the origin at the centre and turns the whole
    // instrument by 0.62 radians. Everything below, including the bow, is drawn in this frame.
    const double s = std::min(w, h) / 100.0;
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, s, s);
    cairo_rotate(cr, 0.62);
    // The outline is symmetric about x = 0. The upper bout runs from y = -38 to -8, the waist is 4
    // to 6 units either side of the axis, and the lower bout reaches down to y = 42.
    auto body = [&](cairo_t* c) {
        cairo_move_to(c, 0, -8);
        cairo_curve_to(c, 8, -8, 17, -14, 17, -25);
        cairo_curve_to(c, 17, -36, 8, -40, 0, -38);
        cairo_curve_to(c, -8, -40, -17, -36, -17, -25);
        cairo_curve_to(c, -17, -14, -8, -8, -5, -6);
        cairo_curve_to(c, -4, -2, -4, 2, -6, 4);
        cairo_curve_to(c, -22, 8, -22, 40, 0, 42);
        cairo_curve_to(c, 22, 40, 22, 8, 6, 4);
        cairo_curve_to(c, 4, 2, 4, -2, 5, -6);
        cairo_close_path(c);
    };
    // Neck and scroll first, the body over them.
    cairo_rectangle(cr, -3.5, -72, 7, 40);
    // The neck spans y = -72 to -32 and the body starts at -38, so painting the body afterwards
    // hides the neck's lower end.
    SetColour(cr, Hex(0x2D1A10));
    cairo_fill(cr);
    Circle(cr, 0, -74, 6);
    SetColour(cr, Hex(0x8A4A1E));
    cairo_fill(cr);
    DropShadow(cr, body, 3, 0.45, 2, 3);
    FillVertical(cr, body, -40, 42, Hex(0xD9822B), Hex(0x8E3F12));
    Bevel(cr, body, 2.5, 0.5, 0.3);
    Gloss(cr, body, 0.3);
    // Fingerboard, bridge, strings and f-holes.
    cairo_rectangle(cr, -3, -60, 6, 48);
    SetColour(cr, Hex(0x1E120B));
    cairo_fill(cr);
    cairo_rectangle(cr, -7, 14, 14, 3);
    SetColour(cr, Hex(0xF1D8A8));
    cairo_fill(cr);
    // All four strings are gathered into one path and stroked in a single call. Each ends at 1.6
    // times its offset, so they fan out from 4.8 units wide at y = -70 to about 7.7 at y = 30.
    for (double x : {-2.4, -0.8, 0.8, 2.4}) {
        cairo_move_to(cr, x, -70);
        cairo_line_to(cr, x * 1.6, 30);
    }
    cairo_set_line_width(cr, 0.6);
    cairo_set_source_rgba(cr, 0.95, 0.92, 0.85, 0.9);
    cairo_stroke(cr);
    // side takes only -1 and 1, mirroring the same f-hole curve onto both halves.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 8, 2);
        cairo_curve_to(cr, side * 12, 8, side * 6, 14, side * 9, 20);
        cairo_set_line_width(cr, 1.6);
        SetColour(cr, Hex(0x3A1A08));
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, -4, 36, 8, 6);
    SetColour(cr, Hex(0x1E120B));
    cairo_fill(cr);
    // The bow across the body.
    cairo_rotate(cr, -1.0);
    cairo_move_to(cr, -44, 4);
    cairo_line_to(cr, 44, 4);
    cairo_set_line_width(cr, 2.4);
    SetColour(cr, Hex(0x5B3419));
    cairo_stroke(cr);
    cairo_move_to(cr, -42, 8);
    cairo_line_to(cr, 40, 8);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, Hex(0xF4EEDD));
    cairo_stroke(cr);
    return layer.Snapshot();
}

Image Fortepiano(int w, int h)
{
    // A small grand piano seen from the front with its lid up.
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // The drawing is scaled from the top-left corner without being centred. It spans roughly x
    // 10..92 and y 8..92 of the 100-unit square.
    const double s = std::min(w, h) / 100.0;
    cairo_scale(cr, s, s);
    auto lid = [](cairo_t* c) {
        cairo_move_to(c, 14, 44);
        cairo_line_to(c, 40, 8);
        cairo_line_to(c, 88, 30);
        cairo_line_to(c, 88, 44);
        cairo_close_path(c);
    };
    auto case_ = [](cairo_t* c) { RoundedRect(c, 10, 42, 82, 26, 5); };
    // Lid and case are added to one path, so a single shadow is cast for both.
    DropShadow(cr, [&](cairo_t* c) { lid(c); case_(c); }, 3, 0.45, 2, 3);
    FillVertical(cr, lid, 8, 44, Hex(0x4A3A33), Hex(0x1D1512));
    // A light line from the lid's raised corner down into the case stands for the prop stick.
    cairo_move_to(cr, 40, 8);
    cairo_line_to(cr, 44, 44);
    cairo_set_line_width(cr, 2);
    SetColour(cr, Hex(0x8C7A6A));
    cairo_stroke(cr);
    FillVertical(cr, case_, 42, 68, Hex(0x3A2C26), Hex(0x120C0A));
    Bevel(cr, case_, 2, 0.35, 0.3);
    // Keys.
    cairo_rectangle(cr, 16, 52, 70, 13);
    SetColour(cr, Hex(0xFFFCF2));
    cairo_fill(cr);
    // Nine dividers cut the 70-unit keyboard into ten 7-unit white keys. A black key is centred on
    // each divider except where i % 7 is 3 or 0 (i = 3 and 7). That gives groups of two and three
    // black keys.
    for (int i = 1; i < 10; ++i) {
        cairo_rectangle(cr, 16 + i * 7, 52, 0.8, 13);
        cairo_set_source_rgba(cr, 0.3, 0.3, 0.3, 0.8);
        cairo_fill(cr);
        if (i % 7 != 3 && i % 7 != 0) {
            cairo_rectangle(cr, 16 + i * 7 - 2.2, 52, 4.4, 8);
            SetColour(cr, Hex(0x141010));
            cairo_fill(cr);
        }
    }
    // Legs and pedals.
    for (double x : {16.0, 82.0}) {
        FillVertical(cr, [&](cairo_t* c) { RoundedRect(c, x, 66, 6, 26, 2); }, 66, 92, Hex(0x3A2C26), Hex(0x120C0A));
    }
    RoundedRect(cr, 44, 84, 14, 4, 2);
    SetColour(cr, kGold);
    cairo_fill(cr);
    return layer.Snapshot();
}

Image BrassGear(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // The gear keeps a 3-pixel margin inside the smaller side, and its centre sits 1 pixel above
    // the middle.
    const double r = std::min(w, h) / 2.0 - 3, cx = w / 2.0, cy = h / 2.0 - 1;
    auto gear = [&](cairo_t* c) {
        const int teeth = 10;
        cairo_new_sub_path(c);
        // There are ten teeth with four points each. Points with i % 4 of 1 and 2 lie on the tip
        // circle r, and points with 0 and 3 lie on the root circle 0.8 r. The -0.09 and +0.09 rad
        // offsets pull the first two points back and push the last two forward, slanting the tooth
        // flanks.
        for (int i = 0; i < teeth * 4; ++i) {
            const double a = (i / 4.0) * 2 * M_PI / teeth;
            const double rr = (i % 4 == 1 || i % 4 == 2) ? r : r * 0.80;
            const double off = (i % 4 == 0 || i % 4 == 1) ? -0.09 : 0.09;
            cairo_line_to(c, cx + std::cos(a + off) * rr, cy + std::sin(a + off) * rr);
        }
        cairo_close_path(c);
        // The axle hole is a second sub-path that runs the opposite way from the outline. Under
        // cairo's default winding rule its winding cancels, so the hole stays empty in both the
        // shadow and the fill.
        cairo_new_sub_path(c);
        cairo_arc_negative(c, cx, cy, r * 0.28, 2 * M_PI, 0);
    };
    DropShadow(cr, gear, 2, 0.5, 1, 2);
    // Starts from an empty path so that the gear's two sub-paths are the only ones filled.
    cairo_new_path(cr);
    gear(cr);
    SetLinear(cr, cx - r, cy - r, cx + r, cy + r, {{0, Hex(0xFFE7A0)}, {0.5, Hex(0xD6A235)}, {1, Hex(0x8C5E16)}});
    cairo_fill(cr);
    Bevel(cr, gear, 2, 0.6, 0.35);
    Circle(cr, cx, cy, r * 0.55);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.45, 0.3, 0.05, 0.45);
    cairo_stroke(cr);
    return layer.Snapshot();
}

Image Magnifier(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double s = std::min(w, h) / 100.0;
    cairo_scale(cr, s, s);
    auto handle = [](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, 66, 66);
        cairo_rotate(c, M_PI / 4);
        RoundedRect(c, -7, 6, 14, 36, 6);
        cairo_restore(c);
    };
    auto ring = [](cairo_t* c) {
        Circle(c, 42, 42, 32);
        Circle(c, 42, 42, 25);
    };
    // The shadow uses the full outer circle rather than the ring, so the glass casts a shadow too.
    DropShadow(cr, [&](cairo_t* c) { handle(c); Circle(c, 42, 42, 32); }, 3, 0.45, 2, 3);
    FillVertical(cr, handle, 60, 100, Hex(0xB0643A), Hex(0x5E2C12));
    // Glass: a light blue tint with a bright reflection.
    Circle(cr, 42, 42, 26);
    SetRadial(cr, 36, 34, 2, 30, {{0, Hex(0xFFFFFF), 0.85}, {0.5, Hex(0xCFE9F7), 0.55}, {1, Hex(0x8CC0DE), 0.6}});
    cairo_fill(cr);
    // The ring is two circles filled even-odd, so only the band between radii 25 and 32 is
    // painted. The fill rule is part of the cairo state and is not inside a save, so it is set
    // back to winding afterwards.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_path(cr);
    ring(cr);
    SetLinear(cr, 10, 10, 74, 74, {{0, Hex(0xFFF0C0)}, {0.5, Hex(0xD8A23A)}, {1, Hex(0x85561A)}});
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    // The reflection arc runs from 1.1 pi to 1.45 pi, which in cairo's y-down angles lies at the
    // glass's upper left.
    cairo_arc(cr, 42, 42, 19, M_PI * 1.1, M_PI * 1.45);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_stroke(cr);
    return layer.Snapshot();
}

Image Monitor(int w, int h)
{
    // A screen on a stand showing a puzzle picture: the resolution window's picture.
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // The screen takes the width less 8-pixel margins and 78% of the height left after 20 pixels
    // for the base. For example, h = 120 gives a 78-pixel-high screen. The stand runs from the
    // screen's bottom edge to 14 pixels above h.
    const double sw = w - 16, sh = (h - 20) * 0.78;
    auto screen = [&](cairo_t* c) { RoundedRect(c, 8, 4, sw, sh, 10); };
    auto stand = [&](cairo_t* c) {
        cairo_move_to(c, w / 2.0 - 14, 4 + sh);
        cairo_line_to(c, w / 2.0 + 14, 4 + sh);
        cairo_line_to(c, w / 2.0 + 22, h - 14);
        cairo_line_to(c, w / 2.0 - 22, h - 14);
        cairo_close_path(c);
        RoundedRect(c, w / 2.0 - 50, h - 16, 100, 10, 5);
    };
    DropShadow(cr, [&](cairo_t* c) { screen(c); stand(c); }, 4, 0.45, 2, 4);
    FillVertical(cr, stand, sh, h, Hex(0xA9B1BC), Hex(0x5E6570));
    FillVertical(cr, screen, 4, 4 + sh, Hex(0x59606B), Hex(0x2B2F36));
    Bevel(cr, screen, 2.5, 0.4, 0.3);
    // The picture on the screen: sky, sun, hills, a piece missing.
    const double ix = 18, iy = 14, iw = sw - 20, ih = sh - 20;
    cairo_save(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    SetLinear(cr, 0, iy, 0, iy + ih, {{0, Hex(0x7EC3F0)}, {1, Hex(0xD8F0FF)}});
    cairo_fill(cr);
    Circle(cr, ix + iw * 0.78, iy + ih * 0.28, ih * 0.13);
    SetColour(cr, Hex(0xFFD54F));
    cairo_fill(cr);
    cairo_move_to(cr, ix, iy + ih);
    cairo_curve_to(cr, ix + iw * 0.2, iy + ih * 0.45, ix + iw * 0.45, iy + ih * 0.55, ix + iw * 0.6, iy + ih * 0.7);
    cairo_curve_to(cr, ix + iw * 0.75, iy + ih * 0.5, ix + iw * 0.9, iy + ih * 0.55, ix + iw, iy + ih * 0.62);
    cairo_line_to(cr, ix + iw, iy + ih);
    cairo_close_path(cr);
    SetLinear(cr, 0, iy + ih * 0.5, 0, iy + ih, {{0, Hex(0x7CC46A)}, {1, Hex(0x3F8B3A)}});
    cairo_fill(cr);
    // The missing piece is a translucent white puzzle shape painted over the sky and hills while
    // the picture clip still holds.
    PuzzlePiece(cr, ix + iw * 0.22, iy + ih * 0.22, ih * 0.3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    // After the restore, a diagonal white sheen that fades out 40% of the way across covers the
    // picture as glare.
    cairo_rectangle(cr, ix, iy, iw, ih);
    SetLinear(cr, ix, iy, ix + iw, iy + ih, {{0, Rgb{1, 1, 1}, 0.25}, {0.4, Rgb{1, 1, 1}, 0.0}});
    cairo_fill(cr);
    return layer.Snapshot();
}

} // namespace assetgen::ui::decor
