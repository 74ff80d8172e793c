#include "WindowArt.h"

#include "Canvas.h"
#include "Icons.h"
#include "Layer.h"
#include "Materials.h"
#include "Paint.h"
#include "Palette.h"

#include <cmath>

namespace assetgen::ui::window {

namespace {

using namespace palette;

// A small puzzle-piece flourish for the card corners.
void CornerPiece(cairo_t* cr, double cx, double cy, double size, double turn)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    PuzzlePiece(cr, -size / 2, -size / 2, size);
    SetColour(cr, kWood, 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

Image Card(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double m = 10, frame = 12;
    const double x = m, y = m - 4, cw = w - 2 * m, ch = h - 2 * m;
    auto outer = [&](cairo_t* c) { RoundedRect(c, x, y, cw, ch, 22); };
    auto inner = [&](cairo_t* c) { RoundedRect(c, x + frame, y + frame, cw - 2 * frame, ch - 2 * frame, 14); };
    DropShadow(cr, outer, 7, 0.6, 0, 5);
    FillTexture(cr, outer, WoodTexture(256, 128, kWoodLight, kWood, 61));
    Bevel(cr, outer, 4, 0.45, 0.4);
    FillTexture(cr, inner, PaperTexture(256, 256, kPaper, 62, 1.3f));
    // The paper sits a little below the frame: shade along its top and left.
    SaveAndClip(cr, inner);
    cairo_new_path(cr);
    inner(cr);
    cairo_set_line_width(cr, 10);
    cairo_set_source_rgba(cr, 0.35, 0.2, 0.08, 0.18);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A thin ruled border and puzzle pieces in the corners.
    cairo_new_path(cr);
    RoundedRect(cr, x + frame + 9, y + frame + 9, cw - 2 * frame - 18, ch - 2 * frame - 18, 9);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, kWood, 0.35);
    cairo_stroke(cr);
    const double k = frame + 26;
    CornerPiece(cr, x + k, y + k, 22, 0);
    CornerPiece(cr, x + cw - k, y + k, 22, M_PI / 2);
    CornerPiece(cr, x + cw - k, y + ch - k, 22, M_PI);
    CornerPiece(cr, x + k, y + ch - k, 22, -M_PI / 2);
    return layer.Snapshot();
}

Image TintableMat(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    auto mat = [&](cairo_t* c) { RoundedRect(c, 1, 1, w - 2, h - 2, std::min(w, h) * 0.06); };
    FillTexture(cr, mat, FeltTexture(64, 64, Hex(0xF7F7F7), 71));
    // A narrow darker rim, so the mat reads as cloth lying on the table; the game
    // stretches the mat three to eight times, so it stays thin here.
    SaveAndClip(cr, mat);
    cairo_new_path(cr);
    mat(cr);
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgba(cr, 0.35, 0.35, 0.35, 0.22);
    cairo_stroke(cr);
    cairo_restore(cr);
    Outline(cr, mat, 1.5, Rgb{0.55f, 0.55f, 0.55f}, 0.6);
    return layer.Snapshot();
}

Image EditBox(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    auto box = [&](cairo_t* c) { RoundedRect(c, 2, 2, w - 4, h - 5, 12); };
    DropShadow(cr, box, 2, 0.35, 0, 2);
    FillVertical(cr, box, 2, h, Hex(0xFFFDF6), Hex(0xFFFFFF));
    // Pressed-in look: shade at the top inside edge.
    SaveAndClip(cr, box);
    cairo_rectangle(cr, 0, 0, w, 12);
    SetLinear(cr, 0, 2, 0, 12, {{0, Rgb{0.3f, 0.2f, 0.1f}, 0.25}, {1, Rgb{0.3f, 0.2f, 0.1f}, 0.0}});
    cairo_fill(cr);
    cairo_restore(cr);
    Outline(cr, box, 2, kWood, 0.9);
    return layer.Snapshot();
}

Image NamesBack(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    PaintTiled(cr, PaperTexture(128, 128, Hex(0xFFFCF2), 81));
    // Ruled lines between the rows the list writes (names centred 40 + 40 i down).
    for (int y = 60; y < h; y += 40) {
        cairo_rectangle(cr, 0, y, w, 1.5);
        SetColour(cr, Hex(0x9CC3E6), 0.9);
        cairo_fill(cr);
    }
    // The margin line between the numbers and the names.
    cairo_rectangle(cr, 78, 0, 1.5, h);
    SetColour(cr, Hex(0xE58C8C), 0.9);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_line_width(cr, 4);
    SetColour(cr, kWood, 0.6);
    cairo_stroke(cr);
    return layer.Snapshot();
}

Image SelectionStroke(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // A highlighter stroke with ragged, translucent ends.
    cairo_new_path(cr);
    cairo_move_to(cr, 10, h * 0.22);
    cairo_curve_to(cr, w * 0.3, h * 0.14, w * 0.7, h * 0.18, w - 8, h * 0.2);
    cairo_curve_to(cr, w - 2, h * 0.45, w - 4, h * 0.6, w - 10, h * 0.82);
    cairo_curve_to(cr, w * 0.7, h * 0.86, w * 0.3, h * 0.8, 6, h * 0.84);
    cairo_curve_to(cr, 2, h * 0.6, 4, h * 0.4, 10, h * 0.22);
    cairo_close_path(cr);
    SetLinear(cr, 0, 0, w, 0, {{0, kYellow, 0.45}, {0.1, kYellow, 0.62}, {0.9, kYellow, 0.62}, {1, kYellow, 0.45}});
    cairo_fill(cr);
    return layer.Snapshot();
}

Image LeaderRow(int w, int h)
{
    // Cells for the place, the name and the score, in the order the board writes them.
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    auto row = [&](cairo_t* c) { RoundedRect(c, 4, 3, w - 8, h - 8, (h - 8) / 2.0); };
    DropShadow(cr, row, 2, 0.3, 0, 2);
    FillVertical(cr, row, 3, h, Hex(0xFFFBEF), Hex(0xF1E3C4), 0.92);
    Outline(cr, row, 1.5, kWood, 0.55);
    for (double x : {w * 0.11, w * 0.70}) {
        cairo_rectangle(cr, x, 9, 1.5, h - 20);
        SetColour(cr, kWood, 0.35);
        cairo_fill(cr);
    }
    return layer.Snapshot();
}

Image LeaderMark(int w, int h)
{
    // A golden glow around the row of each of the first three places.
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    Glow(cr, [&](cairo_t* c) { RoundedRect(c, 10, 10, w - 20, h - 20, (h - 20) / 2.0); }, 6, kGold, 0.95);
    for (double x : {22.0, w - 22.0}) {
        FillVertical(cr, [&](cairo_t* c) { Star(c, x, h / 2.0, 11, 5, 5); }, h / 2.0 - 11, h / 2.0 + 11, Hex(0xFFF1A8),
                     Hex(0xE29A1C));
    }
    return layer.Snapshot();
}

Image Banner(int w, int h, int emblem, int titleDy)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double bandH = 48, top = h / 2.0 + titleDy - bandH / 2 - 4;
    const Rgb ribbon = emblem == 0 ? kTeal : (emblem == 1 ? kBlue : kRed);
    // Folded ends behind the band.
    for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        if (side == 1) {
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        auto tail = [&](cairo_t* c) {
            cairo_move_to(c, 4, top + 14);
            cairo_line_to(c, 70, top + 14);
            cairo_line_to(c, 70, top + bandH + 12);
            cairo_line_to(c, 4, top + bandH + 12);
            cairo_line_to(c, 22, top + 14 + (bandH - 2) / 2);
            cairo_close_path(c);
        };
        DropShadow(cr, tail, 3, 0.4, 0, 3);
        FillVertical(cr, tail, top, top + bandH + 12, Darken(ribbon, 0.15f), Darken(ribbon, 0.4f));
        cairo_move_to(cr, 52, top + bandH);
        cairo_line_to(cr, 70, top + bandH + 12);
        cairo_line_to(cr, 70, top + bandH);
        cairo_close_path(cr);
        SetColour(cr, Darken(ribbon, 0.6f));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    auto band = [&](cairo_t* c) {
        cairo_move_to(c, 52, top);
        cairo_curve_to(c, w * 0.35, top + 8, w * 0.65, top + 8, w - 52, top);
        cairo_line_to(c, w - 52, top + bandH);
        cairo_curve_to(c, w * 0.65, top + bandH + 8, w * 0.35, top + bandH + 8, 52, top + bandH);
        cairo_close_path(c);
    };
    DropShadow(cr, band, 4, 0.45, 0, 3);
    // A pale band: the game writes the title on it in dark blue.
    FillVertical(cr, band, top, top + bandH, Lighten(ribbon, 0.78f), Lighten(ribbon, 0.55f));
    Bevel(cr, band, 3, 0.5, 0.25);
    SaveAndClip(cr, band);
    for (double inset : {6.0, bandH - 6.0}) {
        static const double dash[] = {6, 4};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, 56, top + inset);
        cairo_curve_to(cr, w * 0.35, top + inset + 8, w * 0.65, top + inset + 8, w - 56, top + inset);
        cairo_set_line_width(cr, 1.5);
        SetColour(cr, ribbon, 0.8);
        cairo_stroke(cr);
    }
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_restore(cr);
    // The emblem in the larger free space beside the band.
    const double above = top - 2, below = h - (top + bandH + 12);
    const double es = std::max(above, below) - 4;
    const double ey = above > below ? above / 2.0 : h - below / 2.0;
    if (es > 16) {
        const IconFn icon = emblem == 0 ? icon::People : (emblem == 1 ? icon::Podium : icon::Cup);
        PaintIcon(cr, icon, w / 2.0, ey, es * 1.35, kGold.r, kGold.g, kGold.b, 1.0, 0.45);
    }
    return layer.Snapshot();
}

} // namespace assetgen::ui::window
