/*
 * Supplies the shared painting routines that landscape pictures combine: sky with glow, stars and
 * perspective clouds, sun discs, mountain ranges, water reflections, several tree kinds, houses,
 * sun rays, aurora and meadows. Per-pixel passes go through Canvas::Shade, which supplies only
 * coordinates, or Canvas::Rework, which also passes the colour already there. Shapes are drawn
 * with cairo on canvas.Cr() over what is already painted. Call order matters. PaintWater mirrors a
 * snapshot of the canvas taken when it is called, and a TreeRow with a ground profile plants trees
 * on the skyline vector returned by PaintRange.
 */
#include "LandscapeKit.h"

#include "../Noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen::landscape {

namespace {

constexpr double kPi = 3.14159265358979323846;

Rgb Vary(Rgb c, Rng& rng, float spread)
{
    // k scales brightness by 1 ± spread, and warm shifts red up and blue down by equal amounts.
    // For example, spread 0.1 gives k in [0.9, 1.1] and a red shift of at most ±0.015.
    const float k = 1.f + rng.RangeF(-spread, spread);
    const float warm = rng.RangeF(-spread, spread) * 0.5f;
    return {c.r * k + warm * 0.3f, c.g * k, c.b * k - warm * 0.3f};
}

// Ridge profile in about [0, 1] at horizontal coordinate u.
float Profile(const Noise& n, float u, float rugged)
{
    // Both noises are read along a fixed second coordinate, giving a one-dimensional profile.
    // rugged 0 yields the smooth fbm hills and 1 the ridged crests.
    const float ridge = n.Ridged(u, 0.37f, 6);
    const float soft = 0.5f + 0.5f * n.Fbm(u * 0.6f, 5.1f, 5);
    return Lerp(soft, ridge, rugged);
}

} // namespace

void PaintSky(Canvas& canvas, const SkyStyle& sky, uint64_t seed)
{
    const Noise n(seed);
    // Stars draw from their own Rng, seeded by the seed combined with a constant, so they do not
    // consume the noise's seed unchanged.
    Rng stars(seed ^ 0xA5A5u);
    const float W = static_cast<float>(canvas.Width()), H = static_cast<float>(canvas.Height());
    const float hy = sky.horizon * H;
    const float sx = sky.sunX * W, sy = sky.sunY * H;
    const float glowR = sky.glowSize * W;
    // Only cloud density above cover shows, so sky.clouds 0.3 makes the threshold 0.7.
    const float cover = 1.f - sky.clouds;

    // Density of the cloud layer seen at screen point (x, y): a plane above
    // the viewer, so clouds shrink and crowd towards the horizon.
    auto density = [&](float x, float y) {
        // z is a perspective depth: the reciprocal of the height above the horizon as a fraction
        // of H, plus 0.06. At the horizon z is about 16.7; a full height above it, about 0.94. The
        // 0.06 keeps the horizon finite.
        const float z = 1.f / ((hy - y) / H + 0.06f);
        // Multiplying by z compresses cloud features horizontally towards the horizon.
        const float u = (x - W * 0.5f) / W * z * 1.3f * sky.cloudScale;
        const float v = z * 1.1f * sky.cloudScale;
        // The low-frequency warp is added to one coordinate and subtracted from the other to bend
        // the cloud shapes.
        const float warp = n.Fbm(u * 0.7f + 3.1f, v * 0.7f, 3) * 0.6f;
        return 0.5f + 0.5f * n.Fbm(u + warp, v * 2.2f - warp, 6);
    };

    canvas.Shade([&](float x, float y) {
        // The sky gradient runs from 0 at the top to 1 at the horizon; rows below the horizon
        // clamp to its last colour.
        Rgb c = sky.colours.At(Clamp01(y / hy));
        // Stretching dy by 1.4 makes the glow wider than it is tall.
        const float dx = x - sx, dy = (y - sy) * 1.4f;
        const float d = std::sqrt(dx * dx + dy * dy) / glowR;
        // A Gaussian core gives the bright centre and a slower exponential term the long tail.
        const float glow = sky.glowStrength * (std::exp(-d * d) + 0.35f * std::exp(-d * 1.2f));
        c = Screen(c, sky.glow * glow);

        if (sky.stars > 0.f) {
            // A faint diagonal band of distant stars gives the night sky texture.
            const float band = (x / W - 0.2f) * 0.6f - (y / H - 0.1f);
            // The band is brightest where the tilted line passes; exp(−18·band²) falls to half at
            // |band| ≈ 0.2.
            const float milky = std::exp(-band * band * 18.f) * (0.5f + 0.5f * n.Fbm(x / W * 6.f, y / H * 6.f, 5));
            c = Screen(c, Hex(0x6A78A8) * (milky * 0.9f * sky.stars * Smoothstep(hy, hy * 0.5f, y)));
            // One uniform draw per pixel decides whether a star appears. Inside the band, r is
            // lowered so stars are denser there.
            const float r = static_cast<float>(stars.Uniform()) * (1.f - milky * 0.6f);
            // Stars fade out towards the horizon and inside the sun's glow.
            const float visible = sky.stars * Smoothstep(hy, hy * 0.35f, y) * (1.f - Clamp01(glow));
            // At full visibility a pixel gets a star with probability of about 0.4%.
            if (r < 0.004f * visible) {
                // Squaring a uniform value skews star brightness towards dim ones.
                const float b = std::pow(static_cast<float>(stars.Uniform()), 2.f);
                c = Screen(c, Hsv(stars.RangeF(0.55, 0.7), 0.2f, 0.35f + 0.65f * b));
            }
        }

        // Clouds are only drawn above the horizon row.
        if (sky.clouds > 0.f && y < hy - 1.f) {
            const float dens = density(x, y);
            // Opacity ramps up over 0.22 of density above cover and fades in over the last 5% of
            // height above the horizon.
            const float a = Smoothstep(cover, cover + 0.22f, dens) * Smoothstep(0.f, H * 0.05f, hy - y);
            if (a > 0.f) {
                // Brighter where the cloud thins towards the sun.
                const float len = std::max(1.f, std::sqrt((sx - x) * (sx - x) + (sy - y) * (sy - y)));
                // Density is sampled six pixels towards the sun for a cheap self-shadowing test.
                const float toward = density(x + (sx - x) / len * 6.f, y + (sy - y) / len * 6.f);
                // Cloud that is denser here than towards the sun counts as lit. For example, a
                // difference of +0.05 gives 1.0, and −0.06 gives 0.01.
                const float lit = Clamp01(0.55f + (dens - toward) * 9.f);
                Rgb cloud = Mix(sky.cloudShade, sky.cloudLit, lit);
                // Thick cloud takes up to half less of the glow than thin cloud.
                cloud = Screen(cloud, sky.glow * (glow * 0.8f * (1.f - a * 0.5f)));
                // Thin cloud edges let the sky through.
                c = Mix(c, cloud, a * (0.55f + 0.45f * Smoothstep(cover, cover + 0.5f, dens)));
            }
        }
        return c;
    });
}

void PaintDisc(Canvas& canvas, float x, float y, float radius, Rgb core, Rgb halo, float haloSize)
{
    cairo_t* cr = canvas.Cr();
    // The halo gradient runs from 0.8 of the radius out to haloSize radii, fading its alpha from
    // 0.55 to zero.
    SetRadial(cr, x, y, radius * 0.8, radius * haloSize, {{0, halo, 0.55}, {0.3, halo, 0.18}, {1, halo, 0}});
    cairo_arc(cr, x, y, radius * haloSize, 0, 2 * kPi);
    cairo_fill(cr);

    // The disc gradient's inner circle is offset up and left, so the core colour sits off centre
    // towards the top-left.
    cairo_pattern_t* disc = cairo_pattern_create_radial(x - radius * 0.2, y - radius * 0.2, 0, x, y, radius);
    AddStops(disc, {{0, core}, {1, Mix(core, halo, 0.35f)}});
    cairo_set_source(cr, disc);
    cairo_arc(cr, x, y, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
}

void PaintSun(Canvas& canvas, const SkyStyle& sky, float radius, Rgb core, Rgb halo, float haloSize)
{
    // The radius is given as a fraction of canvas width, while the position comes from the sky's
    // sun fractions.
    PaintDisc(canvas, sky.sunX * canvas.Width(), sky.sunY * canvas.Height(), radius * canvas.Width(), core, halo, haloSize);
}

std::vector<float> PaintRange(Canvas& canvas, const RangeStyle& range, uint64_t seed)
{
    const Noise n(seed);
    const int W = canvas.Width();
    const float H = static_cast<float>(canvas.Height());
    constexpr int kSub = 4;  // sub-columns per pixel for anti-aliased crests

    // The profile has kSub samples per pixel column plus two spares.
    std::vector<float> raw(size_t(W) * kSub + 2);
    for (size_t i = 0; i < raw.size(); ++i) {
        // peaks sets how many noise units span the canvas width; the +10 offset moves the slice
        // along the noise.
        const float u = (static_cast<float>(i) / kSub) / W * range.peaks + 10.f;
        raw[i] = Profile(n, u, range.rugged);
    }
    const auto [lo, hi] = std::minmax_element(raw.begin(), raw.end());
    // The span is at least 1e-4, so a flat profile does not divide by zero.
    const float span = std::max(1e-4f, *hi - *lo);
    const float baseY = range.base * H;
    std::vector<float> top(raw.size());
    const float fadeW = 0.08f * W;
    for (size_t i = 0; i < raw.size(); ++i) {
        const float x = static_cast<float>(i) / kSub;
        const float extent = Smoothstep(range.from * W, range.from * W + fadeW, x) *
                             Smoothstep(range.to * W, range.to * W - fadeW, x);
        // top holds the crest y for each sub-column, and 1e9 outside the range's extent means
        // nothing is covered. The lowest sample stands 0.12·height·H above the base. For example,
        // H = 600 and height 0.3 put it 21.6 px up at full extent. The extent also tapers the
        // range down to the base over 8% of the width at from and to.
        top[i] = extent <= 0.f ? 1e9f : baseY + 1.f - (1.f + range.height * H * (0.12f + 0.88f * (raw[i] - *lo) / span)) * extent;
    }

    // fs ties the face texture frequency to the number of peaks across the width.
    const float fs = range.peaks / W * 6.f;
    canvas.Rework([&](float x, float y, Rgb c) {
        const int col = static_cast<int>(x);
        const size_t i0 = size_t(col) * kSub;
        float cover = 0.f;
        // Each sub-column contributes coverage rising linearly over one pixel around its crest,
        // and averaging the four anti-aliases the skyline.
        for (int s = 0; s < kSub; ++s)
            cover += Clamp01(y - top[i0 + s] + 0.5f);
        cover /= kSub;
        if (cover <= 0.f)
            return c;
        // The middle sub-column gives the crest height used for shading.
        const float crest = top[i0 + kSub / 2];
        const float depth = y - crest;
        // depthShare runs from 0 at the crest to 1 at the base line.
        const float depthShare = Clamp01(depth / std::max(1.f, baseY - crest));
        // This is the crest height two columns to the right minus one column to the left, halved,
        // with indices clamped at the ends. It is positive where the crest descends to the right.
        const float crestSlope = (top[std::min(i0 + kSub * 2, top.size() - 1)] - top[i0 > size_t(kSub) ? i0 - kSub : 0]) / 2.f;

        // Faces: near the crest they follow the skyline, lower down a
        // vertically stretched height field carves gullies and buttresses.
        const float gx = range.rugged > 0.5f
            ? n.Ridged((x + 1.5f) * fs * 1.6f, y * fs * 0.55f, 5) - n.Ridged((x - 1.5f) * fs * 1.6f, y * fs * 0.55f, 5)
            : n.Fbm((x + 2.f) * fs, y * fs * 2.f, 4) - n.Fbm((x - 2.f) * fs, y * fs * 2.f, 4);
        // The crest's influence decays exponentially with depth over crestReach of the canvas
        // height.
        const float crestWeight = std::exp(-depth / (H * range.crestReach));
        // tanh bounds the slope term to ±1. The noise gradient takes over as the crest weight
        // decays.
        float face = std::tanh(crestSlope * 1.2f) * crestWeight + gx * 4.f * range.texture * (1.f - 0.5f * crestWeight);
        face *= range.light;
        float grain = n.Fbm(x * 0.08f, y * 0.08f, 3) * 0.12f * range.texture;
        if (range.ripples > 0.f) {
            const float wave = std::sin((y * 0.55f + x * 0.12f + n.Fbm(x * 0.01f, y * 0.02f, 3) * 30.f) *
                                        (1.2f + 2.f * (1.f - depthShare)));
            grain += wave * 0.08f * range.ripples;
        }
        // With no face or grain the rock shade is 0.45, slightly towards the dark colour.
        const float shade = Clamp01(0.45f + 0.5f * face + grain);
        Rgb rock = Mix(range.dark, range.lit, shade);
        if (range.strata > 0.f) {
            // About 38 strata span the canvas height, warped by low-frequency noise.
            const float layer = y / H * 38.f + n.Fbm(x * 0.004f, y * 0.01f, 3) * 3.f;
            const float band = 0.5f + 0.5f * std::sin(layer) * std::sin(layer * 0.37f + 1.f);
            // Strata darken the rock inside bands and add a warm tint between them.
            rock = rock * (1.f - range.strata * 0.55f * band) + Hex(0xFFE0B0) * (range.strata * 0.12f * (1.f - band));
        }

        // A snowLine of 1 disables snow.
        if (range.snowLine < 1.f) {
            // The snow line lies below the crest by (1 − snowLine) of the crest-to-base depth,
            // scaled by noise to between 55% and 100%.
            const float line = (1.f - range.snowLine) * (baseY - crest) *
                               (0.55f + 0.45f * n.Fbm(x * 0.01f, 3.3f, 3)) ;
            const float patch = n.Fbm(x * fs * 2.f, y * fs * 3.f, 4);
            // The snow edge blends over about 12 px. The second factor keeps snow off faces turned
            // far from the light.
            const float snowy = Smoothstep(line + 6.f, line - 6.f, depth + patch * H * 0.04f) *
                                Smoothstep(-0.25f, 0.1f, face + patch * 0.5f + 0.15f);
            // Shaded snow takes a bluish tint; snow facing the light keeps the full snow colour.
            const Rgb snow = Mix(range.snow * Rgb{0.62f, 0.7f, 0.86f}, range.snow, Clamp01(0.35f + 0.7f * face));
            rock = Mix(rock, snow, snowy);
        }
        // Haze grows with the square of depthShare, so the base of the range fades most.
        const float haze = Clamp01(range.hazeAll + range.hazeBase * depthShare * depthShare);
        rock = Mix(rock, range.haze, haze);
        return Mix(c, rock, cover);
    });
    // The crest y of each pixel column is returned. Columns outside the extent hold 1e9, which
    // PaintTreeRow treats as too low to plant.
    std::vector<float> skyline(W);
    for (int x = 0; x < W; ++x)
        skyline[x] = top[size_t(x) * kSub + kSub / 2];
    return skyline;
}

void PaintWater(Canvas& canvas, const WaterStyle& water, uint64_t seed)
{
    const Noise n(seed);
    // The snapshot is taken before Rework, so the reflection reads the scene above and not water
    // already drawn.
    const Image above = canvas.Snapshot();
    const float W = static_cast<float>(canvas.Width()), H = static_cast<float>(canvas.Height());
    const float top = water.top * H;
    const float sunX = water.sunX * W;
    canvas.Rework([&](float x, float y, Rgb c) {
        if (y < top)
            return c;
        // d runs from 0 at the waterline to 1 at the bottom edge.
        const float d = (y - top) / (H - top);
        // Ripples are wide and flat, and grow towards the viewer.
        const float sx = 6.f + 70.f * d, sy = 0.8f + 9.f * d;
        const float wave = n.Fbm(x / sx / 4.f, y / sy / 1.5f, 4);
        const float wave2 = n.Fbm(x / sx / 2.f + 40.f, y / sy + 11.f, 3);
        const float mx = x + wave * water.ripple * (2.f + 14.f * d);
        // Mirroring about the waterline makes a row k pixels below top read the row k pixels above
        // it; reads above the canvas top clamp to row 0.
        const float my = 2.f * top - y + wave2 * water.ripple * (1.f + 5.f * d);
        Rgb r = Sample(above, mx, std::max(0.f, my));
        r = r * (0.82f + 0.16f * wave2);
        r = Mix(r, water.tint, Clamp01(water.tintAmount + 0.3f * d));
        if (water.glitterAmount > 0.f) {
            // The glitter path is 2% of the width wide at the waterline and 18% at the bottom,
            // centred under sunX.
            const float wx = (x - sunX) / (W * (0.02f + 0.16f * d));
            const float path = std::exp(-wx * wx);
            const float sparkle = std::pow(Clamp01(wave * 1.4f + 0.2f), 4.f);
            r = Screen(r, water.glitter * (path * sparkle * water.glitterAmount * 2.f));
        }
        // A thin light seam where the far shore meets the water.
        r = Mix(r, Screen(r, water.glitter * 0.25f), Smoothstep(2.5f, 0.f, y - top));
        return r;
    });
}

namespace {

// A conifer's trunk below its lowest tier: bark brown tinted by the foliage's
// shade (so far trees keep their haze), flaring at the roots, narrowing
// upwards, lit from the side the foliage is lit from. Big trees show furrows.
void PaintConiferTrunk(cairo_t* cr, double x, double base, double h, Rgb dark)
{
    const Rgb bark = Mix(Hex(0x5C4030), dark, 0.35f);
    // The trunk rises to 17% of the tree height. It is 6% of the height wide at the root line,
    // 3.2% at its top, and flares to 9%.
    const double top = base - h * 0.17, half = h * 0.03, topHalf = h * 0.016, flare = h * 0.045;
    cairo_move_to(cr, x - flare, base);
    cairo_curve_to(cr, x - half, base - h * 0.01, x - half, base - h * 0.03, x - half, base - h * 0.05);
    cairo_line_to(cr, x - topHalf, top);
    cairo_line_to(cr, x + topHalf, top);
    cairo_line_to(cr, x + half, base - h * 0.05);
    cairo_curve_to(cr, x + half, base - h * 0.03, x + half, base - h * 0.01, x + flare, base);
    cairo_close_path(cr);
    SetLinear(cr, x - half, 0, x + half, 0,
              {{0, bark * 0.45f}, {0.35, bark * 0.8f}, {0.7, Mix(bark, Hex(0xB08A66), 0.35f)}, {1, bark * 0.7f}});
    cairo_fill(cr);
    // Trees under 60 px tall skip the bark furrows.
    if (h < 60.0)
        return;
    cairo_set_line_width(cr, std::max(0.8, h * 0.003));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, bark * 0.35f, 0.7);
    for (const double f : {-0.6, -0.2, 0.25, 0.65}) {
        cairo_move_to(cr, x + f * half, base - h * 0.012);
        cairo_curve_to(cr, x + f * half * 0.9, base - h * 0.07, x + f * topHalf * 1.2, base - h * 0.11, x + f * topHalf,
                       top);
        cairo_stroke(cr);
    }
}

} // namespace

void PaintConifer(cairo_t* cr, double x, double base, double h, Rgb dark, Rgb lit, Rng& rng, bool snowy)
{
    // The trunk is painted first so the foliage tiers cover its upper part.
    PaintConiferTrunk(cr, x, base, h, dark);
    const int layers = rng.Int(6, 9);
    const double lean = rng.Range(-0.03, 0.03) * h;
    for (int i = 0; i < layers; ++i) {
        const double t = static_cast<double>(i) / layers;
        // Tier bottoms start 10% of the height above the base and climb through 78% of it.
        const double yb = base - h * 0.1 - t * h * 0.78;
        // The top tier reaches the full height; lower tiers get a top height that shrinks from
        // 0.3h to 0.18h, overlapping the tier above.
        const double yt = i == layers - 1 ? base - h : yb - h * (0.3 - 0.12 * t);
        // The half-width tapers from 0.275h at the lowest tier towards 0.035h at the top.
        const double hw = h * (0.24 * std::pow(1.0 - t, 0.9) + 0.035);
        const double cx = x + lean * t;
        cairo_move_to(cr, cx + lean * 0.3, yt);
        cairo_curve_to(cr, cx + hw * 0.3, yt + (yb - yt) * 0.5, cx + hw * 0.8, yb - h * 0.02, cx + hw, yb + h * 0.01);
        const int teeth = rng.Int(4, 7);
        // The bottom edge zigzags right to left, odd teeth rising and even ones dropping, with
        // jitter.
        for (int k = 1; k <= teeth; ++k) {
            const double f = static_cast<double>(k) / teeth;
            const double px = cx + hw - 2.0 * hw * f;
            const double py = yb + (k % 2 ? -h * 0.025 : h * 0.012) + rng.Range(-0.01, 0.01) * h;
            cairo_line_to(cr, px, py);
        }
        cairo_curve_to(cr, cx - hw * 0.8, yb - h * 0.02, cx - hw * 0.3, yt + (yb - yt) * 0.5, cx + lean * 0.3, yt);
        cairo_close_path(cr);
        SetLinear(cr, cx - hw, 0, cx + hw, 0, {{0, dark}, {0.55, Mix(dark, lit, 0.45f)}, {1, lit}});
        // Snowy trees take this branch for every tier and so never get needle tufts.
        if (snowy) {
            // Snow lies on the upper face of every tier.
            cairo_fill(cr);
            const Rgb snow = Mix(Hex(0xE8F0FF), lit, 0.15f);
            SetColour(cr, snow);
            cairo_move_to(cr, cx + lean * 0.3, yt);
            cairo_curve_to(cr, cx + hw * 0.35, yt + (yb - yt) * 0.45, cx + hw * 0.75, yb - h * 0.05, cx + hw * 0.95, yb - h * 0.005);
            for (int k = 1; k <= 6; ++k) {
                const double f = k / 6.0;
                cairo_line_to(cr, cx + hw * 0.95 - 1.9 * hw * f, yb - h * (0.035 + 0.03 * (k % 2)) - (1 - std::fabs(f - 0.5) * 2) * h * 0.02);
            }
            cairo_curve_to(cr, cx - hw * 0.75, yb - h * 0.05, cx - hw * 0.35, yt + (yb - yt) * 0.45, cx + lean * 0.3, yt);
            cairo_close_path(cr);
            cairo_fill(cr);
            continue;
        }
        if (h < 60.0) {
            cairo_fill(cr);
            continue;
        }
        // Big trees get needle tufts so close-up pieces are not flat.
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        cairo_set_line_width(cr, std::max(1.0, h * 0.006));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The tuft count scales with the tier's area; hw 30 and a 40 px tall tier give 96 tufts.
        const int tufts = static_cast<int>(hw * (yb - yt) * 0.08);
        for (int k = 0; k < tufts; ++k) {
            const double px = cx + rng.Range(-hw, hw), py = rng.Range(yt, yb + h * 0.02);
            const float side = static_cast<float>((px - cx) / hw * 0.5 + 0.5);
            const float tone = Clamp01(side + rng.RangeF(-0.35, 0.35));
            SetColour(cr, Mix(dark * 0.7f, lit * 1.15f, tone), 0.8);
            const double len = h * rng.Range(0.015, 0.035);
            const double dir = px < cx ? -1.0 : 1.0;
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + dir * len, py + len * 0.45);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
}

void PaintRoundTree(cairo_t* cr, double x, double base, double h, Rgb dark, Rgb lit, Rng& rng)
{
    const Rgb bark = Hex(0x4A3526);
    SetColour(cr, bark);
    cairo_move_to(cr, x - h * 0.045, base);
    cairo_curve_to(cr, x - h * 0.02, base - h * 0.25, x - h * 0.03, base - h * 0.4, x - h * 0.01, base - h * 0.55);
    cairo_line_to(cr, x + h * 0.015, base - h * 0.55);
    cairo_curve_to(cr, x + h * 0.025, base - h * 0.4, x + h * 0.02, base - h * 0.25, x + h * 0.045, base);
    cairo_close_path(cr);
    cairo_fill(cr);

    struct Blob {
        double x, y, r;
    };
    std::vector<Blob> blobs;
    const int count = rng.Int(11, 17);
    for (int i = 0; i < count; ++i) {
        // The square root of a uniform value spreads blobs evenly over the crown's ellipse rather
        // than crowding its centre.
        const double a = rng.Range(0, 2 * kPi), rr = std::sqrt(rng.Uniform());
        blobs.push_back({x + std::cos(a) * rr * h * 0.3, base - h * 0.62 + std::sin(a) * rr * h * 0.24,
                         h * rng.Range(0.1, 0.17)});
    }
    // Blobs are sorted by y so lower blobs paint over higher ones.
    std::sort(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) { return a.y < b.y; });
    for (const Blob& b : blobs) {
        const Rgb mid = Mix(dark, lit, 0.5f);
        // The highlight is offset up and right of each blob centre.
        cairo_pattern_t* g = cairo_pattern_create_radial(b.x + b.r * 0.35, b.y - b.r * 0.4, b.r * 0.1, b.x, b.y, b.r);
        AddStops(g, {{0, lit}, {0.5, mid}, {1, dark}});
        cairo_set_source(cr, g);
        // Ragged outline: a ring of small bumps instead of a plain circle.
        const int bumps = 9;
        for (int k = 0; k <= bumps; ++k) {
            const double a = 2 * kPi * k / bumps;
            // The factor (k·7) mod 3 cycles the bump radius through 0.9, 1.0 and 1.1 of b.r. k = 0
            // and k = 9 both give 0.9, so the ring closes where it began.
            const double rad = b.r * (0.9 + 0.1 * ((k * 7) % 3));
            if (k == 0)
                cairo_move_to(cr, b.x + rad, b.y);
            else
                cairo_curve_to(cr, b.x + std::cos(a - 0.45) * b.r * 1.12, b.y + std::sin(a - 0.45) * b.r * 1.12,
                               b.x + std::cos(a - 0.2) * b.r * 1.1, b.y + std::sin(a - 0.2) * b.r * 1.1,
                               b.x + std::cos(a) * rad, b.y + std::sin(a) * rad);
        }
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Trees under 40 px tall skip the leaf highlights.
    if (h < 40.0)
        return;
    // Leaves catching the light, so a crown is not one smooth ball.
    const int leaves = static_cast<int>(h * 4.0);
    for (int i = 0; i < leaves; ++i) {
        const double a = rng.Range(0, 2 * kPi), rr = std::sqrt(rng.Uniform());
        const double lx = x + std::cos(a) * rr * h * 0.36, ly = base - h * 0.62 + std::sin(a) * rr * h * 0.3;
        // Leaves brighten towards the right and the top of the crown, with random variation.
        const float lightness = Clamp01(static_cast<float>(0.5 + (lx - x) / h * 1.2 - (ly - base + h * 0.62) / h * 1.2) +
                                        rng.RangeF(-0.3, 0.3));
        SetColour(cr, Mix(dark * 0.8f, lit * 1.1f, lightness), 0.85);
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, rng.Range(0, kPi));
        cairo_scale(cr, 1.0, 0.55);
        cairo_arc(cr, 0, 0, h * rng.Range(0.012, 0.022), 0, 2 * kPi);
        // Restoring before filling leaves the squashed, rotated path in place while later drawing
        // gets the untransformed state back.
        cairo_restore(cr);
        cairo_fill(cr);
    }
}

void PaintBirch(cairo_t* cr, double x, double base, double h, Rgb dark, Rgb lit, Rng& rng)
{
    // w is the trunk's half-width at the base; it narrows to 0.4·w at 92% of the height.
    const double w = h * 0.035;
    cairo_pattern_t* bark = cairo_pattern_create_linear(x - w, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgb(bark, 0, 0.72, 0.72, 0.7);
    cairo_pattern_add_color_stop_rgb(bark, 0.6, 0.97, 0.96, 0.93);
    cairo_pattern_add_color_stop_rgb(bark, 1, 0.85, 0.84, 0.8);
    cairo_set_source(cr, bark);
    cairo_move_to(cr, x - w, base);
    cairo_line_to(cr, x - w * 0.4, base - h * 0.92);
    cairo_line_to(cr, x + w * 0.4, base - h * 0.92);
    cairo_line_to(cr, x + w, base);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(bark);
    SetColour(cr, Hex(0x2A2420));
    // Nine dark bark marks are placed at random heights, narrowing with the trunk.
    for (int i = 0; i < 9; ++i) {
        const double t = rng.Range(0.05, 0.85);
        const double ww = w * (1.0 - t * 0.6);
        cairo_rectangle(cr, x - ww + rng.Range(0, ww), base - h * t, ww * rng.Range(0.4, 1.0), h * 0.008);
        cairo_fill(cr);
    }
    // Forty translucent dots form the crown around 70% of the height.
    for (int i = 0; i < 40; ++i) {
        const double a = rng.Range(0, 2 * kPi), rr = std::sqrt(rng.Uniform());
        const double bx = x + std::cos(a) * rr * h * 0.22, by = base - h * 0.7 + std::sin(a) * rr * h * 0.25;
        SetColour(cr, Mix(dark, lit, static_cast<float>(rng.Uniform())), 0.85);
        cairo_arc(cr, bx, by, h * rng.Range(0.025, 0.05), 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void PaintPalm(cairo_t* cr, double x, double base, double h, double lean, Rgb dark, Rgb lit, Rng& rng)
{
    const double tx = x + lean * h, ty = base - h;
    // The spine bends quadratically, so the trunk leans most near the top; tx, ty is its tip.
    auto spine = [&](double t, double& px, double& py) {
        px = x + lean * h * t * t;
        py = base - h * t;
    };
    // Trunk: one tapering band, shaded across, with ring scars.
    const int steps = 24;
    cairo_new_path(cr);
    // The outline runs up the left edge and back down the right, and the half-width tapers from
    // 0.04h to 0.022h.
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i <= steps; ++i) {
            const double t = side == 0 ? double(i) / steps : double(steps - i) / steps;
            double px, py;
            spine(t, px, py);
            const double w = h * (0.04 - 0.018 * t) * (side == 0 ? -1.0 : 1.0);
            cairo_line_to(cr, px + w, py);
        }
    }
    cairo_close_path(cr);
    cairo_pattern_t* bark = cairo_pattern_create_linear(x - h * 0.05, 0, x + h * 0.05 + lean * h * 0.5, 0);
    cairo_pattern_add_color_stop_rgb(bark, 0, 0.24, 0.17, 0.12);
    cairo_pattern_add_color_stop_rgb(bark, 0.6, 0.55, 0.43, 0.3);
    cairo_pattern_add_color_stop_rgb(bark, 1, 0.36, 0.27, 0.2);
    cairo_set_source(cr, bark);
    cairo_fill(cr);
    cairo_pattern_destroy(bark);
    cairo_set_line_width(cr, std::max(0.8, h * 0.004));
    SetColour(cr, Hex(0x2A1C12), 0.7);
    // Thirty-nine ring scars are drawn as shallow arcs across the trunk.
    for (int i = 1; i < 40; ++i) {
        const double t = i / 40.0;
        double px, py;
        spine(t, px, py);
        const double w = h * (0.04 - 0.018 * t);
        cairo_move_to(cr, px - w, py);
        cairo_curve_to(cr, px - w * 0.3, py + w * 0.35, px + w * 0.3, py + w * 0.35, px + w, py);
        cairo_stroke(cr);
    }
    // Fronds: serrated leaf blades along drooping spines.
    const int fronds = rng.Int(9, 12);
    for (int f = 0; f < fronds; ++f) {
        // Fronds fan over 3.4 radians centred on straight up, with a small random jitter.
        const double a = -kPi / 2 + (f + 0.5 - fronds / 2.0) / fronds * 3.4 + rng.Range(-0.12, 0.12);
        const double len = h * rng.Range(0.42, 0.55);
        // The frond end is pulled down by 0.45 of its length, so fronds droop.
        const double ex = tx + std::cos(a) * len, ey = ty + std::sin(a) * len * 0.5 + len * 0.45;
        const double mx = tx + std::cos(a) * len * 0.55, my = ty + std::sin(a) * len * 0.6 - len * 0.12;
        // Gives the quadratic Bézier point at t and its unit normal. The 1e-6 floor avoids
        // dividing by a zero-length tangent.
        auto point = [&](double t, double& px, double& py, double& nx, double& ny) {
            px = (1 - t) * (1 - t) * tx + 2 * (1 - t) * t * mx + t * t * ex;
            py = (1 - t) * (1 - t) * ty + 2 * (1 - t) * t * my + t * t * ey;
            const double dx = 2 * (1 - t) * (mx - tx) + 2 * t * (ex - mx);
            const double dy = 2 * (1 - t) * (my - ty) + 2 * t * (ey - my);
            const double l = std::max(1e-6, std::hypot(dx, dy));
            nx = -dy / l;
            ny = dx / l;
        };
        const int seg = 30;
        cairo_new_path(cr);
        for (int side = -1; side <= 1; side += 2) {
            for (int i = 0; i <= seg; ++i) {
                const int k = side < 0 ? i : seg - i;
                const double t = double(k) / seg;
                double px, py, nx, ny;
                point(t, px, py, nx, ny);
                // Width follows a sine envelope raised to 0.6. Odd samples are full width and even
                // ones 45%, which serrates the blade.
                const double w = len * 0.16 * std::pow(std::sin(kPi * std::min(1.0, t * 1.1)), 0.6) * (k % 2 ? 1.0 : 0.45);
                cairo_line_to(cr, px + side * nx * w + (k % 2 ? (ex - tx) * 0.03 : 0.0),
                              py + side * ny * w + (k % 2 ? len * 0.04 : 0.0));
            }
        }
        cairo_close_path(cr);
        const float tone = rng.RangeF(0.3, 1.0);
        const Rgb c = Mix(dark, lit, tone);
        SetLinear(cr, tx, ty, ex, ey, {{0, c * 0.7f}, {0.5, c}, {1, c * 0.8f}});
        cairo_fill(cr);
        SetColour(cr, Mix(c, lit * 1.3f, 0.5f), 0.8);
        cairo_set_line_width(cr, std::max(0.8, h * 0.005));
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, mx, my, mx, my, ex, ey);
        cairo_stroke(cr);
    }
    // Four dark nuts hang just below the crown.
    for (int i = 0; i < 4; ++i) {
        SetColour(cr, Hex(0x4A3420));
        cairo_arc(cr, tx + rng.Range(-0.03, 0.03) * h, ty + h * rng.Range(0.01, 0.04), h * 0.018, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void PaintTreeRow(Canvas& canvas, const TreeRow& row, Rng& rng)
{
    cairo_t* cr = canvas.Cr();
    const double W = canvas.Width(), H = canvas.Height();
    struct Tree {
        double x, base, h;
    };
    std::vector<Tree> trees;
    // Each gap is row.spacing of the width scaled by a random factor from 0.4 to 1.6.
    for (double x = row.from * W; x < row.to * W; x += row.spacing * W * rng.Range(0.4, 1.6)) {
        double base = (row.y + row.yJitter * rng.Gauss()) * H;
        if (row.ground) {
            // The column is clamped into the ground vector, so trees at the ends still find a
            // ground height.
            const int col = std::clamp(static_cast<int>(x), 0, static_cast<int>(row.ground->size()) - 1);
            // Trees sink a random amount below the ground line. Those more than 20% of the height
            // below the bottom edge are skipped, which includes 1e9 crest values from PaintRange.
            base = (*row.ground)[col] + row.sink * H * rng.Uniform() + 2.0;
            if (base > H * 1.2)
                continue;
        }
        trees.push_back({x, base, row.size * H * rng.Range(0.7, 1.3)});
    }
    // Trees are sorted by base so nearer, lower trees paint over farther ones.
    std::sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.base < b.base; });
    for (const Tree& t : trees) {
        Rgb dark = row.dark, lit = row.lit;
        // A non-empty palette replaces lit for each tree, and dark is then derived from it.
        if (!row.palette.empty()) {
            lit = row.palette[size_t(rng.Int(0, static_cast<int>(row.palette.size()) - 1))];
            dark = Mix(lit * 0.4f, row.dark, 0.4f);
        }
        // Colour variation is applied before haze, so hazy rows stay close to the haze colour.
        dark = Mix(Vary(dark, rng, row.colourSpread), row.haze, row.hazeAmount);
        lit = Mix(Vary(lit, rng, row.colourSpread), row.haze, row.hazeAmount);
        switch (row.kind) {
        case TreeKind::Conifer: PaintConifer(cr, t.x, t.base, t.h, dark, lit, rng); break;
        case TreeKind::SnowyConifer: PaintConifer(cr, t.x, t.base, t.h, dark, lit, rng, true); break;
        case TreeKind::Round: PaintRoundTree(cr, t.x, t.base, t.h, dark, lit, rng); break;
        case TreeKind::Birch: PaintBirch(cr, t.x, t.base, t.h, dark, lit, rng); break;
        case TreeKind::Palm: PaintPalm(cr, t.x, t.base, t.h, rng.Range(-0.25, 0.25), dark, lit, rng); break;
        }
    }
}

void PaintHouse(cairo_t* cr, double x, double base, double w, Rgb wall, Rgb roof, bool snowRoof, Rng& rng)
{
    // The wall and roof heights are random fractions of the house width.
    const double h = w * rng.Range(0.55, 0.75);
    const double roofH = w * rng.Range(0.35, 0.5);
    // Logs: alternating bands with a little shading.
    const int logs = 7;
    for (int i = 0; i < logs; ++i) {
        const double y0 = base - h + h * i / logs;
        const Rgb hi = wall * 1.15f, lo = wall * 0.6f;
        SetLinear(cr, 0, y0, 0, y0 + h / logs, {{0, lo}, {0.4, hi}, {1, lo}});
        // Each log band extends half a pixel into the next, so the bands overlap.
        cairo_rectangle(cr, x - w / 2, y0, w, h / logs + 0.5);
        cairo_fill(cr);
    }
    // Windows with a warm glow spilling out.
    const int windows = w > 60 ? 2 : 1;
    for (int i = 0; i < windows; ++i) {
        const double wx = x + (windows == 1 ? 0.0 : (i == 0 ? -w * 0.22 : w * 0.22));
        const double wy = base - h * 0.55, ww = w * 0.16, wh = h * 0.3;
        cairo_pattern_t* glow = cairo_pattern_create_radial(wx, wy + wh / 2, 0, wx, wy + wh / 2, w * 0.45);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.75, 0.35, 0.45);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.6, 0.2, 0.0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, wx, wy + wh / 2, w * 0.45, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        SetColour(cr, Hex(0x3A2414));
        cairo_rectangle(cr, wx - ww / 2 - 2, wy - 2, ww + 4, wh + 4);
        cairo_fill(cr);
        cairo_pattern_t* pane = cairo_pattern_create_radial(wx, wy + wh * 0.6, 0, wx, wy + wh * 0.6, wh);
        cairo_pattern_add_color_stop_rgb(pane, 0, 1.0, 0.93, 0.6);
        cairo_pattern_add_color_stop_rgb(pane, 1, 0.95, 0.55, 0.15);
        cairo_set_source(cr, pane);
        cairo_rectangle(cr, wx - ww / 2, wy, ww, wh);
        cairo_fill(cr);
        cairo_pattern_destroy(pane);
        SetColour(cr, Hex(0x3A2414));
        cairo_set_line_width(cr, std::max(1.0, w * 0.015));
        cairo_move_to(cr, wx, wy);
        cairo_line_to(cr, wx, wy + wh);
        cairo_move_to(cr, wx - ww / 2, wy + wh / 2);
        cairo_line_to(cr, wx + ww / 2, wy + wh / 2);
        cairo_stroke(cr);
    }
    // Roof with eaves overhanging the walls, and a chimney.
    const double eave = w * 0.1;
    SetColour(cr, roof * 0.6f);
    // The chimney is drawn before the roof so the roof covers its lower part.
    cairo_rectangle(cr, x + w * 0.18, base - h - roofH * 0.9, w * 0.1, roofH * 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, x - w / 2 - eave, base - h + 2);
    cairo_line_to(cr, x, base - h - roofH);
    cairo_line_to(cr, x + w / 2 + eave, base - h + 2);
    cairo_close_path(cr);
    SetLinear(cr, x - w / 2, 0, x + w / 2, 0, {{0, roof * 0.7f}, {1, roof * 1.25f}});
    cairo_fill(cr);
    if (snowRoof) {
        SetColour(cr, Hex(0xF2F6FF));
        // The snow cap follows the roof slightly wider and higher, then returns along a zigzag
        // lower edge.
        cairo_move_to(cr, x - w / 2 - eave * 1.2, base - h + 1);
        cairo_line_to(cr, x, base - h - roofH - w * 0.04);
        cairo_line_to(cr, x + w / 2 + eave * 1.2, base - h + 1);
        for (int k = 1; k < 8; ++k) {
            const double f = k / 8.0;
            cairo_line_to(cr, x + w / 2 + eave - (w + 2 * eave) * f, base - h + 1 + (k % 2 ? w * 0.05 : w * 0.02));
        }
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void PaintRays(Canvas& canvas, float x, float y, Rgb colour, float strength, Rng& rng)
{
    cairo_t* cr = canvas.Cr();
    const double W = canvas.Width(), H = canvas.Height();
    const double sx = x * W, sy = y * H, reach = std::hypot(W, H) * 1.2;
    cairo_push_group(cr);
    for (int i = 0; i < 14; ++i) {
        // Angles centre on π/2, which points down the canvas, spread by up to 1.1 radians either
        // side.
        const double a = kPi * 0.5 + rng.Range(-1.1, 1.1);
        const double wid = rng.Range(0.02, 0.07);
        const double alpha = strength * rng.Range(0.3, 1.0);
        // Each ray fades radially from the source, dropping to a quarter of its alpha at 70% of
        // the reach.
        SetRadial(cr, sx, sy, 0, reach, {{0, colour, alpha}, {0.7, colour, alpha * 0.25}, {1, colour, 0}});
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + std::cos(a - wid) * reach, sy + std::sin(a - wid) * reach);
        cairo_line_to(cr, sx + std::cos(a + wid) * reach, sy + std::sin(a + wid) * reach);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    // The group is composited with SCREEN and a blur radius of 1.2% of the width, then OVER is
    // restored.
    PopBlurred(cr, static_cast<int>(W * 0.012), 1.0);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void PaintAurora(Canvas& canvas, float low, float high, Rgb base, Rgb crown, uint64_t seed)
{
    const Noise n(seed);
    const float W = static_cast<float>(canvas.Width()), H = static_cast<float>(canvas.Height());
    canvas.Rework([&](float x, float y, Rgb c) {
        // Curtain foot wanders across the sky; rays hang upwards from it.
        const float foot = (low - (high - low) * 0.35f * (0.5f + 0.5f * n.Fbm(x / W * 2.2f, 1.7f, 4))) * H;
        // above is 0 at the foot and 1 one full span higher.
        const float above = (foot - y) / ((high - low) * H);
        // Pixels well below the foot or above 1.2 spans keep their colour.
        if (above < -0.08f || above > 1.2f)
            return c;
        const float rays = 0.55f + 0.45f * n.Fbm(x / W * 18.f + n.Fbm(x / W * 3.f, y / H * 2.f, 2) * 2.f, y / H * 1.5f, 3);
        const float fadeUp = std::exp(-std::max(0.f, above) * 2.6f);
        const float edge = Smoothstep(-0.08f, 0.02f, above);
        const float band = 0.5f + 0.5f * n.Fbm(x / W * 1.5f + 7.f, 0.3f, 3);
        const float i = Clamp01(rays * rays * fadeUp * edge * (0.4f + 0.9f * band));
        // The light shifts from base at the foot to crown about 0.9 spans up.
        const Rgb light = Mix(base, crown, Clamp01(above * 1.1f));
        return Screen(c, light * (i * 1.3f));
    });
}

void PaintMeadow(Canvas& canvas, const MeadowStyle& meadow, Rng& rng)
{
    const Noise n(rng.NextU64());
    const float W = static_cast<float>(canvas.Width()), H = static_cast<float>(canvas.Height());
    const float top = meadow.top * H;
    canvas.Rework([&](float x, float y, Rgb c) {
        if (y < top)
            return c;
        // d runs from 0 at the meadow top to 1 at the bottom.
        const float d = (y - top) / (H - top);
        const float patches = n.Fbm(x * 0.01f, y * 0.03f, 4);
        const float streaks = n.Fbm(x * 0.15f / (0.3f + d), y * 0.02f, 3);
        Rgb g = Mix(meadow.far, meadow.near, d);
        g = Mix(g, meadow.lit, Clamp01(0.3f + 0.5f * patches));
        g = g * (0.85f + 0.25f * streaks);
        // The meadow blends in over two rows at its top edge.
        return Mix(c, g, Smoothstep(0.f, 2.f, y - top));
    });

    cairo_t* cr = canvas.Cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    struct Item {
        float x, y;
        bool flower;
    };
    std::vector<Item> items;
    // There are four grass blades per pixel of width.
    const int blades = static_cast<int>(W * 4.f);
    for (int i = 0; i < blades; ++i) {
        // The square root of a uniform value places more items towards the bottom, nearer the
        // viewer.
        const float d = std::sqrt(static_cast<float>(rng.Uniform()));
        items.push_back({static_cast<float>(rng.Range(0, W)), top + d * (H - top) + 4.f, false});
    }
    for (int i = 0; i < meadow.flowers; ++i) {
        const float d = std::sqrt(static_cast<float>(rng.Uniform()));
        items.push_back({static_cast<float>(rng.Range(0, W)), top + d * (H - top) + 3.f, true});
    }
    // Items are sorted by y so nearer blades and flowers overlap farther ones.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.y < b.y; });
    for (const Item& it : items) {
        const float d = Clamp01((it.y - top) / (H - top));
        if (!it.flower) {
            // Blades lengthen from about 3 px at the top to about 29 px at the bottom, times a
            // random factor.
            const double len = (3.0 + 26.0 * d) * rng.Range(0.6, 1.4);
            const double bend = rng.Range(-0.5, 0.5) * len;
            SetColour(cr, Mix(meadow.far, meadow.lit, static_cast<float>(rng.Range(0.1, 1.0))) * (0.7f + 0.3f * d), 0.9);
            cairo_set_line_width(cr, 0.6 + 1.6 * d);
            cairo_move_to(cr, it.x, it.y);
            cairo_curve_to(cr, it.x, it.y - len * 0.5, it.x + bend * 0.5, it.y - len * 0.8, it.x + bend, it.y - len);
            cairo_stroke(cr);
        } else {
            const double r = 1.2 + 5.0 * d;
            const Rgb petal = meadow.petals[rng.Int(0, 3)];
            const double fy = it.y - r * 2.5;
            SetColour(cr, meadow.far * 0.8f);
            cairo_set_line_width(cr, 0.5 + d);
            cairo_move_to(cr, it.x, it.y);
            cairo_line_to(cr, it.x, fy);
            cairo_stroke(cr);
            for (int k = 0; k < 5; ++k) {
                // Offsetting by it.x turns each flower's petal ring differently.
                const double a = 2 * kPi * k / 5 + it.x;
                SetColour(cr, Mix(petal, Hex(0xFFFFFF), static_cast<float>(k % 2) * 0.2f));
                cairo_arc(cr, it.x + std::cos(a) * r * 0.7, fy + std::sin(a) * r * 0.55, r * 0.55, 0, 2 * kPi);
                cairo_fill(cr);
            }
            SetColour(cr, Hex(0xFFD23A));
            cairo_arc(cr, it.x, fy, r * 0.35, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
}

} // namespace assetgen::landscape
