/*
 * Paints three folk-style pictures on a Canvas. Each lays a per-pixel background with Shade, then
 * most draw with cairo through Cr(), and all end with FinishPicture. Every random choice comes
 * from the Rng passed in, drawn in a fixed order, so adding, removing or reordering any draw
 * changes every later choice and so the whole picture. Stroke and Curl are shared brushes. Berry,
 * Leaf and GzhelRose build the ornaments, and the cross-stitch picture is computed per pixel by
 * StitchDesign.
 */
#include "FolkArt.h"

#include "../Noise.h"
#include "Finish.h"
#include "MosaicKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// One brush stroke: a round head at (x0, y0) thinning to a tail at (x1, y1),
// bowed sideways by `bend`; the paint fades from `head` to `tail`.
void Stroke(cairo_t* cr, double x0, double y0, double x1, double y1, double width, double bend, Rgb head, Rgb tail)
{
    // len has a floor so a zero-length stroke does not divide by zero. (nx, ny) is the unit
    // normal. For example, from (0,0) to (100,0) with bend 0.25, the midpoint is bowed to (50,
    // 25).
    const double dx = x1 - x0, dy = y1 - y0, len = std::max(1e-6, std::hypot(dx, dy));
    const double nx = -dy / len, ny = dx / len;
    const double mx = (x0 + x1) / 2 + nx * bend * len, my = (y0 + y1) / 2 + ny * bend * len;
    // The outline starts at the tail, swings out to one side of the head, rounds behind it along
    // the reversed direction, and returns along the other side to the tail.
    cairo_move_to(cr, x1, y1);
    cairo_curve_to(cr, mx + nx * width * 0.3, my + ny * width * 0.3, x0 + nx * width, y0 + ny * width,
                   x0 + nx * width * 0.2 - dx / len * width, y0 + ny * width * 0.2 - dy / len * width);
    cairo_curve_to(cr, x0 - nx * width * 0.6 - dx / len * width * 0.8, y0 - ny * width * 0.6 - dy / len * width * 0.8,
                   x0 - nx * width, y0 - ny * width, mx - nx * width * 0.3, my - ny * width * 0.3);
    cairo_curve_to(cr, mx - nx * width * 0.2, my - ny * width * 0.2, x1, y1, x1, y1);
    cairo_close_path(cr);
    SetLinear(cr, x0, y0, x1, y1, {{0, head}, {1, tail}});
    cairo_fill(cr);
}

// Draws a spiral of 41 points whose radius shrinks to 15% over `turns` turns, with dir setting the
// rotation direction. For 1.4 turns, each step turns 12.6°. new_path stops it joining an earlier
// point, and the caller sets the colour and line width first.
void Curl(cairo_t* cr, double x, double y, double r, double turns, double start, int dir)
{
    cairo_new_path(cr);
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double a = start + dir * t * turns * 2 * kPi;
        const double rr = r * (1.0 - 0.85 * t);
        cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
    }
    cairo_stroke(cr);
}

// ---------------------------------------------------------------- Khokhloma

const Rgb kGoldLight = Hex(0xFFE48A), kGold = Hex(0xE8B030), kGoldDark = Hex(0x9A6414);
const Rgb kCinnabar = Hex(0xC81E16), kCinnabarDark = Hex(0x7A0A0A);

void Berry(cairo_t* cr, double x, double y, double r)
{
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.45, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0.5, kCinnabar.r, kCinnabar.g, kCinnabar.b);
    cairo_pattern_add_color_stop_rgb(g, 1, kCinnabarDark.r, kCinnabarDark.g, kCinnabarDark.b);
    cairo_set_source(cr, g);
    // fill_preserve keeps the circle so the same path takes the dark outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColour(cr, Hex(0x1A0A06), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    SetColour(cr, Hex(0xFFF0E0), 0.9);
    cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.18, 0, 2 * kPi);
    cairo_fill(cr);
}

// The leaf is two curves mirrored about its axis, with a half-width set by a normal 0.3 of the
// length. Red leaves shade along the axis and gold leaves across it.
void Leaf(cairo_t* cr, double x, double y, double angle, double len, bool red)
{
    const double tx = x + std::cos(angle) * len, ty = y + std::sin(angle) * len;
    const double nx = -std::sin(angle) * len * 0.3, ny = std::cos(angle) * len * 0.3;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + (tx - x) * 0.3 + nx, y + (ty - y) * 0.3 + ny, x + (tx - x) * 0.8 + nx * 0.6, y + (ty - y) * 0.8 + ny * 0.6, tx, ty);
    cairo_curve_to(cr, x + (tx - x) * 0.8 - nx * 0.6, y + (ty - y) * 0.8 - ny * 0.6, x + (tx - x) * 0.3 - nx, y + (ty - y) * 0.3 - ny, x, y);
    cairo_close_path(cr);
    if (red)
        SetLinear(cr, x, y, tx, ty, {{0, kCinnabarDark}, {1, kCinnabar}});
    else
        SetLinear(cr, x + nx, y + ny, x - nx, y - ny, {{0, kGoldLight}, {1, kGoldDark}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x1A0A06), 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Veins in the contrasting colour.
    SetColour(cr, red ? kGold : kCinnabarDark, 0.9);
    cairo_set_line_width(cr, std::max(1.0, len * 0.03));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + (tx - x) * 0.85, y + (ty - y) * 0.85);
    cairo_stroke(cr);
    // Three pairs of side veins start at the quarter points. All the vein segments build one path
    // that is stroked once below.
    for (int k = 1; k <= 3; ++k) {
        const double t = k / 4.0;
        const double px = x + (tx - x) * t, py = y + (ty - y) * t;
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + (tx - x) * 0.15 + s * nx * 0.5, py + (ty - y) * 0.15 + s * ny * 0.5);
        }
    }
    cairo_stroke(cr);
}

} // namespace

// Layer order matters: the lacquer background, the top and bottom bands, the grass, then the stems
// with their ornaments and crowning flowers, each drawn over the layers before it.
void Khokhloma(Canvas& c, Rng& rng)
{
    const double W = c.Width(), H = c.Height();
    const Noise n(rng.NextU64());
    // Deep black lacquer with a warm sheen.
    c.Shade([&](float x, float y) {
        // A soft ridge of brightness along the line where 2(x/W - 0.3) + (y/H - 0.3) = 0.
        const float sheen = std::exp(-std::pow((x / W - 0.3f) * 2.f + (y / H - 0.3f), 2.f) * 3.f);
        const float grain = 0.5f + 0.5f * n.Fbm(x * 0.006f, y * 0.006f, 5);
        return Mix(Hex(0x0C0504), Hex(0x3A160A), grain) + Hex(0x6A3414) * (sheen * 0.5f);
    });
    cairo_t* cr = c.Cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Red bands with a golden wave top and bottom.
    for (int side = 0; side < 2; ++side) {
        // Bands are 46 px tall. The wave is centred 23 px in, with amplitude 9 and period 2π/0.08
        // ≈ 78.5 px.
        const double y0 = side ? H - 46 : 0;
        SetLinear(cr, 0, y0, 0, y0 + 46, {{0, kCinnabar}, {1, kCinnabarDark}});
        cairo_rectangle(cr, 0, y0, W, 46);
        cairo_fill(cr);
        SetColour(cr, kGold);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, 0, y0 + 23);
        for (double x = 0; x <= W; x += 4)
            cairo_line_to(cr, x, y0 + 23 + std::sin(x * 0.08) * 9);
        cairo_stroke(cr);
        // Dots are spaced half a wave period apart, so they fall near alternate crests. Each sits
        // 11 px on the side away from the wave's swing.
        for (double x = 20; x < W; x += 39.27) {
            SetColour(cr, kGoldLight);
            cairo_arc(cr, x, y0 + 23 + (std::sin(x * 0.08) > 0 ? -11 : 11), 3.5, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
    // Golden grass ("travka"): fine hooked strokes filling the ground.
    for (int i = 0; i < 1100; ++i) {
        // y keeps at least 50 px from the top and bottom so the grass lies between the bands.
        // Strokes up to 22 px long can still reach into them.
        const double x = rng.Range(0, W), y = rng.Range(50, H - 50), len = rng.Range(8, 22);
        const double a = rng.Range(0, 2 * kPi);
        SetColour(cr, Mix(kGoldDark, kGold, rng.RangeF(0, 1)), 0.85);
        cairo_set_line_width(cr, rng.Range(1.0, 2.2));
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + std::cos(a) * len * 0.5, y + std::sin(a) * len * 0.5, x + std::cos(a + 0.8) * len,
                       y + std::sin(a + 0.8) * len, x + std::cos(a + 1.6) * len * 0.8, y + std::sin(a + 1.6) * len * 0.8);
        cairo_stroke(cr);
    }
    // Main stems: long S-curves with leaves, curls and berry clusters.
    for (int s = 0; s < 5; ++s) {
        // Five stems at 8, 29, 50, 71 and 92% of the width, ±20 px. The bow direction alternates
        // from stem to stem, and each stem climbs from H-50 to y 60.
        const double x0 = W * (0.08 + 0.21 * s) + rng.Range(-20, 20);
        const double amp = rng.Range(50, 90) * (s % 2 ? 1 : -1);
        std::vector<std::pair<double, double>> pts;
        for (int i = 0; i <= 60; ++i) {
            const double t = i / 60.0;
            pts.push_back({x0 + std::sin(t * kPi * 1.6 + s) * amp, H - 50 - t * (H - 110)});
        }
        // Each stem is stroked twice, a wide dark line and then a narrower gold one, which gives
        // it a dark edge. A line_to with no current point starts the path, and each stroke clears
        // it.
        SetColour(cr, kGoldDark);
        cairo_set_line_width(cr, 8);
        for (auto& p : pts)
            cairo_line_to(cr, p.first, p.second);
        cairo_stroke(cr);
        SetColour(cr, kGold);
        cairo_set_line_width(cr, 4.5);
        for (auto& p : pts)
            cairo_line_to(cr, p.first, p.second);
        cairo_stroke(cr);
        // Ornaments go on every third point, 3 to 57. They alternate sides and point upward,
        // tilted 0.7–1.3 rad toward their side. The switch cycles leaf, curl, leaf, berries,
        // offset by the stem index so neighbouring stems differ.
        for (int i = 3; i < 60; i += 3) {
            const auto [px, py] = pts[size_t(i)];
            const int side = (i / 3) % 2 ? 1 : -1;
            const double a = -kPi / 2 + side * rng.Range(0.7, 1.3);
            switch ((i / 3 + s) % 4) {
            case 0:
            case 2:
                Leaf(cr, px, py, a, rng.Range(48, 78), rng.Chance(0.4));
                break;
            case 1: {
                SetColour(cr, kGold);
                cairo_set_line_width(cr, 2.5);
                Curl(cr, px + side * 34, py - 10, 28, 1.4, side > 0 ? kPi : 0, side);
                break;
            }
            default: {
                const double bx = px + std::cos(a) * 34, by = py + std::sin(a) * 34;
                SetColour(cr, kGold);
                cairo_set_line_width(cr, 2);
                cairo_move_to(cr, px, py);
                cairo_line_to(cr, bx, by);
                cairo_stroke(cr);
                const int count = rng.Int(4, 7);
                // A ring of berries 12 px around the branch tip, with one more on top at its
                // centre.
                for (int k = 0; k < count; ++k) {
                    const double ba = 2 * kPi * k / count;
                    Berry(cr, bx + std::cos(ba) * 12, by + std::sin(ba) * 12, rng.Range(8, 11));
                }
                Berry(cr, bx, by, 10);
            }
            }
        }
        // A big flower crowns each stem.
        const auto [fx, fy] = pts.back();
        // Nine leaves fan across the upper half-circle. For example, k = 0 points π/18 above the
        // left horizontal and k = 8 points π/18 above the right one. Red and gold alternate.
        for (int k = 0; k < 9; ++k) {
            const double a = kPi + kPi * (k + 0.5) / 9;
            Leaf(cr, fx, fy, a, 70, k % 2 == 0);
        }
        Berry(cr, fx, fy, 14);
    }
    FinishPicture(c, 0.015f, 0.3f, rng.NextU64());
}

// -------------------------------------------------------------------- Gzhel

namespace {

const Rgb kCobalt = Hex(0x12308A), kCobaltMid = Hex(0x2A5AC0), kWash = Hex(0xC8D8F4);

// Seven outer strokes run from radius r in toward 0.35 r, each turned 1.2 rad, dark at the rim and
// fading to the wash. Five inner strokes run from 0.55 r to 0.12 r with white tails, and a solid
// disc sits in the centre. The starting angle is random.
void GzhelRose(cairo_t* cr, double x, double y, double r, Rng& rng)
{
    // Outer petals: strokes curving round the centre, dark heads outside.
    const int petals = 7;
    const double turn = rng.Range(0, 2 * kPi);
    for (int k = 0; k < petals; ++k) {
        const double a = turn + 2 * kPi * k / petals;
        Stroke(cr, x + std::cos(a) * r, y + std::sin(a) * r, x + std::cos(a + 1.2) * r * 0.35, y + std::sin(a + 1.2) * r * 0.35,
               r * 0.28, 0.25, kCobalt, kWash);
    }
    for (int k = 0; k < 5; ++k) {
        const double a = turn + 0.4 + 2 * kPi * k / 5;
        Stroke(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, x + std::cos(a + 1.4) * r * 0.12,
               y + std::sin(a + 1.4) * r * 0.12, r * 0.18, 0.3, kCobaltMid, Hex(0xFFFFFF));
    }
    cairo_arc(cr, x, y, r * 0.16, 0, 2 * kPi);
    SetColour(cr, kCobalt);
    cairo_fill(cr);
}

} // namespace

void Gzhel(Canvas& c, Rng& rng)
{
    const double W = c.Width(), H = c.Height();
    const Noise n(rng.NextU64());
    // Brightness falls off around (0.4 W, 0.35 H), and the glaze noise changes it by at most a few
    // percent.
    c.Shade([&](float x, float y) {
        const float shade = std::exp(-std::pow(std::hypot(x / W - 0.4f, y / H - 0.35f), 2.f) * 2.5f);
        const float glaze = n.Fbm(x * 0.008f, y * 0.008f, 4);
        return Mix(Hex(0xD8E2F0), Hex(0xFCFDFF), shade) * (0.97f + 0.03f * glaze);
    });
    cairo_t* cr = c.Cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Frame: a cobalt band with a net of thin lines and dots.
    const double band = 34;
    // The same band is drawn along each edge by moving the origin to that edge's corner and
    // rotating, so that x runs along the edge and y points into the picture. save and restore undo
    // the transform each time.
    for (int side = 0; side < 4; ++side) {
        cairo_save(cr);
        if (side == 1) { cairo_translate(cr, W, 0); cairo_rotate(cr, kPi / 2); }
        if (side == 2) { cairo_translate(cr, W, H); cairo_rotate(cr, kPi); }
        if (side == 3) { cairo_translate(cr, 0, H); cairo_rotate(cr, -kPi / 2); }
        const double len = side % 2 ? H : W;
        SetColour(cr, kCobalt);
        cairo_rectangle(cr, 0, 0, len, 6);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, band - 4, len, 4);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.5);
        // Crossed diagonals fill the space between the outer 6 px line and the inner line.
        // Starting one band width before 0 and running one past len keeps the net unbroken at the
        // ends.
        for (double x = -band; x < len + band; x += 14) {
            cairo_move_to(cr, x, 6);
            cairo_line_to(cr, x + band - 10, band - 4);
            cairo_move_to(cr, x + band - 10, 6);
            cairo_line_to(cr, x, band - 4);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // A pale wash of fine net behind the flowers.
    SetColour(cr, kCobaltMid, 0.18);
    cairo_set_line_width(cr, 1.2);
    // Two families of 45° lines, 24 px apart, start on the band's inner edge. Running d from -H to
    // W+H makes them cover the whole width.
    for (double d = -H; d < W + H; d += 24) {
        cairo_move_to(cr, d, band);
        cairo_line_to(cr, d + H, band + H);
        cairo_move_to(cr, d, band);
        cairo_line_to(cr, d - H, band + H);
    }
    cairo_stroke(cr);
    // Roses on a loose lattice, tendrils and leaves between them.
    std::vector<std::pair<double, double>> roses;
    // Rows are 150 px apart from y 95, with every second row shifted 75 px: int(95/150) is 0 and
    // int(245/150) is 1. Each rose is then jittered by ±18 px.
    for (double y = 95; y < H - 40; y += 150)
        for (double x = 90 + (static_cast<int>(y / 150) % 2) * 75; x < W - 40; x += 150)
            roses.push_back({x + rng.Range(-18, 18), y + rng.Range(-18, 18)});
    // Tendrils come before the roses, which are drawn in a second loop so they cover the tendrils'
    // roots. Each of the nine spokes gets a curve, a curl at its tip, two leaf strokes at 55% of
    // its length and three dots near the tip.
    for (const auto& [x, y] : roses) {
        for (int k = 0; k < 9; ++k) {
            const double a = 2 * kPi * k / 9 + rng.Range(-0.3, 0.3), len = rng.Range(55, 90);
            const double ex = x + std::cos(a) * len, ey = y + std::sin(a) * len;
            SetColour(cr, kCobaltMid);
            cairo_set_line_width(cr, 2.2);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + std::cos(a + 0.5) * len * 0.5, y + std::sin(a + 0.5) * len * 0.5, ex, ey, ex, ey);
            cairo_stroke(cr);
            Curl(cr, ex, ey, 11, 1.2, a, k % 2 ? 1 : -1);
            for (int s = -1; s <= 1; s += 2)
                Stroke(cr, x + std::cos(a) * len * 0.55, y + std::sin(a) * len * 0.55,
                       x + std::cos(a + s * 0.5) * len * 0.9, y + std::sin(a + s * 0.5) * len * 0.9, 11, 0.15 * s, kCobalt, kWash);
            SetColour(cr, kCobalt);
            for (int d = 0; d < 3; ++d) {
                cairo_arc(cr, ex + rng.Range(-14, 14), ey + rng.Range(-14, 14), rng.Range(2.5, 4.5), 0, 2 * kPi);
                cairo_fill(cr);
            }
        }
    }
    for (const auto& [x, y] : roses)
        GzhelRose(cr, x, y, rng.Range(52, 66), rng);
    // Small buds fill what is left.
    for (int i = 0; i < 160; ++i) {
        const double x = rng.Range(band, W - band), y = rng.Range(band, H - band), a = rng.Range(0, 2 * kPi);
        Stroke(cr, x, y, x + std::cos(a) * 22, y + std::sin(a) * 22, 7, 0.2, kCobaltMid, kWash);
    }
    FinishPicture(c, 0.012f, 0.2f, rng.NextU64());
}

// ------------------------------------------------------------- Cross stitch

namespace {

// Colour index of a stitch cell: 0 bare linen, 1 red, 2 black, 3 gold, 4 green.
int StitchDesign(int i, int j, int cols, int rows)
{
    const int edge = std::min(std::min(i, cols - 1 - i), std::min(j, rows - 1 - j));
    if (edge < 2)
        return 0;
    if (edge == 2)
        return 2;
    if (edge < 9) {
        // Border: a running zigzag with diamonds in its bays.
        const int along = (i < 9 || i > cols - 10) ? j : i;
        const int depth = edge - 3;
        // zig is a triangle wave of period 10 that ranges from 0 to 5. Red goes where depth equals
        // zig or zig+1, a zigzag two cells thick. For example, at along 25, zig is 0, so depths 0
        // and 1 are red and depths 3–5 are gold.
        const int zig = std::abs((along % 10) - 5);
        if (depth == zig || depth == zig + 1)
            return 1;
        if (depth > zig + 2 && std::abs((along % 10) - 5) + std::abs(depth - 4) < 2)
            return 3;
        return 0;
    }
    if (edge == 9)
        return 2;
    // Field: eight-pointed rosettes on a diamond lattice, small crosses between.
    const int period = 22;
    // Field coordinates start at the first cell inside the inner black ring. The nearest rosette
    // centre comes from rounding to a multiple of 22, and every second column of centres is moved
    // down 11 cells.
    const int fi = i - 10, fj = j - 10;
    const int ci = ((fi + period / 2) / period) * period, cj = ((fj + period / 2) / period) * period;
    const int shift = ((ci / period) % 2) * (period / 2);
    int dx = fi - ci, dy = fj - cj - shift;
    // Brings dy back into -11..11 after the shift.
    if (dy < -period / 2)
        dy += period;
    if (dy > period / 2)
        dy -= period;
    const int ax = std::abs(dx), ay = std::abs(dy);
    // kind, from 0 to 2, varies the rosette colours with their lattice position.
    const int kind = ((ci / period) + (cj / period)) % 3;
    // A rosette is a diamond of radius 9 cut by a square of half-width 6. Its outline is black and
    // its centre gold for kind 0, otherwise black. The axes and diagonals are red, or green for
    // kind 2. The outer ring is red, and the inner fill is gold for kind 1, otherwise bare.
    if (ax + ay <= 9 && std::max(ax, ay) <= 6) {
        if (ax + ay >= 8 || std::max(ax, ay) == 6)
            return 2;
        if (ax + ay <= 2)
            return kind == 0 ? 3 : 2;
        if (ax == ay || ax == 0 || ay == 0)
            return kind == 2 ? 4 : 1;
        return ax + ay >= 6 ? 1 : (kind == 1 ? 3 : 0);
    }
    if ((ax == 11 && ay <= 1) || (ay == 11 && ax <= 1))
        return 4;
    // A chain of small diamonds links the rosettes.
    const int u = ((fi + fj) % 11 + 11) % 11, v = ((fi - fj) % 11 + 11) % 11;
    if (u == 0 || v == 0)
        return (fi / 11 + fj / 11) % 2 ? 1 : 4;
    if ((u == 5 && v == 5))
        return 3;
    return 0;
}

} // namespace

void CrossStitch(Canvas& c, Rng& rng)
{
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    const float cell = 8.f;
    const int cols = static_cast<int>(W / cell), rows = static_cast<int>(H / cell);
    // Centres the 8 px grid. For example, W 1004 gives 125 columns and a 2 px margin on each side.
    const float offX = (W - cols * cell) / 2, offY = (H - rows * cell) / 2;
    const Noise n(rng.NextU64());
    const Rgb threads[5] = {Hex(0x000000), Hex(0xC41E24), Hex(0x1E1A1C), Hex(0xD8A028), Hex(0x2A7A3A)};
    c.Shade([&](float x, float y) {
        // Linen: over-under threads, slightly uneven.
        const float wx = 0.5f + 0.5f * std::sin(x * 3.14159f / 2.f), wy = 0.5f + 0.5f * std::sin(y * 3.14159f / 2.f);
        const float slub = n.Fbm(x * 0.02f, y * 0.3f, 2) * 0.5f + n.Fbm(x * 0.3f, y * 0.02f, 2) * 0.5f;
        Rgb linen = Hex(0xE8DCC4) * (0.86f + 0.08f * (wx + wy) * 0.5f + 0.08f * slub);
        const int i = static_cast<int>((x - offX) / cell), j = static_cast<int>((y - offY) / cell);
        // Pixels in the margin outside the grid show plain linen.
        if (i < 0 || j < 0 || i >= cols || j >= rows)
            return linen;
        const int k = StitchDesign(i, j, cols, rows);
        if (k == 0)
            return linen;
        const float lx = (x - offX) - i * cell, ly = (y - offY) - j * cell;
        // Two crossing threads; the upper one, "/", is drawn over "\".
        const float d1 = std::fabs(lx - ly) * 0.7071f, d2 = std::fabs(lx + ly - cell) * 0.7071f;
        const float width = 1.9f;
        Rgb colour = linen;
        // Each cell's brightness varies slightly with a hash of its column and row. threads[0] is
        // never read, because k == 0 returned above.
        const Rgb base = threads[k] * (0.92f + 0.16f * mosaic::Hash01(uint64_t(i * 7919 + j)));
        for (int t = 0; t < 2; ++t) {
            const float d = t == 0 ? d1 : d2;
            if (d < width) {
                // round follows a cylinder's profile, 1 at the thread's centre and 0 at its edge.
                // twist adds stripes along the thread, and the white term is a small highlight
                // where both are high.
                const float round = std::sqrt(1.f - (d / width) * (d / width));
                const float twist = 0.5f + 0.5f * std::sin((t == 0 ? lx + ly : lx - ly) * 2.6f);
                colour = base * (0.45f + 0.55f * round + 0.15f * twist) + Hex(0xFFFFFF) * (0.08f * round * twist);
            }
        }
        return colour;
    });
    FinishPicture(c, 0.015f, 0.25f, rng.NextU64());
}

} // namespace assetgen
