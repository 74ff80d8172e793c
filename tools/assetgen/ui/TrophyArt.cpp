/*
 * Draws one trophy picture per kind in a 100 x 140 design box that Trophy centres and scales to
 * the requested size. Trophy paints an optional yellow halo, then one object helper, then the
 * plinth with its stars last, so each later layer covers the earlier ones. Each helper takes its
 * three shades from a Metal picked by Tier, and most hand their outline to FillMetal for shadow,
 * sweep, bevel and edge. Crown ignores the level and is always gold.
 */
#include "TrophyArt.h"

#include "Canvas.h"
#include "Layer.h"
#include "Paint.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace assetgen::ui::trophy {

namespace {

using namespace palette;

// Three shades of one material: light for the glint, mid for the body, dark for shadows,
// engravings and outlines.
struct Metal {
    Rgb light, mid, dark;
};

// Bronze, silver, gold, ruby, sapphire, emerald: one step per level.
Metal Tier(int level)
{
    static const Metal tiers[] = {
        {Hex(0xF6C890), Hex(0xC47A3A), Hex(0x6E3A12)}, {Hex(0xFFFFFF), Hex(0xBFC7D2), Hex(0x5E6776)},
        {Hex(0xFFF4B8), Hex(0xEDB531), Hex(0x94620C)}, {Hex(0xFFC2CB), Hex(0xD8344F), Hex(0x6E0C20)},
        {Hex(0xCDE6FF), Hex(0x3F7FD9), Hex(0x14336E)}, {Hex(0xCCFFE8), Hex(0x2FB57F), Hex(0x0B5236)},
    };
    // Out-of-range levels stick to the ends: level 0 gives bronze (tiers[0]) and level 9 gives
    // emerald (tiers[5]).
    return tiers[std::clamp(level, 1, 6) - 1];
}

// Shiny metal: a diagonal sweep of light over the shape, a bevel and a gloss.
void FillMetal(cairo_t* cr, const PathFn& path, const Metal& m, double x0, double y0, double x1, double y1)
{
    DropShadow(cr, path, 2, 0.4, 1, 2);
    // Starts a fresh path, so nothing left over from the shadow step joins the fill.
    cairo_new_path(cr);
    path(cr);
    // Callers pass the shape's bounding-box corners, so the sweep runs from light at the top left
    // to dark at the bottom right, with a lighter glint band at 0.55.
    SetLinear(cr, x0, y0, x1, y1,
              {{0, m.light}, {0.35, m.mid}, {0.55, Lighten(m.mid, 0.25f)}, {0.8, m.mid}, {1, m.dark}});
    cairo_fill(cr);
    Bevel(cr, path, 2, 0.55, 0.35);
    Outline(cr, path, 1.2, m.dark, 0.55);
}

void Plinth(cairo_t* cr, int level)
{
    // Two stacked steps centred on x 50: a narrower top step at y 108 and a wider base from y 118
    // to 136.
    auto base = [](cairo_t* c) {
        RoundedRect(c, 18, 108, 64, 12, 3);
        RoundedRect(c, 10, 118, 80, 18, 4);
    };
    DropShadow(cr, base, 3, 0.5, 1, 3);
    FillVertical(cr, base, 108, 136, Hex(0x7A4A2A), Hex(0x3E2414));
    Bevel(cr, base, 2, 0.35, 0.3);
    // Stars for the level, spread evenly over the front.
    const int n = std::max(1, level);
    // Grows by 13 per star, capped at 68. For example, 3 stars give 39, and 6 stars give 68
    // instead of 78.
    const double span = std::min(68.0, n * 13.0);
    for (int i = 0; i < n; ++i) {
        // Spreads the stars from 50 - span/2 to 50 + span/2. With n = 3 and span 39 they land at
        // 30.5, 50 and 69.5. The n == 1 case centres the star at 50 and avoids dividing by zero.
        const double x = 50 - span / 2 + (n == 1 ? span / 2 : span * i / (n - 1.0));
        FillVertical(cr, [&](cairo_t* c) { Star(c, x, 127, 5.6, 2.5, 5); }, 121, 133, Hex(0xFFF3B0), Hex(0xE0A21E));
    }
}

void Cup(cairo_t* cr, const Metal& m)
{
    // Three closed subpaths filled as one shape: the bowl (y 10–68), the stem (64–90) and the foot
    // (88–108). They overlap, so no gaps show.
    auto cup = [](cairo_t* c) {
        cairo_move_to(c, 22, 10);
        cairo_line_to(c, 78, 10);
        cairo_curve_to(c, 78, 50, 66, 66, 50, 68);
        cairo_curve_to(c, 34, 66, 22, 50, 22, 10);
        cairo_close_path(c);
        RoundedRect(c, 44, 64, 12, 26, 3);
        RoundedRect(c, 30, 88, 40, 20, 5);
    };
    // Handles behind the bowl.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // Half circles of radius 13, 30 either side of the middle. The left one sweeps π/2 to 3π/2
        // and the right one −π/2 to π/2, so both bulge outwards. They are stroked before the bowl,
        // which then covers their inner ends.
        cairo_arc(cr, 50 + side * 30, 28, 13, side < 0 ? M_PI / 2 : -M_PI / 2, side < 0 ? 3 * M_PI / 2 : M_PI / 2);
        cairo_set_line_width(cr, 6);
        SetColour(cr, m.mid);
        cairo_stroke(cr);
    }
    FillMetal(cr, cup, m, 22, 10, 78, 108);
    // A puzzle piece engraved on the bowl.
    cairo_new_path(cr);
    // Top-left corner at 41, 26 with size 18, so the piece sits on the bowl's centre line.
    PuzzlePiece(cr, 41, 26, 18);
    SetColour(cr, m.dark, 0.45);
    cairo_fill(cr);
}

void Medal(cairo_t* cr, const Metal& m)
{
    for (int side = -1; side <= 1; side += 2) {
        auto tail = [&](cairo_t* c) {
            // The left tail (side −1) runs from x 24–42 at the top to x 40–58 at y 56, crossing
            // the middle. The two tails form an X behind the medal.
            cairo_move_to(c, 50 + side * 26, 2);
            cairo_line_to(c, 50 + side * 8, 2);
            cairo_line_to(c, 50 - side * 8, 56);
            cairo_line_to(c, 50 + side * 10, 56);
            cairo_close_path(c);
        };
        FillVertical(cr, tail, 2, 56, side < 0 ? kBlue : kRed, Darken(side < 0 ? kBlue : kRed, 0.35f));
    }
    auto medal = [](cairo_t* c) { Circle(c, 50, 72, 32); };
    // The circle of radius 32 at (50, 72) spans roughly 18–82 by 40–104, the box given to the
    // sweep.
    FillMetal(cr, medal, m, 20, 40, 82, 104);
    // An inner ring 8 inside the rim, stroked in half-opacity dark as an engraving.
    Circle(cr, 50, 72, 24);
    cairo_set_line_width(cr, 2);
    SetColour(cr, m.dark, 0.5);
    cairo_stroke(cr);
    FillVertical(cr, [](cairo_t* c) { Star(c, 50, 72, 17, 7.5, 5); }, 55, 90, m.light, m.dark);
}

void Shield(cairo_t* cr, const Metal& m)
{
    auto shield = [](cairo_t* c) {
        cairo_move_to(c, 16, 14);
        cairo_curve_to(c, 34, 16, 44, 10, 50, 4);
        cairo_curve_to(c, 56, 10, 66, 16, 84, 14);
        cairo_curve_to(c, 86, 60, 74, 88, 50, 104);
        cairo_curve_to(c, 26, 88, 14, 60, 16, 14);
        cairo_close_path(c);
    };
    FillMetal(cr, shield, m, 16, 4, 84, 104);
    // A tower of pieces: the big puzzle that took patience.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Zigzag stack rising upwards: x 40 at y 70, x 32 at y 50, x 48 at y 30.
        PuzzlePiece(cr, 40 - (i == 1 ? 8 : 0) + (i == 2 ? 8 : 0), 70 - i * 20, 18);
        SetColour(cr, m.dark, 0.5);
        cairo_fill(cr);
    }
}

void Hourglass(cairo_t* cr, const Metal& m)
{
    // Top and bottom caps plus two side posts. Filled last, so the metal lies over the glass and
    // sand edges.
    auto frame = [](cairo_t* c) {
        RoundedRect(c, 18, 6, 64, 10, 4);
        RoundedRect(c, 18, 94, 64, 10, 4);
        RoundedRect(c, 22, 12, 7, 86, 3);
        RoundedRect(c, 71, 12, 7, 86, 3);
    };
    // Two bulbs narrowing to a neck from x 46 to 54 at y 55.
    auto glass = [](cairo_t* c) {
        cairo_move_to(c, 32, 16);
        cairo_line_to(c, 68, 16);
        cairo_curve_to(c, 68, 40, 54, 48, 54, 55);
        cairo_curve_to(c, 54, 62, 68, 70, 68, 94);
        cairo_line_to(c, 32, 94);
        cairo_curve_to(c, 32, 70, 46, 62, 46, 55);
        cairo_curve_to(c, 46, 48, 32, 40, 32, 16);
        cairo_close_path(c);
    };
    FillVertical(cr, glass, 16, 94, Hex(0xEAF6FF), Hex(0xBFDDF0), 0.9);
    // Sand: a heap below, a little left above and a thin stream.
    cairo_move_to(cr, 36, 94);
    cairo_curve_to(cr, 40, 80, 60, 80, 64, 94);
    cairo_close_path(cr);
    cairo_move_to(cr, 40, 30);
    cairo_line_to(cr, 60, 30);
    cairo_curve_to(cr, 58, 40, 52, 46, 50, 50);
    cairo_curve_to(cr, 48, 46, 42, 40, 40, 30);
    cairo_close_path(cr);
    cairo_rectangle(cr, 49.3, 50, 1.4, 34);
    SetColour(cr, Hex(0xF0C36A));
    cairo_fill(cr);
    // Outlined after the sand, so the glass edge shows over it.
    Outline(cr, glass, 1.5, Hex(0x7FA7C2), 0.8);
    FillMetal(cr, frame, m, 18, 6, 82, 104);
}

void Frames(cairo_t* cr, const Metal& m)
{
    // Three framed pictures fanned out: many different pictures.
    const Rgb skies[] = {Hex(0x8FD0F5), Hex(0xF7B267), Hex(0xB79BE8)};
    // Each picture is rotated about (50, 96) by −0.38, 0 and 0.38 radians. Save and restore keep
    // the rotations from adding up.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 50, 96);
        cairo_rotate(cr, (i - 1) * 0.38);
        auto frame = [](cairo_t* c) { RoundedRect(c, -22, -84, 44, 56, 4); };
        FillMetal(cr, frame, m, -22, -84, 22, -28);
        cairo_rectangle(cr, -16, -78, 32, 44);
        SetLinear(cr, 0, -78, 0, -34, {{0, skies[i]}, {1, Lighten(skies[i], 0.5f)}});
        cairo_fill(cr);
        cairo_move_to(cr, -16, -34);
        cairo_line_to(cr, -4, -54);
        cairo_line_to(cr, 6, -44);
        cairo_line_to(cr, 16, -52);
        cairo_line_to(cr, 16, -34);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x5FA648));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Owl(cairo_t* cr, const Metal& m)
{
    // A wise owl on a closed book.
    auto book = [](cairo_t* c) { RoundedRect(c, 16, 84, 68, 20, 3); };
    FillVertical(cr, book, 84, 104, Hex(0x9B3B32), Hex(0x5A1C16));
    cairo_rectangle(cr, 20, 88, 60, 8);
    SetColour(cr, Hex(0xF6EBD2));
    cairo_fill(cr);
    auto body = [](cairo_t* c) {
        cairo_move_to(c, 26, 30);
        cairo_line_to(c, 24, 8);
        cairo_line_to(c, 38, 20);
        cairo_curve_to(c, 46, 17, 54, 17, 62, 20);
        cairo_line_to(c, 76, 8);
        cairo_line_to(c, 74, 30);
        cairo_curve_to(c, 84, 50, 80, 84, 50, 86);
        cairo_curve_to(c, 20, 84, 16, 50, 26, 30);
        cairo_close_path(c);
    };
    FillMetal(cr, body, m, 20, 8, 80, 86);
    // Eyes at x 38 and 62. Each has a white of radius 10, a pupil one pixel lower and a small
    // glint up and to the right.
    for (int side = -1; side <= 1; side += 2) {
        Circle(cr, 50 + side * 12, 38, 10);
        SetColour(cr, Hex(0xFFFDF5));
        cairo_fill(cr);
        Circle(cr, 50 + side * 12, 39, 5);
        SetColour(cr, Hex(0x2A1A10));
        cairo_fill(cr);
        Circle(cr, 50 + side * 12 + 1.5, 37, 1.6);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 46, 48);
    cairo_line_to(cr, 54, 48);
    cairo_line_to(cr, 50, 56);
    cairo_close_path(cr);
    SetColour(cr, kOrange);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Arcs from 0.2 to π−0.2 are lower halves, since y grows downwards. Centres at x 42, 50
        // and 58, with the middle one 4 lower, read as scalloped feathers.
        cairo_arc(cr, 42 + i * 8, 66 + (i % 2) * 4, 4, 0.2, M_PI - 0.2);
        cairo_set_line_width(cr, 1.5);
        SetColour(cr, m.dark, 0.6);
        cairo_stroke(cr);
    }
}

void Crown(cairo_t* cr)
{
    // Always gold, whatever level the caller asked for.
    const Metal gold = Tier(3);
    auto crown = [](cairo_t* c) {
        cairo_move_to(c, 12, 90);
        cairo_line_to(c, 8, 30);
        cairo_line_to(c, 30, 56);
        cairo_line_to(c, 50, 16);
        cairo_line_to(c, 70, 56);
        cairo_line_to(c, 92, 30);
        cairo_line_to(c, 88, 90);
        cairo_close_path(c);
        RoundedRect(c, 10, 88, 80, 16, 4);
    };
    FillMetal(cr, crown, gold, 8, 16, 92, 104);
    // A jewel sits 2 above each of the three points: (8, 30), (50, 16) and (92, 30).
    for (const auto& [x, y, col] : {std::tuple{8.0, 28.0, kRed}, std::tuple{50.0, 14.0, kBlue}, std::tuple{92.0, 28.0, kGreen}}) {
        FillVertical(cr, [&](cairo_t* c) { Circle(c, x, y, 6); }, y - 6, y + 6, Lighten(col, 0.5f), col);
    }
    for (const auto& [x, col] : {std::pair{30.0, kRed}, std::pair{50.0, kBlue}, std::pair{70.0, kGreen}}) {
        // Diamonds of half-width 7 spanning the band from y 88 to 104, at x 30, 50 and 70.
        auto gem = [&](cairo_t* c) {
            cairo_move_to(c, x, 88);
            cairo_line_to(c, x + 7, 96);
            cairo_line_to(c, x, 104);
            cairo_line_to(c, x - 7, 96);
            cairo_close_path(c);
        };
        FillVertical(cr, gem, 88, 104, Lighten(col, 0.55f), Darken(col, 0.2f));
    }
}

} // namespace

Image Trophy(Kind kind, int level, int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    // Drawn in a 100 x 140 box, centred and scaled to the picture.
    FitDesign(cr, w, h, 100, 140);
    // A soft light behind the higher levels.
    if (level >= 3 || kind == Overlord) {
        cairo_new_path(cr);
        cairo_arc(cr, 50, 58, 50, 0, 2 * M_PI);
        SetRadial(cr, 50, 58, 0, 50, {{0, kYellow, 0.45}, {1, kYellow, 0.0}});
        cairo_fill(cr);
    }
    const Metal m = Tier(level);
    // No default case: a value outside the seven kinds draws no object, only the halo and the
    // plinth.
    switch (kind) {
    case Collector: Cup(cr, m); break;
    case Master: Medal(cr, m); break;
    case Endurance: Shield(cr, m); break;
    case Meditation: Hourglass(cr, m); break;
    case Inconstancy: Frames(cr, m); break;
    case Sage: Owl(cr, m); break;
    case Overlord: Crown(cr); break;
    }
    // The crown's plinth always shows a single star.
    Plinth(cr, kind == Overlord ? 1 : level);
    return layer.Snapshot();
}

} // namespace assetgen::ui::trophy
