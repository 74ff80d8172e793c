/*
 * Builds seamless textures from TileNoise: a grid of seeded random values in [-1, 1] that wraps
 * after `period` cells and is interpolated smoothly; Fbm adds octaves. Each texture maps pixel
 * centres into lattice coordinates so that the texture's width and height span a whole number of
 * noise periods. Every noise therefore matches itself across opposite edges.
 */
#include "Materials.h"

#include "Rng.h"

#include <cmath>

namespace assetgen::ui {

TileNoise::TileNoise(uint64_t seed, int period) : period_(period), values_(size_t(period) * period)
{
    Rng rng(seed);
    // Values come row by row from one Rng stream, so equal seed and period give an identical
    // lattice.
    for (float& v : values_)
        v = rng.RangeF(-1.0, 1.0);
}

float TileNoise::At(float x, float y) const
{
    const float fx = std::floor(x), fy = std::floor(y);
    const float tx = x - fx, ty = y - fy;
    // The smoothstep weight 3t² − 2t³ has zero slope at lattice points, which hides the grid.
    // Example: t = 0.25 gives 0.156.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    // The double modulo keeps negative cells in range: with period 8, −1 wraps to 7.
    auto wrap = [this](int v) { return ((v % period_) + period_) % period_; };
    const int x0 = wrap(static_cast<int>(fx)), y0 = wrap(static_cast<int>(fy));
    const int x1 = wrap(x0 + 1), y1 = wrap(y0 + 1);
    auto v = [&](int ix, int iy) { return values_[size_t(iy) * period_ + ix]; };
    return Lerp(Lerp(v(x0, y0), v(x1, y0), sx), Lerp(v(x0, y1), v(x1, y1), sx), sy);
}

float TileNoise::Fbm(float x, float y, int octaves) const
{
    float sum = 0.f, amp = 1.f, norm = 0.f;
    for (int o = 0; o < octaves; ++o) {
        sum += At(x, y) * amp;
        norm += amp;
        amp *= 0.5f;
        x *= 2.f;
        y *= 2.f;
    }
    // Dividing by the summed amplitudes keeps the result in the lattice's range. For 4 octaves the
    // sum is 1 + 0.5 + 0.25 + 0.125 = 1.875.
    return sum / norm;
}

namespace {

// Shades every pixel of a w x h texture with colour(x, y) at pixel centres.
template <class F> Image Build(int w, int h, F&& colour)
{
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.At(x, y) = ToArgb(colour(x + 0.5f, y + 0.5f));
    return image;
}

} // namespace

Image PaperTexture(int w, int h, Rgb base, uint64_t seed, float grain)
{
    const int cells = 8;
    // The fibre lattice has 8 times the period and is sampled at 8 times the frequency, so it
    // still wraps exactly once per texture.
    TileNoise cloud(seed, cells), fibre(seed ^ 0x51, cells * 8);
    return Build(w, h, [&](float x, float y) {
        const float u = x / w * cells, v = y / h * cells;
        const float c = cloud.Fbm(u, v, 4);
        const float f = fibre.At(x / w * cells * 8, y / h * cells * 8);
        // grain scales both terms: at 1, the cloud moves brightness by up to about 3.5% and the
        // fibre by 2%.
        return base * (1.f + grain * (0.035f * c + 0.02f * f));
    });
}

Image FeltTexture(int w, int h, Rgb base, uint64_t seed)
{
    const int cells = 16;
    TileNoise n(seed, cells), fine(seed ^ 0x77, cells * 4);
    return Build(w, h, [&](float x, float y) {
        const float u = x / w * cells, v = y / h * cells;
        const float c = n.Fbm(u, v, 3) * 0.03f + fine.At(u * 4, v * 4) * 0.03f;
        return base * (1.f + c);
    });
}

Image DenimTexture(int w, int h, Rgb base, uint64_t seed)
{
    const int cells = 8;
    TileNoise n(seed, cells), fleck(seed ^ 0x33, cells * 8);
    return Build(w, h, [&](float x, float y) {
        // Diagonal twill: a line every 4 pixels, with slubby threads.
        const float twill = std::sin((x + y) * float(M_PI) / 2.f) * 0.05f;
        // The twill sine repeats every 4 pixels of x + y and the weft sine every 2 rows, so these
        // tile only when the sizes are multiples of those.
        const float weft = std::sin(y * float(M_PI)) * 0.02f;
        const float slub = n.Fbm(x / w * cells, y / h * cells, 3) * 0.07f;
        const float f = fleck.At(x / w * cells * 8, y / h * cells * 8);
        const Rgb c = base * (1.f + twill + weft + slub);
        // Only fleck values above 0.55 whiten the thread. Since the noise stays within 1, the
        // blend is at most 0.45 × 0.35 ≈ 0.16.
        return Mix(c, Rgb{0.85f, 0.88f, 0.95f}, std::max(0.f, f - 0.55f) * 0.35f);
    });
}

Image WoodTexture(int w, int h, Rgb light, Rgb dark, uint64_t seed)
{
    // Grain runs along x: bands across y, bent gently by a slow noise, with fine
    // streaks and pores. Every noise wraps over the texture, so planks tile.
    TileNoise warp(seed, 2), streaks(seed ^ 0x99, 8), pores(seed ^ 0x21, 64);
    // (streaks: one lattice period across, four down, so they stay long and thin)
    return Build(w, h, [&](float x, float y) {
        const float u = x / w, v = y / h;
        const float bend = warp.Fbm(u * 2, v * 2, 2) * 0.8f;
        // There are seven whole bands over the height, so the sine matches at the top and bottom
        // edges.
        const float band = 0.5f + 0.5f * std::sin((v * 7.f + bend) * 2.f * float(M_PI));
        const float streak = streaks.Fbm(u * 8, v * 32, 2);
        const float pore = pores.At(u * 64, v * 64);
        float t = 0.25f + 0.45f * band * band + 0.25f * streak;
        // Pores darken t by 0.1 where their noise is above 0.8. t is then clamped to [0, 1] for
        // Mix.
        t = Clamp01(t - (pore > 0.8f ? 0.1f : 0.f));
        return Mix(dark, light, t);
    });
}

Image LinoleumTexture(int size, uint64_t seed)
{
    // A warm marbled sheet with fine chips, like an old kitchen table top.
    const int cells = 4;
    TileNoise marble(seed, cells), vein(seed ^ 0x1F, cells * 2), chips(seed ^ 0x5A, 96);
    const Rgb base = Hex(0xD9B98F), deep = Hex(0xC79E6E), pale = Hex(0xEED9B8), chip1 = Hex(0x9C6B3E),
              chip2 = Hex(0xF6E7CF);
    return Build(size, size, [&](float x, float y) {
        const float u = x / size, v = y / size;
        const float m = marble.Fbm(u * cells, v * cells, 5);
        // Veins follow where the noise crosses zero. Offsetting the coordinates by the marble
        // value bends the veins along the marbling.
        const float vv = std::abs(vein.Fbm(u * cells * 2 + m, v * cells * 2 - m, 4));
        Rgb c = Mix(deep, base, Clamp01(0.55f + m * 0.9f));
        c = Mix(c, pale, Smoothstep(0.08f, 0.0f, vv) * 0.32f);
        const float k = chips.At(u * 96, v * 96);
        // The two tails of one noise give the chips: above 0.82 dark, below −0.84 pale, so a point
        // never gets both.
        if (k > 0.82f)
            c = Mix(c, chip1, Smoothstep(0.82f, 0.9f, k) * 0.45f);
        else if (k < -0.84f)
            c = Mix(c, chip2, Smoothstep(-0.84f, -0.92f, k) * 0.55f);
        return c;
    });
}

} // namespace assetgen::ui
