#pragma once

#include "../Canvas.h"
#include "../Colour.h"
#include "../Noise.h"
#include "../Voronoi.h"

#include <cmath>
#include <cstdint>
#include <vector>

// Stained glass and tessera mosaics: pictures made of many small pieces, each
// with its own slight variation, separated by lead or grout.
namespace assetgen::mosaic {

// A stable pseudo-random value in [0, 1) for an integer key.
float Hash01(uint64_t key);

// Distance of every pixel to the nearest change of region id (two-pass
// chamfer transform, close to Euclidean).
std::vector<float> BoundaryDistance(const std::vector<int>& regions, int w, int h);

struct GlassStyle {
    float lead = 2.6f;            // half width of the lead came, pixels
    Rgb leadColour = Hex(0x34343C);
    float variation = 0.16f;      // how much neighbouring panes differ
    float texture = 1.f;
};

// Leaded glass: `region(x, y)` gives the design area of a point (lead runs
// along every change of area), `colour(region, x, y)` its glass colour; the
// Voronoi cells cut the areas into panes.
template <class Region, class Colour>
void PaintStainedGlass(Canvas& canvas, const Voronoi& panes, Region&& region, Colour&& colour, const GlassStyle& style,
                       uint64_t seed)
{
    const int W = canvas.Width(), H = canvas.Height();
    std::vector<int> regions(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            regions[size_t(y) * W + x] = region(x + 0.5f, y + 0.5f);
    const std::vector<float> border = BoundaryDistance(regions, W, H);
    const Noise n(seed);
    canvas.Shade([&](float x, float y) {
        const size_t i = size_t(y) * W + size_t(x);
        const Voronoi::Hit hit = panes.Query(x, y, style.lead + 14.f);
        const float edge = std::min(hit.edge, border[i] + 0.5f);
        const int r = regions[i];
        const uint64_t key = uint64_t(hit.nearest) * 7919u + uint64_t(r + 1000) * 104729u;
        const float k = Hash01(key), k2 = Hash01(key ^ 0x5bd1e995u);
        Rgb glass = colour(r, x, y);
        glass = glass * (1.f + style.variation * (k - 0.5f) * 2.f);
        glass = Mix(glass, Hsv(k2, 0.6f, Luma(glass) * 1.2f), style.variation * 0.5f);
        // Streaks and seeds in hand-made glass, brighter in the middle of a
        // pane where the glass is thinnest.
        const float angle = k * 3.14159f;
        const float along = x * std::cos(angle) + y * std::sin(angle);
        const float streak = n.Fbm(along * 0.02f, (y * std::cos(angle) - x * std::sin(angle)) * 0.15f + k * 40.f, 3);
        const float mottle = n.Fbm(x * 0.05f + k * 9.f, y * 0.05f, 3);
        glass = glass * (0.85f + style.texture * (0.12f * streak + 0.08f * mottle) + 0.22f * Smoothstep(0.f, 16.f, edge));
        const float lead = Smoothstep(style.lead + 0.8f, style.lead - 0.6f, edge);
        if (lead <= 0.f)
            return glass;
        const float profile = 1.f - Clamp01(edge / style.lead);
        const Rgb came = style.leadColour * (0.55f + 0.9f * std::sqrt(profile)) + Hex(0xFFFFFF) * (0.12f * profile * profile);
        return Mix(glass, came, lead);
    });
}

// Square tesserae in running rows: `colour(x, y)` is the design sampled at
// each tessera's centre; grout fills the joints.
template <class Colour>
void PaintTesserae(Canvas& canvas, float size, Rgb grout, Colour&& colour, uint64_t seed)
{
    const Noise n(seed);
    const float gap = std::max(1.f, size * 0.12f);
    canvas.Shade([&](float x, float y) {
        // Rows wander a little so the work looks laid by hand.
        const float wy = y + n.Fbm(x * 0.01f, 3.3f, 3) * size * 0.4f;
        const int row = static_cast<int>(std::floor(wy / size));
        const float shift = Hash01(uint64_t(row + 100000)) * size;
        const float wx = x + shift;
        const int col = static_cast<int>(std::floor(wx / size));
        const uint64_t key = uint64_t(row + 100000) * 65537u + uint64_t(col + 100000);
        const float jx = (Hash01(key) - 0.5f) * size * 0.1f, jy = (Hash01(key ^ 0xABCDu) - 0.5f) * size * 0.1f;
        const float lx = wx - (col + 0.5f) * size - jx, ly = wy - (row + 0.5f) * size - jy;
        const float inset = size * 0.5f - gap * 0.5f;
        const float dist = std::min(inset - std::fabs(lx), inset - std::fabs(ly));
        const float tone = n.Fbm(x * 0.3f, y * 0.3f, 2);
        if (dist < 0.f)
            return grout * (0.8f + 0.15f * tone);
        const float cx = (col + 0.5f) * size + jx - shift, cy = (row + 0.5f) * size + jy;
        Rgb c = colour(cx, cy - (wy - y));
        c = c * (0.88f + 0.22f * Hash01(key ^ 0x77u) + 0.06f * tone);
        // Bevelled stone: a light upper-left rim, a darker lower-right one.
        const float rim = Smoothstep(size * 0.18f, 0.f, dist);
        const float side = (-lx - ly) / size;
        c = c * (1.f + rim * side * 0.5f) * (1.f - 0.25f * Smoothstep(1.2f, 0.f, dist));
        return c;
    });
}

} // namespace assetgen::mosaic
