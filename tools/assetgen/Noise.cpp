/*
 * Produces 2-D gradient noise from a seeded permutation table and layers it into fractal and
 * ridged sums. The constructor shuffles 0..255 with the seeded Rng and repeats the table, so
 * lookups up to index 511 need no wrap. Perlin hashes the four lattice corners through the table
 * and blends their gradient dot products. Fbm and Ridged call Perlin once per octave at growing
 * frequencies.
 */
#include "Noise.h"

#include "Colour.h"
#include "Rng.h"

#include <cmath>

namespace assetgen {

namespace {

// Quintic fade 6t^5 - 15t^4 + 10t^3: it is 0 at t = 0 and 1 at t = 1, with zero first and second
// derivatives at both ends, so lattice cell borders do not show.
float Fade(float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); }

float Grad(uint8_t hash, float x, float y)
{
    // Eight evenly spread directions keep the noise free of axis bias.
    static constexpr float kGx[8] = {1.f, -1.f, 1.f, -1.f, 1.4142f, -1.4142f, 0.f, 0.f};
    static constexpr float kGy[8] = {1.f, 1.f, -1.f, -1.f, 0.f, 0.f, 1.4142f, -1.4142f};
    // Only the low three bits of the hash pick one of the eight directions.
    const int h = hash & 7;
    return kGx[h] * x + kGy[h] * y;
}

} // namespace

Noise::Noise(uint64_t seed)
{
    Rng rng(seed);
    for (int i = 0; i < 256; ++i)
        perm_[i] = static_cast<uint8_t>(i);
    // Fisher–Yates shuffle, so the same seed always gives the same table.
    for (int i = 255; i > 0; --i) {
        const int j = rng.Int(0, i);
        const uint8_t t = perm_[i];
        perm_[i] = perm_[j];
        perm_[j] = t;
    }
    for (int i = 0; i < 256; ++i)
        perm_[256 + i] = perm_[i];
}

float Noise::Perlin(float x, float y) const
{
    const float fx = std::floor(x), fy = std::floor(y);
    // The & 255 wraps the lattice, so the noise repeats every 256 units on each axis.
    const int xi = static_cast<int>(fx) & 255, yi = static_cast<int>(fy) & 255;
    x -= fx;
    y -= fy;
    const float u = Fade(x), v = Fade(y);
    // Second-level hashes reach at most 255 + 255 + 1 = 511, which the doubled table covers.
    const int a = perm_[xi] + yi, b = perm_[xi + 1] + yi;
    const float n00 = Grad(perm_[a], x, y);
    const float n10 = Grad(perm_[b], x - 1.f, y);
    const float n01 = Grad(perm_[a + 1], x, y - 1.f);
    const float n11 = Grad(perm_[b + 1], x - 1.f, y - 1.f);
    const float nx0 = n00 + u * (n10 - n00);
    const float nx1 = n01 + u * (n11 - n01);
    // Bilinear blend of the four corner contributions using the faded weights, then scaled by 0.9.
    return (nx0 + v * (nx1 - nx0)) * 0.9f;
}

float Noise::Fbm(float x, float y, int octaves, float lacunarity, float gain) const
{
    float sum = 0.f, amp = 1.f, norm = 0.f;
    for (int i = 0; i < octaves; ++i) {
        // A per-octave offset hides the lattice-aligned zero at the origin.
        sum += amp * Perlin(x + i * 19.19f, y - i * 7.73f);
        norm += amp;
        amp *= gain;
        x *= lacunarity;
        y *= lacunarity;
    }
    // Dividing by the amplitude sum keeps the level independent of the octave count; with gain 0.5
    // and 3 octaves, norm is 1.75. Multiplying by 1.6 then widens the range again.
    return sum / norm * 1.6f;
}

float Noise::Ridged(float x, float y, int octaves) const
{
    float sum = 0.f, amp = 0.5f, weight = 1.f, norm = 0.f;
    for (int i = 0; i < octaves; ++i) {
        // Taking |n| and inverting it puts the crests where the noise crosses zero.
        float n = 1.f - std::fabs(Perlin(x + i * 3.7f, y + i * 11.3f) * 1.4f);
        n = n * n * weight;
        // Each octave is weighted by the previous octave's value, so finer detail appears mainly
        // along existing ridges.
        weight = Clamp01(n);
        sum += n * amp;
        norm += amp;
        amp *= 0.5f;
        x *= 2.03f;
        y *= 2.03f;
    }
    return sum / norm;
}

} // namespace assetgen
