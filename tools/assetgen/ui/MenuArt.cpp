/*
 * Draws the menu-screen pictures. Each function takes the table's width and height and returns a
 * Layer snapshot. Most shapes are written once as a path lambda and handed in turn to DropShadow,
 * a fill, Bevel, Gloss or Outline, so every part of the effect uses the same outline. Drawing
 * order carries the look: shadow first, then the body, then details on top, with
 * cairo_save/restore or a closing Snapshot keeping transforms local.
 */
#include "MenuArt.h"

#include "Canvas.h"
#include "Icons.h"
#include "Layer.h"
#include "Materials.h"
#include "Paint.h"
#include "Palette.h"
#include "Rng.h"
#include "Woodwork.h"

#include <cmath>

namespace assetgen::ui::menu {

namespace {

using namespace palette;

// A round screw head shaded from light at top-left to dark at bottom-right, with one slot line
// tilted slightly across it.
void Screw(cairo_t* cr, double x, double y, double r)
{
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetLinear(cr, x - r, y - r, x + r, y + r, {{0, Hex(0xF4E6C8)}, {1, Hex(0x8C7350)}});
    cairo_fill(cr);
    cairo_set_line_width(cr, r * 0.35);
    cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 0.7);
    cairo_move_to(cr, x - r * 0.6, y - r * 0.2);
    cairo_line_to(cr, x + r * 0.6, y + r * 0.2);
    cairo_stroke(cr);
}

// One wooden pencil from its tail (x0, y0) to its tip, lying at angle a.
void DrawPencil(cairo_t* cr, double x0, double y0, double a, double length, double width, Rgb body)
{
    // Works in the pencil's own frame: the origin is at the tail, x runs along the pencil and y
    // across it from −half to +half. The restore at the end gives the caller back its transform.
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, a);
    // The sharpened cone is 2.2 widths long; at width 20 that is 44 pixels of the length.
    const double w = width, half = w / 2, tip = w * 2.2;
    auto outline = [&](cairo_t* c) {
        // The body runs one pixel into the cone, so the combined shadow outline has no gap at the
        // joint.
        RoundedRect(c, 0, -half, length - tip + 1, w, 2);
        cairo_move_to(c, length - tip, -half);
        cairo_line_to(c, length, 0);
        cairo_line_to(c, length - tip, half);
        cairo_close_path(c);
    };
    DropShadow(cr, outline, static_cast<int>(w * 0.35), 0.45, w * 0.2, w * 0.35);
    // Painted hexagonal body: three facets across.
    cairo_new_path(cr);
    // The paint starts at 0.9 widths, under the ferrule drawn next, which ends at 0.92.
    cairo_rectangle(cr, w * 0.9, -half, length - tip - w * 0.9, w);
    // Stops placed 0.01 apart make hard steps, which gives three flat facets of different
    // brightness.
    SetLinear(cr, 0, -half, 0, half,
              {{0, Lighten(body, 0.35f)}, {0.33, body}, {0.34, Lighten(body, 0.12f)}, {0.66, Darken(body, 0.08f)},
               {0.67, Darken(body, 0.2f)}, {1, Darken(body, 0.35f)}});
    cairo_fill(cr);
    // Metal ferrule and pink eraser at the tail.
    RoundedRect(cr, 0, -half, w * 0.55, w, w * 0.2);
    SetLinear(cr, 0, -half, 0, half, {{0, Hex(0xFFB3B8)}, {1, Hex(0xC9666F)}});
    cairo_fill(cr);
    // The ferrule spans 0.5 to 0.92 widths and overlaps both the eraser's end and the paint's
    // start, hiding both joints.
    cairo_rectangle(cr, w * 0.5, -half, w * 0.42, w);
    SetLinear(cr, 0, -half, 0, half, {{0, Hex(0xF2F0E8)}, {0.5, Hex(0xB8B3A4)}, {1, Hex(0x7A7465)}});
    cairo_fill(cr);
    // Sharpened wood and the lead.
    cairo_move_to(cr, length - tip, -half);
    cairo_line_to(cr, length, 0);
    cairo_line_to(cr, length - tip, half);
    cairo_close_path(cr);
    SetLinear(cr, 0, -half, 0, half, {{0, Hex(0xF3D3A3)}, {1, Hex(0xC99A62)}});
    cairo_fill(cr);
    cairo_move_to(cr, length - tip * 0.38, -half * 0.38);
    cairo_line_to(cr, length, 0);
    cairo_line_to(cr, length - tip * 0.38, half * 0.38);
    cairo_close_path(cr);
    SetColour(cr, Darken(body, 0.25f));
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

Image UpPanel(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // The board and label are laid out in the top h − 16 pixels only.
    const double bodyH = h - 16;
    HangingBoard(cr, w, bodyH, 10, 18, 4, 11);
    // The paper label the player's name is written on.
    PaperLabel(cr, [&](cairo_t* c) { RoundedRect(c, 40, 6, w - 80, bodyH - 14, 12); },
               PaperTexture(256, 128, kPaper, 12));
    // The screws, 24 pixels from each side, sit in the margin left by the label's 40-pixel inset.
    Screw(cr, 24, bodyH / 2, 5);
    Screw(cr, w - 24, bodyH / 2, 5);
    return layer.Snapshot();
}

Image MenuPanel(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // The tray's sides flare from 6 pixels in at y = 40 to the full width at the bottom. The upper
    // corners are curved and the top edge is flat at y = 10.
    auto tray = [&](cairo_t* c) {
        cairo_move_to(c, 0, h);
        cairo_line_to(c, 6, 40);
        cairo_curve_to(c, 8, 18, 20, 10, 44, 10);
        cairo_line_to(c, w - 44, 10);
        cairo_curve_to(c, w - 20, 10, w - 8, 18, w - 6, 40);
        cairo_line_to(c, w, h);
        cairo_close_path(c);
    };
    DropShadow(cr, tray, 7, 0.5, 0, -2);
    FillTexture(cr, tray, WoodTexture(256, 128, kWoodLight, kWood, 21));
    Bevel(cr, tray, 5, 0.5, 0.3);
    // A shallow groove the buttons sit in.
    Groove(cr, [&](cairo_t* c) { RoundedRect(c, 24, 26, w - 48, h - 34, 30); }, 26, h);
    return layer.Snapshot();
}

Image Border(int w, int h)
{
    // The game shows only the left half, stretched along the screen edge and
    // turned for the other edges, so the profile is symmetric across the strip
    // and uniform along it; the right half mirrors it for clean filtering.
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double half = w / 2.0;
    // Side 0 paints the left half. Side 1 repeats the same drawing mirrored about the vertical
    // centre line through translate(w, 0) and scale(−1, 1).
    for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        if (side == 1) {
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        cairo_rectangle(cr, 0, 0, half, h);
        // The gradient is itself symmetric about 0.5: dark at both edges and brightest at 0.42 and
        // 0.58.
        SetLinear(cr, 0, 0, half, 0,
                  {{0.00, Darken(kWoodDark, 0.35f)},
                   {0.10, kWood},
                   {0.30, kWoodLight},
                   {0.42, Lighten(kWoodLight, 0.25f)},
                   {0.50, kWoodLight},
                   {0.58, Lighten(kWoodLight, 0.25f)},
                   {0.70, kWoodLight},
                   {0.90, kWood},
                   {1.00, Darken(kWoodDark, 0.35f)}});
        cairo_fill(cr);
        // Fine grain lines along the strip.
        Rng rng(31);
        for (int i = 0; i < 9; ++i) {
            const double x = rng.Range(0.12, 0.88) * half;
            // Lines run the full height and are 0.6 to 1.4 pixels wide, so the strip looks the
            // same at every y.
            cairo_rectangle(cr, x, 0, rng.Range(0.6, 1.4), h);
            cairo_set_source_rgba(cr, 0.35, 0.18, 0.06, rng.Range(0.10, 0.25));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    return layer.Snapshot();
}

Image Pencils(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // All lengths come from a 300-pixel-wide design scaled by w / 300. The tails start left of or
    // below the canvas, so their ends are cut off.
    const double s = w / 300.0;
    // Lying in the lower-left corner, points towards the upper right.
    DrawPencil(cr, -30 * s, h - 30 * s, -0.62, 300 * s, 20 * s, kBlue);
    DrawPencil(cr, -20 * s, h - 4 * s, -0.38, 280 * s, 20 * s, kRed);
    DrawPencil(cr, -40 * s, h + 6 * s, -0.88, 260 * s, 20 * s, kGreen);
    DrawPencil(cr, 10 * s, h - 8 * s, -0.18, 210 * s, 20 * s, kYellow);
    return layer.Snapshot();
}

Image FlashDrive(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double s = w / 280.0;
    // Translating, rotating and scaling in this order lets the drive be drawn around its own
    // origin in a 280-wide design frame. It is tilted by −0.5 radians and centred 58% across and
    // 62% down.
    cairo_translate(cr, w * 0.58, h * 0.62);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, s, s);
    auto body = [&](cairo_t* c) { RoundedRect(c, -80, -30, 150, 60, 16); };
    auto plug = [&](cairo_t* c) { cairo_rectangle(c, -130, -20, 52, 40); };
    // A single shadow is cast for the body and plug together.
    DropShadow(cr, [&](cairo_t* c) { body(c); plug(c); }, 7, 0.5, 8, 12);
    // Metal plug with its two windows.
    FillVertical(cr, plug, -20, 20, Hex(0xF3F3F0), Hex(0x8E9096));
    cairo_rectangle(cr, -120, -10, 12, 7);
    cairo_rectangle(cr, -100, -10, 12, 7);
    cairo_set_source_rgba(cr, 0.2, 0.2, 0.25, 0.8);
    cairo_fill(cr);
    // Orange plastic body with a sticker and a key ring.
    FillVertical(cr, body, -30, 30, Lighten(kOrange, 0.25f), Darken(kOrange, 0.25f));
    Bevel(cr, body, 4, 0.5, 0.3);
    Gloss(cr, body, 0.35);
    auto sticker = [&](cairo_t* c) { RoundedRect(c, -56, -18, 84, 36, 8); };
    FillVertical(cr, sticker, -18, 18, kCream, kPaperShade);
    PaintIcon(cr, icon::Piece, -14, 0, 34, kBlue.r, kBlue.g, kBlue.b, 1.0, 0.0);
    cairo_new_path(cr);
    cairo_arc(cr, 56, 0, 7, 0, 2 * M_PI);
    // CLEAR removes everything already drawn inside the circle, leaving a real transparent hole;
    // the operator returns to OVER before the ring is stroked.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_new_path(cr);
    cairo_arc(cr, 92, 14, 24, 0, 2 * M_PI);
    cairo_set_line_width(cr, 5);
    SetLinear(cr, 70, -10, 110, 40, {{0, Hex(0xF0F0F0)}, {1, Hex(0x80838A)}});
    cairo_stroke(cr);
    return layer.Snapshot();
}

Image WhitePlain(int w, int h)
{
    // Stretched to any size under photos and previews: only a gentle light fall-off.
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    cairo_rectangle(cr, 0, 0, w, h);
    SetLinear(cr, 0, 0, 0, h, {{0, Hex(0xFFFFFF)}, {1, Hex(0xF7F3EA)}});
    cairo_fill(cr);
    return layer.Snapshot();
}

Image Shadow(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // A narrow soft rim: stretched under a thumbnail or the pocket and shifted a
    // few pixels, the dark body must reach out from under what it shadows.
    const double m = w * 0.06;
    // Example: with w = 200, m = 12, so the rounded rectangle is 176 wide and Glow gets int(10.8)
    // = 10.
    Glow(cr, [&](cairo_t* c) { RoundedRect(c, m, m, w - 2 * m, h - 2 * m, m); }, static_cast<int>(m * 0.9),
         Rgb{0.08f, 0.05f, 0.02f}, 0.75);
    return layer.Snapshot();
}

// The height is ignored and the texture is w by w. Its table entry therefore needs equal sides, or
// RenderInterfacePicture aborts.
Image Linoleum(int w, int) { return LinoleumTexture(w, 41); }

Image ChangePlayer(int w, int h)
{
    // A tag hanging on two strings under the top panel; the game writes its
    // caption on the lower, wider part.
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // The tag starts 38% of the way down. The strings slant inward from pins at 30% and 80% across
    // to holes at 34% and 76%, 6 pixels below the tag's top.
    const double top = h * 0.38;
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, kWoodDark);
    cairo_move_to(cr, w * 0.30, 0);
    cairo_line_to(cr, w * 0.34, top + 6);
    cairo_move_to(cr, w * 0.80, 0);
    cairo_line_to(cr, w * 0.76, top + 6);
    cairo_stroke(cr);
    // Brass pins holding the strings.
    for (double x : {w * 0.30, w * 0.80}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, 4, 4, 0, 2 * M_PI);
        SetLinear(cr, x - 4, 0, x + 4, 8, {{0, Hex(0xFFF0B0)}, {1, Hex(0x9C6A10)}});
        cairo_fill(cr);
    }
    auto tag = [&](cairo_t* c) { RoundedRect(c, 6, top, w - 12, h - top - 6, 12); };
    DropShadow(cr, tag, 4, 0.45, 0, 3);
    FillVertical(cr, tag, top, h, Lighten(kYellow, 0.55f), Lighten(kYellow, 0.2f));
    Bevel(cr, tag, 3, 0.6, 0.2);
    Outline(cr, tag, 1.5, Darken(kYellow, 0.4f), 0.6);
    // The holes are painted after the tag, so the strings seem to pass into it.
    for (double x : {w * 0.34, w * 0.76}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, top + 6, 3.5, 0, 2 * M_PI);
        SetColour(cr, kWoodDark);
        cairo_fill(cr);
    }
    const double ih = h - top - 6;
    PaintIcon(cr, icon::People, 6 + ih * 0.62, top + ih * 0.52, ih * 0.86, kBlue.r, kBlue.g, kBlue.b, 1.0, 0.25);
    return layer.Snapshot();
}

Image Cursor(int w, int h)
{
    // The mouse point is the picture's top-left pixel: the arrow's tip sits there.
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // The arrow is designed on a 48-wide grid. The tip at 1.5s stays inside the canvas even with
    // the 2s outline stroke and its round joins.
    const double s = w / 48.0;
    auto arrow = [&](cairo_t* c) {
        cairo_move_to(c, 1.5 * s, 1.5 * s);
        cairo_line_to(c, 1.5 * s, 34 * s);
        cairo_line_to(c, 10 * s, 26.5 * s);
        cairo_line_to(c, 16.5 * s, 40 * s);
        cairo_line_to(c, 22.5 * s, 37 * s);
        cairo_line_to(c, 16 * s, 24 * s);
        cairo_line_to(c, 27 * s, 23 * s);
        cairo_close_path(c);
    };
    DropShadow(cr, arrow, 2, 0.5, 2 * s, 3 * s);
    FillVertical(cr, arrow, 0, 40 * s, Lighten(kYellow, 0.4f), kOrange);
    cairo_new_path(cr);
    arrow(cr);
    cairo_set_line_width(cr, 2 * s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, kWoodDark);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 4.5 * s, 7 * s);
    cairo_line_to(cr, 4.5 * s, 22 * s);
    cairo_set_line_width(cr, 1.6 * s);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_stroke(cr);
    return layer.Snapshot();
}

namespace {

Image RotationMark(int w, int h, bool allowed)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double r = std::min(w, h) * 0.46;
    auto disc = [&](cairo_t* c) { Circle(c, w / 2.0, h / 2.0, r); };
    const Rgb base = allowed ? kGreen : kSlate;
    DropShadow(cr, disc, 2, 0.4, 0, 1.5);
    FillVertical(cr, disc, h / 2.0 - r, h / 2.0 + r, Lighten(base, 0.3f), Darken(base, 0.2f));
    Bevel(cr, disc, 2, 0.5, 0.2);
    PaintIcon(cr, icon::Rotate, w / 2.0, h / 2.0, r * 1.6, 1, 0.98, 0.94, 1.0, 0.3);
    // For a forbidden rotation, a red bar crosses the grey disc from lower left to upper right,
    // reaching 0.62 of the radius each way.
    if (!allowed) {
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2.0 - r * 0.62, h / 2.0 + r * 0.62);
        cairo_line_to(cr, w / 2.0 + r * 0.62, h / 2.0 - r * 0.62);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, r * 0.3);
        SetColour(cr, kRed);
        cairo_stroke(cr);
    }
    return layer.Snapshot();
}

} // namespace

Image RotationYes(int w, int h) { return RotationMark(w, h, true); }
Image RotationNo(int w, int h) { return RotationMark(w, h, false); }

} // namespace assetgen::ui::menu
