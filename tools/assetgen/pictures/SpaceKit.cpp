/*
 * Space painting kit: a procedural nebula background, cairo-drawn spiked stars, shaded planets
 * with rings and atmospheres, and spiral galaxies. PaintNebula fills every pixel through
 * Canvas::Shade and ignores what was there. PaintPlanet and PaintGalaxy go through Canvas::Rework,
 * blending over the existing colour. The nebula therefore has to come first. Each painter builds
 * its own Noise from the seed it is given, so equal seeds repeat the same pattern.
 */
#include "SpaceKit.h"

#include "../Noise.h"

#include <algorithm>
#include <cmath>

namespace assetgen::space {

namespace {

// Single-precision pi, used for the star arc and spike angles.
constexpr float kPi = 3.14159265f;

} // namespace

// Per-pixel nebula: a deep-to-shallow base tint, up to three domain-warped gas layers blended in
// with Screen, dark ridged dust lanes, and sparse faint stars.
void PaintNebula(Canvas& canvas, const NebulaStyle& style, uint64_t seed)
{
    const Noise n(seed);
    // A separate Rng draws one value per pixel for star placement. The resulting pattern depends
    // on the order in which Shade visits pixels.
    Rng stars(seed ^ 0x51);
    const float W = static_cast<float>(canvas.Width()), H = static_cast<float>(canvas.Height());
    // Noise coordinates span 3 × scale across the longer side. With W = 800 and scale 1.3, k =
    // 0.004875 and u reaches 3.9 at the right edge.
    const float k = 3.f * style.scale / std::max(W, H);
    canvas.Shade([&](float x, float y) {
        const float u = x * k, v = y * k;
        Rgb c = Mix(style.deep, style.shallow, Clamp01(0.5f + 0.5f * n.Fbm(u * 0.5f, v * 0.5f, 3)));
        // Domain warping gives the gas its swirling, filamentary look.
        const float wx = n.Fbm(u + 5.2f, v + 1.3f, 4), wy = n.Fbm(u - 3.1f, v + 7.7f, 4);
        for (int i = 0; i < 3; ++i) {
            if (style.gasAmount[i] <= 0.f)
                continue;
            // Each layer uses a slightly higher frequency (×1.4, ×1.8) and an offset of 13 per
            // index, so the three layers do not line up.
            const float f = n.Fbm(u * (1.f + i * 0.4f) + wx * 1.2f + i * 13.f, v * (1.f + i * 0.4f) + wy * 1.2f, 6);
            // g² with g = 0.9 f + 0.15 keeps thin gas faint and lets the dense parts dominate.
            const float g = Clamp01(f * 0.9f + 0.15f);
            c = Screen(c, style.gas[i] * (g * g * style.gasAmount[i]));
        }
        if (style.dust > 0.f) {
            const float lane = n.Ridged(u * 1.3f + wy, v * 1.3f + wx, 5);
            // Dust only darkens, by at most 85 % × dust, where the ridged value passes 0.45.
            c = c * (1.f - style.dust * Smoothstep(0.45f, 0.9f, lane) * 0.85f);
        }
        if (style.stars > 0.f) {
            const float r = static_cast<float>(stars.Uniform());
            // Each pixel becomes a star with probability 0.006 × stars. At stars = 1.5 that is
            // about 0.9 % of pixels.
            if (r < 0.006f * style.stars) {
                // Raising the draw to the power 2.5 makes most stars dim and a few bright.
                const float b = std::pow(static_cast<float>(stars.Uniform()), 2.5f);
                c = Screen(c, Hsv(stars.RangeF(0.0, 1.0) < 0.5f ? 0.6f : 0.1f, 0.25f, 0.3f + 0.7f * b));
            }
        }
        return c;
    });
}

// Glow disc of radius 3 × size, then four spikes at right angles offset by 0.3 rad. Spikes 0 and 2
// are 5.5 × size long and spikes 1 and 3 are 4 × size.
void PaintStar(cairo_t* cr, double x, double y, double size, Rgb colour)
{
    SetRadial(cr, x, y, 0, size * 3.0, {{0, Rgb{1, 1, 1}}, {0.08, colour, 0.8}, {0.3, colour, 0.18}, {1, colour, 0}});
    cairo_arc(cr, x, y, size * 3.0, 0, 2 * kPi);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + 0.3;
        const double len = size * (i % 2 ? 4.0 : 5.5);
        const double ex = x + std::cos(a) * len, ey = y + std::sin(a) * len;
        SetLinear(cr, x, y, ex, ey, {{0, Rgb{1, 1, 1}, 0.9}, {1, colour, 0}});
        // The line width has a floor of 0.7 px so tiny stars still show spikes.
        cairo_set_line_width(cr, std::max(0.7, size * 0.18));
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, ex, ey);
        cairo_stroke(cr);
    }
}

void PaintBrightStars(Canvas& canvas, int count, Rng& rng)
{
    const Rgb tints[4] = {Hex(0xA8C8FF), Hex(0xFFFFFF), Hex(0xFFE0A8), Hex(0xFFB0A0)};
    for (int i = 0; i < count; ++i) {
        // u³ biases sizes toward small: sizes run from 1 to 6 px, and u = 0.5 gives 1.625.
        const double size = 1.0 + std::pow(rng.Uniform(), 3.0) * 5.0;
        PaintStar(canvas.Cr(), rng.Range(0, canvas.Width()), rng.Range(0, canvas.Height()), size, tints[rng.Int(0, 3)]);
    }
}

namespace {

// Surface colour at a point of the unit sphere (planet's own frame).
Rgb SurfaceAt(const PlanetStyle& p, const Noise& n, float sx, float sy, float sz, float& gloss)
{
    // Gloss is an out-parameter. Positive values ask PaintPlanet for a specular highlight;
    // negative values ask for night-side emission.
    gloss = 0.f;
    const float d = p.detail;
    switch (p.surface) {
    case Surface::GasGiant: {
        const float turb = n.Fbm(sx * 3.f * d, sy * 10.f * d + sz * 3.f, 6);
        const float swirl = n.Fbm(sx * 6.f + turb, sz * 6.f, 4);
        // Latitude maps sy in -1..1 to 0..1, nudged by turbulence. Cyclic(lat × 3) repeats the
        // palette three times pole to pole.
        const float lat = sy * 0.5f + 0.5f + turb * 0.05f + swirl * 0.015f;
        Rgb c = p.palette.Cyclic(lat * 3.f);
        c = c * (0.85f + 0.3f * (0.5f + 0.5f * n.Fbm(sx * 2.f, sy * 40.f, 3)));
        // A great storm: an oval eddy in the southern belt.
        const float ex = (sx - 0.35f) / 0.22f, ey = (sy - 0.32f) / 0.09f;
        // The storm shows only on the hemisphere facing the viewer (sz > 0); otherwise it would
        // also appear through the planet.
        const float storm = std::exp(-(ex * ex + ey * ey)) * (sz > 0.f ? 1.f : 0.f);
        return Mix(c, p.palette.At(0.95f) * (0.9f + 0.2f * swirl), storm * 0.8f);
    }
    case Surface::Rocky: {
        float h = 0.5f + 0.5f * n.Fbm(sx * 2.5f * d + 3.f, sy * 2.5f * d + sz * 1.7f, 6);
        // Craters: rims and bowls from a sparse cellular pattern.
        for (int octave = 0; octave < 3; ++octave) {
            const float f = (4.f + octave * 5.f) * d;
            const float cx = sx * f + octave * 7.f, cy = sy * f + sz * f * 0.6f;
            const float fx = std::floor(cx), fy = std::floor(cy);
            // Each cell of the crater grid has one crater, its centre shifted inside the cell by
            // noise.
            const float ox = n.Perlin(fx * 0.731f, fy * 0.377f) * 0.4f + 0.5f;
            const float oy = n.Perlin(fx * 0.311f + 9.f, fy * 0.913f) * 0.4f + 0.5f;
            const float r = std::hypot(cx - fx - ox, cy - fy - oy) / (0.22f + 0.12f * std::fabs(n.Perlin(fx, fy)));
            if (r < 1.3f)
                h += (r < 1.f ? -0.25f * (1.f - r * r) : 0.35f * (1.3f - r) / 0.3f * (r - 1.f) / 0.3f) / (1.f + octave);
        }
        return p.palette.At(Clamp01(h));
    }
    case Surface::Terran: {
        const float h = n.Fbm(sx * 2.2f * d, sy * 2.2f * d + sz * 1.3f, 7);
        const float ice = Smoothstep(0.72f, 0.8f, std::fabs(sy) + h * 0.08f);
        Rgb c;
        // Heights below 0.05 are ocean: shaded from deep to shallow blue and marked fully glossy.
        if (h < 0.05f) {
            c = Mix(Hex(0x0A2A6A), Hex(0x1E6AA8), Clamp01((h + 0.6f) / 0.65f));
            gloss = 1.f;
        } else {
            // Land colour rises with height and latitude, so the poles lean toward the palette's
            // pale end.
            c = p.palette.At(Clamp01((h - 0.05f) * 1.6f + std::fabs(sy) * 0.3f));
        }
        c = Mix(c, Hex(0xF4F8FF), ice);
        const float cloud = Smoothstep(0.1f, 0.55f, n.Fbm(sx * 4.f + 20.f, sy * 9.f + sz * 4.f, 6));
        // Clouds dull the ocean glint in proportion to their cover.
        gloss *= 1.f - cloud;
        return Mix(c, Hex(0xFFFFFF), cloud * 0.9f);
    }
    case Surface::Ice: {
        const float base = 0.5f + 0.5f * n.Fbm(sx * 2.f * d, sy * 2.f * d + sz, 5);
        const float crack = n.Ridged(sx * 5.f * d + 3.f, sy * 5.f * d + sz * 5.f, 5);
        Rgb c = p.palette.At(base);
        return Mix(c, Hex(0x8A4A3A), Smoothstep(0.82f, 0.97f, crack) * 0.8f);
    }
    case Surface::Lava: {
        const float base = 0.5f + 0.5f * n.Fbm(sx * 3.f * d, sy * 3.f * d + sz, 5);
        const float crack = n.Ridged(sx * 4.f * d, sy * 4.f * d + sz * 4.f, 6);
        // Only the lower half of the palette is used for the crust. Glowing cracks take colours
        // from 0.8 upward.
        Rgb c = p.palette.At(base * 0.5f);
        const float glow = Smoothstep(0.7f, 0.95f, crack);
        gloss = -glow;  // negative: emits light on the night side
        return Mix(c, p.palette.At(0.8f + 0.2f * glow), glow);
    }
    }
    return {};
}

} // namespace

// Draws one planet by reworking pixels inside a square of half-size reach around its centre. The
// order is: back half of the ring, atmosphere halo, lit disc, then the front half of the ring.
void PaintPlanet(Canvas& canvas, const PlanetStyle& p, uint64_t seed)
{
    const Noise n(seed);
    const float R = p.radius;
    // The light direction gets a fixed z of 0.6 toward the viewer and is normalised. For (-0.8,
    // -0.3): ll = √1.09 ≈ 1.044, so lz ≈ 0.575.
    const float ll = std::sqrt(p.lightX * p.lightX + p.lightY * p.lightY + 0.36f);
    const float lx = p.lightX / ll, ly = p.lightY / ll, lz = 0.6f / ll;
    const float ct = std::cos(p.tilt), st = std::sin(p.tilt);
    // The floor of 0.02 keeps the division by open in the ring ellipse finite.
    const float open = std::max(0.02f, p.ringOpen);
    const bool ringed = p.ringOuter > p.ringInner;
    // For a ringed planet with ringOuter 2.25 and R = 180, reach = 407 px. Without rings the halo
    // adds 20 % × atmosphereAmount to R.
    const float reach = ringed ? R * p.ringOuter + 2.f : R * (1.f + 0.2f * p.atmosphereAmount) + 2.f;

    canvas.Rework([&](float x, float y, Rgb c) {
        const float dx = x - p.x, dy = y - p.y;
        if (std::fabs(dx) > reach || std::fabs(dy) > reach)
            return c;
        // Turn into the planet's tilted frame.
        const float tx = dx * ct + dy * st, ty = -dx * st + dy * ct;
        // The radius uses the untilted offsets; rotation does not change distance.
        const float r = std::sqrt(dx * dx + dy * dy) / R;

        // Ring coordinates: the ring plane seen at an angle.
        float ringAlpha = 0.f;
        Rgb ringColour;
        bool ringFront = false;
        if (ringed) {
            // Squashing ty by open makes the ring plane an ellipse seen at an angle.
            const float rr = std::sqrt(tx * tx + (ty / open) * (ty / open)) / R;
            if (rr > p.ringInner && rr < p.ringOuter) {
                const float t = (rr - p.ringInner) / (p.ringOuter - p.ringInner);
                const float bands = 0.55f + 0.45f * n.Fbm(rr * 14.f, 0.5f, 4);
                // A narrow dark gap is cut at 62 % of the ring's width.
                const float gap = Smoothstep(0.015f, 0.035f, std::fabs(t - 0.62f));
                ringAlpha = Clamp01(bands * gap * Smoothstep(0.f, 0.04f, t) * Smoothstep(1.f, 0.9f, t)) * 0.9f;
                ringColour = p.ringColours.At(t) * (0.7f + 0.45f * bands);
                // The half below the tilted centre line counts as the near side and is drawn over
                // the disc.
                ringFront = ty > 0.f;
                // The planet's shadow falls across the ring behind it.
                const float along = -(tx * lx + ty * ly) / R;
                // A pixel is in shadow when it lies on the far side of the planet from the light
                // and within one radius of the light axis through the centre. Only the back half
                // of the ring is shadowed.
                if (along > 0.f && std::fabs(tx * ly - ty * lx) / R < 1.f && !ringFront)
                    ringColour = ringColour * 0.35f;
            }
        }

        Rgb out = c;
        if (ringAlpha > 0.f && !ringFront)
            out = Mix(out, ringColour, ringAlpha);

        // Atmosphere halo outside the limb.
        if (r > 1.f && p.atmosphereAmount > 0.f) {
            const float h = std::exp(-(r - 1.f) * 14.f) * p.atmosphereAmount;
            const float lit = Clamp01(0.3f + (dx * lx + dy * ly) / (r * R));
            out = Screen(out, p.atmosphere * (h * lit));
        }
        // Antialiased edge: coverage is 0.5 exactly on the limb and reaches 0 or 1 half a pixel
        // outside or inside.
        const float cover = Clamp01((1.f - r) * R + 0.5f);
        if (cover > 0.f) {
            const float nx = tx / R, ny = ty / R;
            // Depth on the unit sphere; clamped at zero for the half-pixel fringe just past the
            // limb.
            const float nz = std::sqrt(std::max(0.f, 1.f - nx * nx - ny * ny));
            float gloss = 0.f;
            Rgb surf = SurfaceAt(p, n, nx, ny, nz, gloss);
            const float wx = dx / R, wy = dy / R;
            // Lighting uses the screen-frame normal (wx, wy, nz) with the screen-frame light, so
            // the tilt rotates the surface pattern but not the light.
            const float lambert = wx * lx + wy * ly + nz * lz;
            // Smoothstep from -0.12 softens the terminator so light wraps slightly past 90°.
            const float light = Smoothstep(-0.12f, 0.35f, lambert) * (0.35f + 0.65f * Clamp01(lambert));
            Rgb lit = surf * (p.ambient + light * 1.05f);
            if (gloss > 0.f) {
                // Blinn half-vector between the light and the viewer at (0, 0, 1); the exponent of
                // 40 keeps the glint tight.
                const float hz = lz + 1.f;
                const float hl = std::sqrt(lx * lx + ly * ly + hz * hz);
                const float spec = std::pow(Clamp01((wx * lx + wy * ly + nz * hz) / hl), 40.f);
                lit = lit + Hex(0xFFF4E0) * (spec * gloss * 0.6f);
            } else if (gloss < 0.f) {
                // Emission is strongest where the surface gets the least light, so lava cracks
                // glow on the night side.
                lit = lit + surf * (-gloss * (1.f - light) * 0.9f);
            }
            // Rim light from the atmosphere on the day side.
            const float rim = std::pow(1.f - nz, 3.f) * p.atmosphereAmount;
            lit = Screen(lit, p.atmosphere * (rim * Clamp01(light + 0.15f)));
            out = Mix(out, lit, cover);
        }
        if (ringAlpha > 0.f && ringFront)
            out = Mix(out, ringColour * (0.4f + 0.7f * Clamp01(0.5f - ly)), ringAlpha);
        return out;
    });
}

// Spiral galaxy blended over the canvas. Radius is the half-length of the major axis, open is the
// minor-to-major ratio, and angle is the rotation in radians.
void PaintGalaxy(Canvas& canvas, float gx, float gy, float radius, float open, float angle, uint64_t seed)
{
    const Noise n(seed);
    const float ca = std::cos(angle), sa = std::sin(angle);
    canvas.Rework([&](float x, float y, Rgb c) {
        const float dx = x - gx, dy = y - gy;
        const float u = (dx * ca + dy * sa) / radius;
        const float v = (-dx * sa + dy * ca) / (radius * open);
        const float r = std::sqrt(u * u + v * v);
        // Beyond 1.6 radii nothing is drawn, which also skips the trigonometry for most pixels.
        if (r > 1.6f)
            return c;
        const float theta = std::atan2(v, u);
        // Two logarithmic arms, roughened by noise.
        const float arm = std::cos(2.f * theta - std::log(r + 0.05f) * 4.2f + n.Fbm(u * 3.f, v * 3.f, 3) * 0.8f);
        const float arms = std::pow(Clamp01(0.5f + 0.5f * arm), 2.f) * std::exp(-r * 1.3f) * Smoothstep(1.5f, 0.9f, r);
        const float clumps = 0.6f + 0.4f * n.Fbm(u * 9.f, v * 9.f, 4);
        const float core = std::exp(-r * r * 30.f) * 1.3f + std::exp(-r * 6.f) * 0.35f;
        // Dust lanes follow the same spiral shifted by 0.55 rad, so they run beside the bright
        // arms. They fade in from r = 0.05 so the core stays clear.
        const float lane = Smoothstep(0.2f, 0.9f, std::cos(2.f * theta - std::log(r + 0.05f) * 4.2f - 0.55f)) *
                           Smoothstep(0.05f, 0.25f, r) * std::exp(-r * 1.5f);
        Rgb light = Hex(0xFFE6B8) * core + Mix(Hex(0x7AA8FF), Hex(0xC8D8FF), clumps) * (arms * clumps * 2.2f);
        // Pink star-forming knots along the arms.
        const float knots = Smoothstep(0.55f, 0.8f, n.Fbm(u * 22.f, v * 22.f, 2)) * arms * 2.f;
        light = light + Hex(0xFF6AA8) * knots;
        Rgb out = Screen(c, light);
        // Lanes darken by at most 55 % after the light is added, so they dim background stars too.
        return out * (1.f - lane * 0.55f);
    });
}

} // namespace assetgen::space
