/*
 * Builds the ornaments category. It defines two mandala pictures, two kaleidoscopes and a
 * patchwork quilt, and lists them alongside Gzhel, Khokhloma and CrossStitch. Mandala draws rings
 * of random motifs with cairo and uses Petal and Fill as path helpers, and the mandala pictures
 * lay it over a noisy Ground. The kaleidoscope first paints a bead image on its own canvas, then
 * samples it through mirror folds for each pixel. The patchwork draws a random patch table up
 * front, then shades each pixel from its patch.
 */
#include "../Catalogue.h"
#include "../Noise.h"
#include "Finish.h"
#include "FolkArt.h"
#include "MosaicKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// fill_preserve keeps the current path, so the stroke that follows outlines the same shape and
// then clears it.
void Fill(cairo_t* cr, Rgb c, Rgb outline, double width)
{
    SetColour(cr, c);
    cairo_fill_preserve(cr);
    SetColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A petal pointing along angle a, from radius r0 to r1, half-width w (radians).
void Petal(cairo_t* cr, double cx, double cy, double a, double r0, double r1, double w)
{
    // The petal runs from a base at r0 to a tip at r1. Its two cubic sides bulge out to angle a±w
    // at 55% of r0+r1 and taper to a±0.4w near the tip.
    const double bx = cx + std::cos(a) * r0, by = cy + std::sin(a) * r0;
    const double tx = cx + std::cos(a) * r1, ty = cy + std::sin(a) * r1;
    const double mid = (r0 + r1) * 0.55;
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, cx + std::cos(a - w) * mid, cy + std::sin(a - w) * mid, cx + std::cos(a - w * 0.4) * r1,
                   cy + std::sin(a - w * 0.4) * r1, tx, ty);
    cairo_curve_to(cr, cx + std::cos(a + w * 0.4) * r1, cy + std::sin(a + w * 0.4) * r1, cx + std::cos(a + w) * mid,
                   cy + std::sin(a + w) * mid, bx, by);
    cairo_close_path(cr);
}

// Concentric rings of petals, dots, scallops and bands, built outwards from
// the centre; each ring picks its motif and colours from the palette.
void Mandala(cairo_t* cr, double cx, double cy, double R, const std::vector<Rgb>& palette, Rng& rng)
{
    const Rgb ink = Hex(0x1E1428);
    const double lw = std::max(1.0, R * 0.006);
    // Work from the outside in, so inner rings sit on top of outer ones.
    std::vector<double> radii;
    // The radii shrink by a random factor of 0.78–0.86 until they drop below 8% of R. With R=200
    // and a factor of 0.8 that gives 12 rings, from 200 down to 17.2.
    for (double r = R; r > R * 0.08; r *= rng.Range(0.78, 0.86))
        radii.push_back(r);
    // colour starts at a random palette index, and each ring takes the next two colours, wrapping
    // around the palette.
    size_t colour = static_cast<size_t>(rng.Int(0, 7));
    for (size_t ring = 0; ring < radii.size(); ++ring) {
        const double r1 = radii[ring];
        // Each ring fills the band down to the next smaller radius, and the last ring reaches in
        // to 5% of R.
        const double r0 = ring + 1 < radii.size() ? radii[ring + 1] : R * 0.05;
        const int counts[4] = {8, 12, 16, 24};
        // Rings in the outer half get twice as many motifs, so their spacing stays close to that
        // of the inner rings.
        const int n = counts[rng.Int(0, 3)] * (r1 > R * 0.5 ? 2 : 1);
        const Rgb a = palette[colour++ % palette.size()];
        const Rgb b = palette[colour++ % palette.size()];
        // Base disc of the ring.
        cairo_arc(cr, cx, cy, r1, 0, 2 * kPi);
        Fill(cr, Mix(a, b, 0.5f) * 0.55f, ink, lw);
        switch (rng.Int(0, 4)) {
        case 0:  // pointed petals, two layers
            for (int layer = 0; layer < 2; ++layer)
                for (int k = 0; k < n; ++k) {
                    const double ang = 2 * kPi * (k + 0.5 * layer) / n;
                    Petal(cr, cx, cy, ang, r0, r1 * (layer ? 0.92 : 1.0), kPi / n * (layer ? 0.9 : 1.2));
                    Fill(cr, layer ? b : a, ink, lw);
                }
            break;
        case 1:  // scallops with a dot in each
            for (int k = 0; k < n; ++k) {
                const double ang = 2 * kPi * k / n;
                const double rr = (r1 - r0) * 0.5, mid = r0 + rr;
                // The scallop radius is capped by both half the band and about the arc spacing
                // mid*pi/n, so neighbours only slightly overlap.
                cairo_arc(cr, cx + std::cos(ang) * mid, cy + std::sin(ang) * mid, std::min(rr, mid * kPi / n * 1.1), 0, 2 * kPi);
                Fill(cr, a, ink, lw);
                cairo_arc(cr, cx + std::cos(ang) * mid, cy + std::sin(ang) * mid, std::min(rr, mid * kPi / n) * 0.4, 0, 2 * kPi);
                Fill(cr, b, ink, lw);
            }
            break;
        case 2:  // zigzag crown
            // With no current point, the first line_to below acts as a move_to.
            cairo_new_path(cr);
            // There are 2n+1 vertices alternating between r1 and just above r0. k=2n returns to
            // angle 2pi, which closes the crown.
            for (int k = 0; k <= 2 * n; ++k) {
                const double ang = kPi * k / n;
                const double rr = k % 2 ? r0 + (r1 - r0) * 0.15 : r1;
                cairo_line_to(cr, cx + std::cos(ang) * rr, cy + std::sin(ang) * rr);
            }
            cairo_close_path(cr);
            Fill(cr, a, ink, lw);
            for (int k = 0; k < n; ++k) {
                const double ang = 2 * kPi * k / n, rr = r0 + (r1 - r0) * 0.55;
                cairo_arc(cr, cx + std::cos(ang) * rr, cy + std::sin(ang) * rr, (r1 - r0) * 0.12, 0, 2 * kPi);
                Fill(cr, b, ink, lw);
            }
            break;
        case 3:  // rounded petals with veins
            for (int k = 0; k < n; ++k) {
                const double ang = 2 * kPi * k / n;
                Petal(cr, cx, cy, ang, r0, r1, kPi / n * 1.6);
                // The radial gradient runs from colour b at r0 to colour a at r1, shading each
                // petal along its length.
                SetRadial(cr, cx, cy, r0, r1, {{0, b}, {1, a}});
                cairo_fill_preserve(cr);
                SetColour(cr, ink);
                cairo_set_line_width(cr, lw);
                cairo_stroke(cr);
                cairo_move_to(cr, cx + std::cos(ang) * r0, cy + std::sin(ang) * r0);
                cairo_line_to(cr, cx + std::cos(ang) * (r0 + (r1 - r0) * 0.8), cy + std::sin(ang) * (r0 + (r1 - r0) * 0.8));
                cairo_stroke(cr);
            }
            break;
        default:  // band of beads
            // There are 2n beads, each capped so it fits both the band and its arc slot.
            for (int k = 0; k < n * 2; ++k) {
                const double ang = kPi * k / n, rr = (r0 + r1) * 0.5;
                cairo_arc(cr, cx + std::cos(ang) * rr, cy + std::sin(ang) * rr, std::min((r1 - r0) * 0.4, rr * kPi / n * 0.45), 0, 2 * kPi);
                Fill(cr, k % 2 ? a : b, ink, lw);
            }
            break;
        }
    }
    // The centre button takes the next palette colour after the last ring.
    cairo_arc(cr, cx, cy, R * 0.06, 0, 2 * kPi);
    Fill(cr, palette[colour % palette.size()], ink, lw);
}

// Soft paper or fabric ground that the ornaments sit on.
void Ground(Canvas& c, Rgb a, Rgb b, uint64_t seed)
{
    const Noise n(seed);
    c.Shade([&](float x, float y) {
        // t blends the two ground colours at large scale, and the sine weave adds a ±6% thread
        // texture.
        const float t = 0.5f + 0.5f * n.Fbm(x * 0.006f, y * 0.006f, 5);
        const float weave = 0.5f + 0.25f * (std::sin(x * 1.3f) + std::sin(y * 1.3f));
        return Mix(a, b, t) * (0.94f + 0.06f * weave);
    });
}

// The big mandala in the middle, lifted off the ground by a soft shadow.
void CentreMandala(cairo_t* cr, double W, double H, double R, const std::vector<Rgb>& palette, Rng& rng)
{
    // The shadow disc is offset 8 px right and 10 px down and drawn into a group, which PopBlurred
    // finishes before the mandala is painted on top of it.
    cairo_push_group(cr);
    SetColour(cr, Hex(0x000000));
    cairo_arc(cr, W / 2 + 8, H / 2 + 10, R, 0, 2 * kPi);
    cairo_fill(cr);
    PopBlurred(cr, 14, 0.6);
    Mandala(cr, W / 2, H / 2, R, palette, rng);
}

void MandalaWide(Canvas& c, Rng& rng)
{
    Ground(c, Hex(0x2A1A4A), Hex(0x4A2A6A), rng.NextU64());
    const std::vector<Rgb> palette = {Hex(0xE8463A), Hex(0xF8B830), Hex(0x2AA8B8), Hex(0x7A3AB0), Hex(0xF4E8D0),
                                      Hex(0x3A8A4A), Hex(0xE87AA8), Hex(0x1A4A9A)};
    cairo_t* cr = c.Cr();
    const double W = c.Width(), H = c.Height();
    // Corner mandalas are centred on the canvas corners, so only a quarter of each shows. corner%2
    // picks x=0 or W, and corner/2 picks y=0 or H.
    for (int corner = 0; corner < 4; ++corner)
        Mandala(cr, (corner % 2) * W, (corner / 2) * H, H * 0.36, palette, rng);
    for (int side = 0; side < 2; ++side)
        Mandala(cr, W * (0.1 + 0.8 * side), H * 0.5, H * 0.14, palette, rng);
    // The centre mandala is drawn last, so it covers the corner and side mandalas.
    CentreMandala(cr, W, H, H * 0.47, palette, rng);
    FinishPicture(c, 0.02f, 0.25f, rng.NextU64());
}

void MandalaTall(Canvas& c, Rng& rng)
{
    Ground(c, Hex(0x0E3A3A), Hex(0x1A5A4A), rng.NextU64());
    const std::vector<Rgb> palette = {Hex(0xF8D060), Hex(0xE86A2A), Hex(0xB0283A), Hex(0xF4EEDC), Hex(0x2A8AC8),
                                      Hex(0x6AC87A), Hex(0x8A3A8A), Hex(0xF8A0A0)};
    cairo_t* cr = c.Cr();
    const double W = c.Width(), H = c.Height();
    Mandala(cr, W * 0.5, H * 0.13, W * 0.2, palette, rng);
    Mandala(cr, W * 0.5, H * 0.87, W * 0.2, palette, rng);
    for (int corner = 0; corner < 4; ++corner)
        Mandala(cr, (corner % 2) * W, (corner / 2) * H, W * 0.3, palette, rng);
    CentreMandala(cr, W, H, W * 0.46, palette, rng);
    FinishPicture(c, 0.02f, 0.25f, rng.NextU64());
}

// Coloured beads, slivers and gems scattered on a plate: the object chamber
// of a kaleidoscope.
Image BeadChamber(int size, Rng& rng)
{
    Canvas chamber(size, size);
    cairo_t* cr = chamber.Cr();
    // A diagonal gradient fills the plate behind the beads.
    cairo_pattern_t* bg = cairo_pattern_create_linear(0, 0, size, size);
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.1, 0.1, 0.25);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.3, 0.1, 0.3);
    cairo_set_source(cr, bg);
    cairo_paint(cr);
    cairo_pattern_destroy(bg);
    // Draws 320 pieces: kind 0 is a disc, kind 1 a flattened ellipse (scaled to 0.3 of its height)
    // and kind 2 a triangle. The path is built under a translate and rotate, and restored before
    // filling so the radial gradient is placed in canvas coordinates while the path keeps its
    // transformed shape.
    for (int i = 0; i < 320; ++i) {
        const Rgb col = Hsv(rng.RangeF(0, 1), rng.RangeF(0.55, 0.95), rng.RangeF(0.6, 1.0));
        const double x = rng.Range(0, size), y = rng.Range(0, size), r = size * rng.Range(0.015, 0.08);
        const int kind = rng.Int(0, 2);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Range(0, kPi));
        if (kind == 0) {
            cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
        } else if (kind == 1) {
            cairo_scale(cr, 1.0, 0.3);
            cairo_arc(cr, 0, 0, r * 2.0, 0, 2 * kPi);
        } else {
            cairo_move_to(cr, 0, -r);
            cairo_line_to(cr, r * 0.9, r * 0.6);
            cairo_line_to(cr, -r * 0.9, r * 0.6);
            cairo_close_path(cr);
        }
        cairo_restore(cr);
        // The highlight sits up and to the left of the centre, which makes each piece look
        // rounded.
        cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r * 1.5);
        const Rgb hi = Mix(col, Hex(0xFFFFFF), 0.5f);
        cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 1, col.r * 0.6, col.g * 0.6, col.b * 0.6, 0.75);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        SetColour(cr, col * 0.35f, 0.6);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    return chamber.Snapshot();
}

// Mirrors fold the plane into `mirrors` wedges around the centre; every point
// shows the chamber through that fold.
void Kaleidoscope(Canvas& c, Rng& rng, int mirrors)
{
    const Image chamber = BeadChamber(420, rng);
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    const float cx = W / 2, cy = H / 2;
    // One mirror wedge spans pi/mirrors, and the pattern repeats every two wedges.
    const float wedge = static_cast<float>(kPi) / mirrors;
    const float ox = rng.RangeF(60, 160), oy = rng.RangeF(60, 160);
    c.Shade([&](float x, float y) {
        Rgb sum;
        for (int s = 0; s < 4; ++s) {
            // Four samples at ±0.25 px offsets anti-alias each pixel, and their sum is scaled by
            // 0.25 below.
            const float px = x - 0.25f + 0.5f * (s & 1) - cx, py = y - 0.25f + 0.5f * (s >> 1) - cy;
            const float r = std::sqrt(px * px + py * py);
            // Adding pi keeps the angle non-negative for fmod. Reflecting the second half of each
            // period mirrors neighbouring wedges: with 8 mirrors (22.5°), a=30° gives 45−30=15°.
            float a = std::atan2(py, px) + static_cast<float>(kPi);
            a = std::fmod(a, 2.f * wedge);
            if (a > wedge)
                a = 2.f * wedge - a;
            // Slight spiral so the outer rings do not just repeat the inner.
            const float rr = r * 0.55f;
            // Distances are shrunk to 55% and shifted by the random offset (ox, oy), so each
            // picture views a different part of the chamber.
            sum += Sample(chamber, ox + std::cos(a + r * 0.0008f) * rr, oy + std::sin(a + r * 0.0008f) * rr);
        }
        const float r = std::hypot(x - cx, y - cy) / std::max(W, H);
        // A vignette dims the image by 0.5·r², with r measured against the larger canvas side.
        return sum * (0.25f * (1.08f - 0.5f * r * r));
    });
    FinishPicture(c, 0.015f, 0.35f, rng.NextU64());
}

void KaleidoscopeWide(Canvas& c, Rng& rng) { Kaleidoscope(c, rng, 8); }
void KaleidoscopeTall(Canvas& c, Rng& rng) { Kaleidoscope(c, rng, 6); }

// Patchwork quilt: every patch a different printed fabric.
void Patchwork(Canvas& c, Rng& rng)
{
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    const float P = 100.f;
    const Noise n(rng.NextU64());
    const Rgb fabrics[10] = {Hex(0xC8283A), Hex(0xF8B830), Hex(0x2A6AB0), Hex(0x3A9A5A), Hex(0xF4E8D0),
                             Hex(0x8A3AA0), Hex(0xE8783A), Hex(0x2AA8B8), Hex(0xE890B0), Hex(0x5A3A2A)};
    struct Patch {
        int pattern;
        Rgb base, print;
        bool split;
        Rgb other;
    };
    // The +1 adds a row and a column for partial patches: 800/100 gives 9 columns. Patches are
    // stored row by row, at index row*cols+col.
    const int cols = static_cast<int>(W / P) + 1, rows = static_cast<int>(H / P) + 1;
    std::vector<Patch> patches;
    for (int i = 0; i < cols * rows; ++i) {
        const int a = rng.Int(0, 9);
        int b = rng.Int(0, 9);
        // If the print fabric matches the base, it is moved four fabrics along so the print stays
        // visible.
        if (b == a)
            b = (a + 4) % 10;
        // Each patch gets one of six patterns, a 30% chance of a diagonal split, and a third
        // fabric three places after the base for its split half.
        patches.push_back({rng.Int(0, 5), fabrics[a], fabrics[b], rng.Chance(0.3), fabrics[(a + 3) % 10]});
    }
    c.Shade([&](float x, float y) {
        const int col = static_cast<int>(x / P), row = static_cast<int>(y / P);
        const Patch& p = patches[size_t(row) * cols + col];
        const float lx = x - col * P, ly = y - row * P;
        Rgb base = p.base;
        // In a split patch, the half past the diagonal lx+ly=P uses the other fabric.
        if (p.split && lx + ly > P)
            base = p.other;
        Rgb colour = base;
        switch (p.pattern) {
        case 0:  // stripes
            colour = std::fmod(lx + 1000.f, 14.f) < 5.f ? p.print : base;
            break;
        case 1:  // polka dots
            // Every other 16 px column of dots is shifted down half a period.
            colour = std::hypot(std::fmod(lx, 16.f) - 8.f, std::fmod(ly + (static_cast<int>(lx / 16.f) % 2) * 8.f, 16.f) - 8.f) < 3.5f ? p.print : base;
            break;
        case 2: {  // gingham
            const bool u = std::fmod(lx, 18.f) < 9.f, v = std::fmod(ly, 18.f) < 9.f;
            colour = u && v ? p.print : (u || v ? Mix(base, p.print, 0.45f) : base);
            break;
        }
        case 3: {  // tiny flowers
            const float fx = std::fmod(lx + (static_cast<int>(ly / 20.f) % 2) * 10.f, 20.f) - 10.f, fy = std::fmod(ly, 20.f) - 10.f;
            const float r = std::hypot(fx, fy), a = std::atan2(fy, fx);
            colour = r < 2.f ? Hex(0xF8D040) : (r < 4.5f + 1.5f * std::cos(a * 5.f) ? p.print : base);
            break;
        }
        case 4:  // zigzag
            colour = std::fmod(ly + std::fabs(std::fmod(lx, 16.f) - 8.f) + 100.f, 16.f) < 6.f ? p.print : base;
            break;
        default:  // plaid of two thread colours
            // The two thread tests add up to 0, 1 or 2, so the print is mixed in at 0, 50% or
            // 100%.
            colour = Mix(base, p.print, 0.5f * ((std::fmod(lx, 24.f) < 4.f) + (std::fmod(ly, 24.f) < 4.f)));
            break;
        }
        // Woven texture and puffy padding between the seams.
        const float weave = 0.5f + 0.25f * (std::sin(x * 2.1f) + std::sin(y * 2.1f));
        // puff is 0 at the seams and 1 at the patch centre, and sqrt widens the raised area.
        const float puff = std::sin(lx / P * 3.14159f) * std::sin(ly / P * 3.14159f);
        colour = colour * (0.72f + 0.3f * std::sqrt(puff) + 0.05f * weave + 0.05f * n.Fbm(x * 0.05f, y * 0.05f, 2));
        // Running stitches a little inside each seam.
        const float seam = std::min(std::min(lx, P - lx), std::min(ly, P - ly));
        // Stitches sit 6 px inside each seam, in dashes 6 px on and 4 px off along lx+ly.
        if (std::fabs(seam - 6.f) < 0.9f && std::fmod(lx + ly, 10.f) < 6.f)
            colour = Hex(0xF8F0E0);
        // The last 1.2 px at each seam are darkened to 45%.
        if (seam < 1.2f)
            colour = colour * 0.45f;
        return colour;
    });
    FinishPicture(c, 0.02f, 0.25f, rng.NextU64());
}

} // namespace

// The category lists the five pictures defined above alongside Gzhel, Khokhloma and CrossStitch,
// each with its id, title, size and two further settings.
PuzzleCategory MakeOrnaments()
{
    return {"Орнаменты",
            {
                MakePicture("ornament_mandala", "Мандала", 800, 600, 6, false, MandalaWide),
                MakePicture("ornament_quilt", "Лоскутное одеяло", 800, 600, 6, true, Patchwork),
                MakePicture("ornament_gzhel", "Гжель", 480, 640, 7, false, Gzhel),
                MakePicture("ornament_khokhloma", "Хохлома", 800, 600, 7, false, Khokhloma),
                MakePicture("ornament_kaleidoscope", "Калейдоскоп", 800, 600, 8, false, KaleidoscopeWide),
                MakePicture("ornament_mandala_tall", "Изумрудная мандала", 480, 640, 8, false, MandalaTall),
                MakePicture("ornament_stitch", "Вышивка", 800, 600, 9, true, CrossStitch),
                MakePicture("ornament_kaleidoscope_tall", "Витражный калейдоскоп", 480, 640, 9, false, KaleidoscopeTall),
            }};
}

} // namespace assetgen
