/*
 * Draws the pictures used in the dialogs, the win window, the score and credits windows and the
 * set-up screen, each as an image of the requested size. Each function opens a Layer, draws into
 * it with cairo and returns layer.Snapshot(). Most shapes are lambdas that trace a path on a given
 * context, so one outline can be replayed for DropShadow, FillVertical, Bevel and Gloss. Most
 * pictures work in a fixed design box, either scaled by hand to the shorter side or fitted with
 * FitDesign. RotationCaption and WinPlaque instead measure in pixels.
 */
#include "DialogArt.h"

#include "Canvas.h"
#include "Icons.h"
#include "Layer.h"
#include "Materials.h"
#include "Paint.h"
#include "Palette.h"

#include <cmath>

namespace assetgen::ui::dialog {

namespace {

using namespace palette;

} // namespace

Image QuitPicture(int w, int h)
{
    // An open door with warm light coming through and a piece leaving.
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // The design is a 140 by 140 box scaled by the shorter side and anchored at the top left; for
    // example w = 280, h = 210 gives s = 1.5, so the drawing covers 210 by 210 pixels and the
    // extra width stays empty.
    const double s = std::min(w, h) / 140.0;
    cairo_scale(cr, s, s);
    // The frame is a lambda so the shadow and the fill trace the same path.
    auto frame = [](cairo_t* c) { RoundedRect(c, 30, 8, 80, 124, 6); };
    DropShadow(cr, frame, 4, 0.45, 2, 4);
    // The gradient runs from 8 to 132, the frame's top and its bottom (8 + 124), so it spans the
    // whole frame.
    FillVertical(cr, frame, 8, 132, kWoodLight, kWoodDark);
    // The doorway full of light.
    cairo_rectangle(cr, 40, 18, 60, 114);
    // The gradient spans 18 to 132, the doorway's top and bottom (18 + 114).
    SetLinear(cr, 0, 18, 0, 132, {{0, Hex(0xFFF7D6)}, {1, Hex(0xFFD77A)}});
    cairo_fill(cr);
    // The door, swung open towards us.
    auto door = [](cairo_t* c) {
        cairo_move_to(c, 40, 18);
        cairo_line_to(c, 14, 26);
        cairo_line_to(c, 14, 128);
        cairo_line_to(c, 40, 132);
        cairo_close_path(c);
    };
    // The door is drawn after the doorway, so it covers the doorway's left edge where it hinges at
    // x = 40.
    DropShadow(cr, door, 3, 0.35, 2, 2);
    FillVertical(cr, door, 18, 132, Hex(0x5FA8D9), Hex(0x2F6E9E));
    Bevel(cr, door, 2, 0.4, 0.3);
    // The knob sits near the door's outer edge at x = 14.
    Circle(cr, 20, 80, 3.5);
    SetColour(cr, kGold);
    cairo_fill(cr);
    // The piece is drawn last so it lies over the light in the doorway.
    ShadedPiece(cr, 74, 96, 30, 0.3, kOrange);
    return layer.Snapshot();
}

Image NoticePicture(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double s = std::min(w, h) / 140.0;
    cairo_scale(cr, s, s);
    // Both circles share a centre, so the radii 56 and 46 leave a wooden ring 10 units wide around
    // the plaque.
    auto rim = [](cairo_t* c) { Circle(c, 70, 68, 56); };
    auto plaque = [](cairo_t* c) { Circle(c, 70, 68, 46); };
    DropShadow(cr, rim, 4, 0.45, 2, 4);
    // The range 12 to 124 is the rim's top and bottom (68 ∓ 56).
    FillVertical(cr, rim, 12, 124, kWoodLight, kWoodDark);
    Bevel(cr, rim, 2, 0.4, 0.3);
    // The range 22 to 114 is the plaque's extent (68 ∓ 46).
    FillVertical(cr, plaque, 22, 114, Hex(0x5FA8D9), Hex(0x2F6E9E));
    Bevel(cr, plaque, 2, 0.35, 0.4);
    // The letter: a dot over a stem with a foot, as a sign painter draws it.
    SetColour(cr, kCream);
    Circle(cr, 70, 42, 8);
    cairo_fill(cr);
    // The stem and its foot are both added to the path and filled together by the next cairo_fill.
    RoundedRect(cr, 62, 56, 16, 40, 4);
    RoundedRect(cr, 56, 90, 28, 8, 3);
    cairo_fill(cr);
    // The gloss comes after the letter, so the highlight lies over the letter as well.
    Gloss(cr, plaque, 0.25);
    ShadedPiece(cr, 108, 108, 26, -0.3, kOrange);
    return layer.Snapshot();
}

Image SavePicture(int w, int h)
{
    // A puzzle box with its lid tilted and pieces going in.
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double s = std::min(w, h) / 140.0;
    cairo_scale(cr, s, s);
    // The box fills the lower part of the design, from y = 70 to 130.
    auto box = [](cairo_t* c) { RoundedRect(c, 14, 70, 112, 60, 6); };
    DropShadow(cr, box, 4, 0.45, 2, 4);
    FillVertical(cr, box, 70, 130, Hex(0x6FB3E0), Hex(0x2F6E9E));
    Bevel(cr, box, 2.5, 0.45, 0.3);
    // A picture label on the box.
    RoundedRect(cr, 32, 82, 76, 38, 4);
    SetColour(cr, kCream);
    cairo_fill(cr);
    // The hills lie inside the cream label, which spans x 32 to 108 and y 82 to 120.
    cairo_move_to(cr, 34, 118);
    cairo_line_to(cr, 58, 92);
    cairo_line_to(cr, 74, 108);
    cairo_line_to(cr, 84, 98);
    cairo_line_to(cr, 106, 118);
    cairo_close_path(cr);
    SetColour(cr, kGreen);
    cairo_fill(cr);
    Circle(cr, 92, 90, 5);
    SetColour(cr, kYellow);
    cairo_fill(cr);
    // The pieces are drawn after the box, so they appear above it on their way in.
    ShadedPiece(cr, 48, 50, 30, -0.4, kOrange);
    ShadedPiece(cr, 88, 36, 26, 0.5, kRed);
    ShadedPiece(cr, 70, 62, 24, 0.1, kViolet);
    // A green tick: kept safe.
    PaintIcon(cr, icon::Check, 116, 20, 34, kGreen.r, kGreen.g, kGreen.b, 1.0, 0.35);
    return layer.Snapshot();
}

Image RotationCaption(int w, int h)
{
    // A piece turning on its spot, beside the rotation check box.
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // There is no scaling here, so s is the shorter side in pixels and every size is a fraction of
    // it.
    const double s = std::min(w, h);
    // The piece sits 4% of s below the centre, under the arrow's arc.
    ShadedPiece(cr, w / 2.0, h / 2.0 + s * 0.04, s * 0.42, 0.35, kOrange);
    // Without this call, cairo_arc would begin with a line from any leftover current point.
    cairo_new_path(cr);
    // The arc runs from −171° to −36°; negative angles lie above the centre in cairo's y-down
    // space, so the arrow passes over the top of the piece.
    cairo_arc(cr, w / 2.0, h / 2.0, s * 0.42, -M_PI * 0.95, -M_PI * 0.2);
    cairo_set_line_width(cr, s * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, kBlue);
    cairo_stroke(cr);
    // The arrowhead goes at the arc's end angle; for w = h = 100 that point is about (84, 25).
    const double a = -M_PI * 0.2, x = w / 2.0 + std::cos(a) * s * 0.42, y = h / 2.0 + std::sin(a) * s * 0.42;
    cairo_move_to(cr, x + s * 0.10, y - s * 0.10);
    cairo_line_to(cr, x + s * 0.06, y + s * 0.14);
    cairo_line_to(cr, x - s * 0.14, y - s * 0.02);
    cairo_close_path(cr);
    cairo_fill(cr);
    return layer.Snapshot();
}

Image WinPlaque(int w, int h)
{
    // The dialog anchors this at its top middle (bx, by) and writes: "Пазлы" at
    // (-130, 20), the count and rotation mark around (-110, 85-90), "Очки" at
    // (130, 20), the score at (130, 85), the time at (0, 175), "Время" at (0, 230).
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // The plaque is drawn in pixels and centred on cx, matching the dialog's top-middle anchor.
    const double cx = w / 2.0;
    // Insets of 8 at the sides, 2 at the top and 8 at the bottom (2 + h − 10 = h − 8) leave room
    // for the shadow.
    auto plaque = [&](cairo_t* c) { RoundedRect(c, 8, 2, w - 16, h - 10, 26); };
    DropShadow(cr, plaque, 5, 0.45, 0, 4);
    FillVertical(cr, plaque, 2, h, Hex(0xFFF4D2), Hex(0xF3DDA8));
    Bevel(cr, plaque, 3, 0.6, 0.2);
    Outline(cr, plaque, 3, kGold, 0.9);
    // Here x is the cell's centre and y is its top edge.
    auto cell = [&](double x, double y, double cw, double ch) {
        auto p = [&](cairo_t* c) { RoundedRect(c, x - cw / 2, y, cw, ch, 16); };
        FillVertical(cr, p, y, y + ch, Hex(0xFFFDF6), Hex(0xFFF8E6));
        Outline(cr, p, 1.5, kWood, 0.45);
        // Pressed-in: a shade along the cell's top edge.
        SaveAndClip(cr, p);
        cairo_rectangle(cr, x - cw / 2, y, cw, 8);
        // The brown shade fades from 0.18 opacity to none over the top 8 pixels.
        SetLinear(cr, 0, y, 0, y + 8, {{0, Rgb{0.35f, 0.22f, 0.08f}, 0.18}, {1, Rgb{0.35f, 0.22f, 0.08f}, 0.0}});
        cairo_fill(cr);
        cairo_restore(cr);
    };
    // The upper cells, 200 wide and centred at cx ∓ 130, span cx − 230 to cx − 30 and cx + 30 to
    // cx + 230, which frames the text the dialog writes at x = ∓130.
    cell(cx - 130, 44, 200, 84);
    cell(cx + 130, 44, 200, 84);
    // The lower cell spans cx − 120 to cx + 120 and y 146 to 206, around the time written at y =
    // 175.
    cell(cx, 146, 240, 60);
    // Stars between the cells.
    for (const auto& [x, y, r] : {std::tuple{cx, 72.0, 16.0}, std::tuple{cx - 160, 190.0, 10.0}, std::tuple{cx + 160, 190.0, 10.0}}) {
        // Each gradient runs from y − r to y + r, so it spans exactly its own star.
        FillVertical(cr, [&](cairo_t* c) { Star(c, x, y, r, r * 0.45, 5); }, y - r, y + r, Hex(0xFFF1A8), Hex(0xE29A1C));
    }
    return layer.Snapshot();
}

Image ScoreRosette(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // The design box is 120 by 150 units, fitted into w by h.
    FitDesign(cr, w, h, 120, 150);
    // side takes the values −1 and 1, which mirrors the same tail to either side of x = 60.
    for (int side = -1; side <= 1; side += 2) {
        auto tail = [&](cairo_t* c) {
            // With side = −1 the tail starts at x = 54 and its outer tip is at x = 26.
            cairo_move_to(c, 60 + side * 6, 70);
            cairo_line_to(c, 60 + side * 34, 142);
            cairo_line_to(c, 60 + side * 20, 132);
            cairo_line_to(c, 60 + side * 10, 146);
            cairo_line_to(c, 60 - side * 10, 80);
            cairo_close_path(c);
        };
        DropShadow(cr, tail, 3, 0.35, 1, 2);
        // The left tail is blue and the right one red, each darkened by 0.35 towards the bottom.
        FillVertical(cr, tail, 70, 146, side < 0 ? kBlue : kRed, Darken(side < 0 ? kBlue : kRed, 0.35f));
    }
    // An 18-point star whose inner and outer radii are close (44 and 52) gives the medal a
    // scalloped edge.
    auto medal = [](cairo_t* c) { Star(c, 60, 58, 52, 44, 18); };
    DropShadow(cr, medal, 3, 0.45, 1, 3);
    // The range 6 to 110 is the medal's extent (58 ∓ 52).
    FillVertical(cr, medal, 6, 110, Hex(0xFFE38A), Hex(0xD08A16));
    Circle(cr, 60, 58, 36);
    SetLinear(cr, 20, 20, 100, 100, {{0, Hex(0xFFF6C9)}, {1, Hex(0xE0A128)}});
    cairo_fill(cr);
    // The range 34 to 82 is the small star's extent (58 ∓ 24).
    FillVertical(cr, [](cairo_t* c) { Star(c, 60, 58, 24, 10, 5); }, 34, 82, Hex(0xFFFFFF), Hex(0xF2C14E));
    Bevel(cr, medal, 3, 0.5, 0.3);
    return layer.Snapshot();
}

Image ArtistCorner(int w, int h)
{
    // The people who made the game: a painter's palette, brushes and pencils on
    // a sheet with puzzle sketches.
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // The design box is 280 by 380 units.
    FitDesign(cr, w, h, 280, 380);
    auto sheet = [](cairo_t* c) {
        // cairo stores a path in device space, so the rotation stays in the rectangle after the
        // restore, and the restore keeps it from affecting later drawing.
        cairo_save(c);
        cairo_translate(c, 140, 190);
        cairo_rotate(c, -0.06);
        RoundedRect(c, -118, -170, 236, 340, 6);
        cairo_restore(c);
    };
    DropShadow(cr, sheet, 5, 0.4, 3, 5);
    // The paper texture and the sketches are clipped to the tilted sheet until the cairo_restore
    // that follows the loop.
    SaveAndClip(cr, sheet);
    PaintTiled(cr, PaperTexture(128, 128, Hex(0xFFFEF8), 91));
    // Pencil sketches of pieces.
    cairo_set_line_width(cr, 1.6);
    // The six sketches form 3 columns and 2 rows; i = 4, for example, lands in column 1, row 1, at
    // (110, 130).
    for (int i = 0; i < 6; ++i) {
        // Each sketch begins a new path, so every stroke outlines only its own piece.
        cairo_new_path(cr);
        PuzzlePiece(cr, 40 + (i % 3) * 70, 50 + (i / 3) * 80, 46);
        cairo_set_source_rgba(cr, 0.35, 0.35, 0.45, 0.45);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The palette with paint blobs.
    auto palette = [](cairo_t* c) {
        cairo_new_sub_path(c);
        // The palette is an ellipse made by scaling a unit circle to 110 by 76 around (140, 270),
        // and the save and restore confine the scaling to it.
        cairo_save(c);
        cairo_translate(c, 140, 270);
        cairo_scale(c, 110, 76);
        cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(c);
        cairo_new_sub_path(c);
        // The thumb hole is traced in the opposite direction, as a second sub-path.
        cairo_arc_negative(c, 190, 296, 16, 2 * M_PI, 0);
    };
    DropShadow(cr, palette, 4, 0.45, 2, 4);
    // Even-odd filling leaves the thumb hole empty; the following line returns to cairo's default
    // winding rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillVertical(cr, palette, 194, 346, Hex(0xE8B97C), Hex(0xB47A3C));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const Rgb blobs[] = {kRed, kYellow, kGreen, kBlue, kViolet, kOrange};
    for (int i = 0; i < 6; ++i) {
        // The six angles run from 1.05π to 1.85π (189° to 333°), where the sine is negative, so
        // the blobs form an arc across the palette's upper half, on a smaller 78 by 46 ellipse
        // inside it.
        const double a = M_PI * (1.05 + i * 0.16);
        const double x = 140 + std::cos(a) * 78, y = 268 + std::sin(a) * 46;
        FillVertical(cr, [&](cairo_t* c) { Circle(c, x, y, 13); }, y - 13, y + 13, Lighten(blobs[i], 0.3f), blobs[i]);
    }
    // A brush across it.
    cairo_save(cr);
    // The brush lies along a rotated axis around (150, 250): the handle runs from −90 to 30, the
    // ferrule from 30 to 52 and the bristle tip from 52 to 80.
    cairo_translate(cr, 150, 250);
    cairo_rotate(cr, -0.7);
    RoundedRect(cr, -90, -5, 120, 10, 5);
    SetLinear(cr, 0, -5, 0, 5, {{0, Hex(0xD84C3A)}, {1, Hex(0x8A2A1E)}});
    cairo_fill(cr);
    cairo_rectangle(cr, 30, -6, 22, 12);
    SetLinear(cr, 0, -6, 0, 6, {{0, Hex(0xF2F0E8)}, {1, Hex(0x8A8578)}});
    cairo_fill(cr);
    cairo_move_to(cr, 52, -6);
    cairo_curve_to(cr, 66, -8, 74, -2, 80, 0);
    cairo_curve_to(cr, 74, 2, 66, 8, 52, 6);
    cairo_close_path(cr);
    SetColour(cr, kBlue);
    cairo_fill(cr);
    cairo_restore(cr);
    return layer.Snapshot();
}

} // namespace assetgen::ui::dialog
