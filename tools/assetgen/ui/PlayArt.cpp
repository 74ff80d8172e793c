#include "PlayArt.h"

#include "Canvas.h"
#include "Layer.h"
#include "Materials.h"
#include "Paint.h"
#include "Palette.h"
#include "Woodwork.h"

#include <cmath>

namespace assetgen::ui::play {

namespace {

using namespace palette;

// The pocket's hem seen across it: d runs from the inside (0) to the outer edge
// (kHem); the stitched seam lies at kSeam.
constexpr int kHem = 56;
constexpr double kEdge = 50.0, kSeam1 = 22.0, kSeam2 = 30.0;

// Paints denim shaded by the hem profile; depth(x, y) gives d for a pixel.
template <class F> Image Hem(int w, int h, F&& depth)
{
    const Image denim = DenimTexture(64, 64, kDenim, 5);
    Image out(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = depth(x + 0.5, y + 0.5);
            if (d > kEdge + 1)
                continue;
            Rgb c = FromArgb(denim.At(x % 64, y % 64));
            // The folded hem is a raised roll: lighter on its crown, dark at the lip.
            if (d > 34) {
                const double t = (d - 34) / (kEdge - 34);
                c = c * static_cast<float>(1.08 - 0.45 * t * t);
            } else if (d > 31) {
                c = c * 0.82f;
            }
            const double alpha = std::clamp(kEdge + 1 - d, 0.0, 1.0);
            out.At(x, y) = (static_cast<uint32_t>(alpha * 255 + 0.5) << 24) | (ToArgb(c) & 0xFFFFFF);
        }
    return out;
}

void Stitches(cairo_t* cr)
{
    static const double dash[] = {6, 2};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.8);
    SetColour(cr, Hex(0xF2B84B));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

} // namespace

Image Panel(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double top = 14;
    auto shelf = [&](cairo_t* c) { RoundedRect(c, 4, top, w - 8, h - top + 30, 36); };
    DropShadow(cr, shelf, 7, 0.55, 0, -3);
    FillTexture(cr, shelf, WoodTexture(256, 128, kWoodLight, kWood, 91));
    Bevel(cr, shelf, 5, 0.5, 0.3);
    // Two grooves: the six tools on the left, settings and exit on the right.
    const double gy = h / 2.0 - 34, gh = 68;
    const double split = w / 2.0 + 150;
    for (const auto& [x0, x1] : {std::pair{22.0, split - 8}, std::pair{split + 8, w - 22.0}})
        Groove(cr, [&](cairo_t* c) { RoundedRect(c, x0, gy, x1 - x0, gh, gh / 2); }, gy, gy + gh);
    return layer.Snapshot();
}

Image ScoreSign(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    HangingBoard(cr, w, h - 18, 12, 16, 3, 93);
    // The score is written centred 35 pixels down: a cream label around that line.
    PaperLabel(cr, [&](cairo_t* c) { RoundedRect(c, 34, 12, w - 68, 46, 14); }, PaperTexture(128, 64, kPaper, 94));
    for (double x : {20.0, w - 20.0})
        FillVertical(cr, [&](cairo_t* c) { Star(c, x, 34, 8, 3.6, 5); }, 26, 42, Hex(0xFFF1A8), Hex(0xE29A1C));
    return layer.Snapshot();
}

Image PocketInside(int w, int h)
{
    Layer layer(w, h);
    PaintTiled(layer.Cr(), DenimTexture(64, 64, kDenim, 5));
    return layer.Snapshot();
}

Image PocketBottom(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    PaintTiled(cr, Hem(w, h, [](double, double y) { return y; }));
    for (double y : {kSeam1, kSeam2}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
        Stitches(cr);
    }
    return layer.Snapshot();
}

Image PocketRight(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    PaintTiled(cr, Hem(w, h, [](double x, double) { return x; }));
    for (double x : {kSeam1, kSeam2}) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
        Stitches(cr);
    }
    return layer.Snapshot();
}

Image PocketCorner(int w, int h)
{
    // The hems turn around a quarter circle about (c, c), matching the straight
    // pieces where they meet.
    const double c = kHem - 40.0;
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    PaintTiled(cr, Hem(w, h, [c](double x, double y) {
        if (x < c)
            return y;
        if (y < c)
            return x;
        return c + std::hypot(x - c, y - c);
    }));
    for (double r : {kSeam1 - c, kSeam2 - c}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, c + r);
        cairo_line_to(cr, c, c + r);
        cairo_arc_negative(cr, c, c, r, M_PI / 2, 0);
        cairo_line_to(cr, c + r, 0);
        Stitches(cr);
    }
    // A copper rivet on the corner.
    cairo_new_path(cr);
    cairo_arc(cr, c + 7, c + 7, 4.5, 0, 2 * M_PI);
    SetLinear(cr, c + 3, c + 3, c + 11, c + 11, {{0, Hex(0xF6C48A)}, {1, Hex(0x8A4A1A)}});
    cairo_fill(cr);
    return layer.Snapshot();
}

} // namespace assetgen::ui::play
