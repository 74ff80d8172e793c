/*
 * Draws the particle sprites, each centred in a w x h layer, sized by r (half the shorter side)
 * and returned as a snapshot. SoftDisc and Ray are the shared building blocks: a white disc that
 * fades out from its middle, and a lens-shaped ray. Each sprite stacks these with the star and
 * shading helpers from Paint, and whatever is drawn later lies on top.
 */
#include "ParticleArt.h"

#include "Canvas.h"
#include "Layer.h"
#include "Paint.h"
#include "Palette.h"

#include <cmath>

namespace assetgen::ui::particle {

namespace {

void SoftDisc(cairo_t* cr, double cx, double cy, double r, double alpha)
{
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // Alpha falls to 45% of the centre value at 35% of the radius and to zero at the rim.
    SetRadial(cr, cx, cy, 0, r, {{0, Rgb{1, 1, 1}, alpha}, {0.35, Rgb{1, 1, 1}, alpha * 0.45}, {1, Rgb{1, 1, 1}, 0.0}});
    cairo_fill(cr);
}

// A thin tapering ray from the centre, as light catching on a lens.
void Ray(cairo_t* cr, double cx, double cy, double length, double width, double angle, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The lens runs through the centre in both directions, from -length to +length, widest
    // (±width) at the centre and pinched to points at the tips, so one call draws a whole bar
    // across the sprite.
    cairo_move_to(cr, 0, -width);
    cairo_curve_to(cr, length * 0.3, -width * 0.4, length * 0.7, -width * 0.1, length, 0);
    cairo_curve_to(cr, length * 0.7, width * 0.1, length * 0.3, width * 0.4, 0, width);
    cairo_curve_to(cr, -length * 0.3, width * 0.4, -length * 0.7, width * 0.1, -length, 0);
    cairo_curve_to(cr, -length * 0.7, -width * 0.1, -length * 0.3, -width * 0.4, 0, -width);
    cairo_close_path(cr);
    // The gradient is set after the rotation and centred on the sprite's middle, so the ray fades
    // toward both tips.
    SetRadial(cr, 0, 0, 0, length, {{0, Rgb{1, 1, 1}, alpha}, {1, Rgb{1, 1, 1}, 0.0}});
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

Image Twinkle(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0;
    // Drawing order: a halo disc, then a horizontal and a vertical ray forming a cross, then two
    // shorter, fainter diagonals, and last a small bright core on top.
    SoftDisc(cr, cx, cy, r * 0.62, 0.9);
    Ray(cr, cx, cy, r * 0.98, r * 0.09, 0, 1.0);
    Ray(cr, cx, cy, r * 0.98, r * 0.09, M_PI / 2, 1.0);
    Ray(cr, cx, cy, r * 0.55, r * 0.06, M_PI / 4, 0.7);
    Ray(cr, cx, cy, r * 0.55, r * 0.06, -M_PI / 4, 0.7);
    SoftDisc(cr, cx, cy, r * 0.18, 1.0);
    return layer.Snapshot();
}

Image StarBurst(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0;
    SoftDisc(cr, cx, cy, r * 0.95, 0.55);
    // The glow comes from a slightly larger star (0.62 r against 0.55 r), so its blur shows around
    // the crisp white star drawn over it. The blur is r·0.08 cut to an int, for example 2 when r
    // is 32.
    Glow(cr, [&](cairo_t* c) { Star(c, cx, cy, r * 0.62, r * 0.27, 5); }, static_cast<int>(r * 0.08), Rgb{1, 1, 1}, 0.9);
    cairo_new_path(cr);
    Star(cr, cx, cy, r * 0.55, r * 0.24, 5);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    return layer.Snapshot();
}

Image BonusStar(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetRadial(cr, cx, cy, 0, r, {{0, palette::kYellow, 0.6}, {1, palette::kYellow, 0.0}});
    cairo_fill(cr);
    // The star is moved down by 4% of r, and its shadow falls a further 5% of r below it.
    auto star = [&](cairo_t* c) { Star(c, cx, cy + r * 0.04, r * 0.78, r * 0.36, 5); };
    DropShadow(cr, star, static_cast<int>(r * 0.06), 0.45, 0, r * 0.05);
    FillVertical(cr, star, cy - r * 0.78, cy + r * 0.7, Hex(0xFFF7C2), Hex(0xF09A12));
    Bevel(cr, star, r * 0.05, 0.6, 0.3);
    Outline(cr, star, r * 0.03, Hex(0xB0620A), 0.8);
    // This short diagonal ray at the upper left is drawn last, so it lies over the outline as a
    // highlight.
    Ray(cr, cx - r * 0.22, cy - r * 0.22, r * 0.3, r * 0.04, -M_PI / 4, 1.0);
    return layer.Snapshot();
}

Image IceCrystal(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0;
    SoftDisc(cr, cx, cy, r * 0.9, 0.35);
    auto flake = [&](cairo_t* c) {
        for (int k = 0; k < 6; ++k) {
            const double a = k * M_PI / 3;
            // p maps (along, side) in the arm's own frame to picture coordinates by rotating
            // through the arm's angle a.
            auto p = [&](double along, double side) {
                return std::pair{cx + std::cos(a) * along - std::sin(a) * side, cy + std::sin(a) * along + std::cos(a) * side};
            };
            auto [x0, y0] = p(0, 0);
            auto [x1, y1] = p(r * 0.8, 0);
            cairo_move_to(c, x0, y0);
            cairo_line_to(c, x1, y1);
            // Each arm gets two V-shaped branches at 45% and 65% of r; their tips lie 0.17 r
            // further out and 0.17 r to either side, at 45° to the arm.
            for (double t : {0.45, 0.65}) {
                auto [bx, by] = p(r * t, 0);
                auto [lx, ly] = p(r * (t + 0.17), r * 0.17);
                auto [rx, ry] = p(r * (t + 0.17), -r * 0.17);
                cairo_move_to(c, lx, ly);
                cairo_line_to(c, bx, by);
                cairo_line_to(c, rx, ry);
            }
        }
    };
    // The round caps and joins stay set through all three strokes.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A deep blue rim under the light strokes: the white shows on dark
    // pictures, the rim on light ones.
    cairo_new_path(cr);
    flake(cr);
    // Three passes stroke the same path, each narrower than the last: 0.2 r, 0.13 r and 0.07 r, or
    // 6.4, 4.16 and 2.24 pixels when r is 32. Each pass therefore leaves a rim of the one below it
    // showing.
    cairo_set_line_width(cr, r * 0.2);
    cairo_set_source_rgba(cr, 0.05, 0.12, 0.3, 0.9);
    cairo_stroke(cr);
    cairo_new_path(cr);
    flake(cr);
    cairo_set_line_width(cr, r * 0.13);
    cairo_set_source_rgba(cr, 0.55, 0.8, 1.0, 1.0);
    cairo_stroke(cr);
    cairo_new_path(cr);
    flake(cr);
    cairo_set_line_width(cr, r * 0.07);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_stroke(cr);
    return layer.Snapshot();
}

} // namespace assetgen::ui::particle
