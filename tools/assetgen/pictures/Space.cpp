/*
 * Paints eight procedural space pictures and registers them as one picture category. Each scene
 * function takes a canvas and a seeded Rng and builds the picture in layers. It starts with a
 * nebula background from the space kit, then adds stars, planets, galaxies or landscape ranges,
 * and ends with FinishPicture. Later layers paint over earlier ones, so call order decides what is
 * in front. Every noise field and planet takes its own seed from the shared Rng, so the whole
 * scene follows from the Rng's starting state and from the order of draws.
 */
#include "../Catalogue.h"
#include "../Noise.h"
#include "Finish.h"
#include "LandscapeKit.h"
#include "SpaceKit.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace space;

// Banded palette for gas giants, shared by RingedGiant and PlanetParade; SurfaceAt reads it
// cyclically, and reads the stop at 0.95 for the storm colour.
const Gradient kJovian{{0.f, Hex(0xE8D2B0)}, {0.18f, Hex(0xC08A5A)}, {0.35f, Hex(0xF0E0C8)}, {0.5f, Hex(0xA8603A)},
                       {0.68f, Hex(0xE8C89A)}, {0.85f, Hex(0x8A5A3A)}, {0.95f, Hex(0xD05A3A)}};
// Grey crater palette, from dark lows to pale highs, used for the airless moons.
const Gradient kMoonRock{{0.f, Hex(0x3A3634)}, {0.5f, Hex(0x8A847A)}, {1.f, Hex(0xD8D2C4)}};
// Land palette for Terran surfaces; SurfaceAt uses it only above sea level, so it holds no ocean
// colours.
const Gradient kContinents{{0.f, Hex(0x3A7A3A)}, {0.35f, Hex(0x8A9A4A)}, {0.6f, Hex(0xB8905A)}, {1.f, Hex(0xE8E0D0)}};

// Ringed gas giant right of centre with a small rock moon in the upper left, over a three-gas
// nebula.
void RingedGiant(Canvas& c, Rng& rng)
{
    NebulaStyle neb;
    neb.gas[0] = Hex(0x8A2A8A);
    neb.gas[1] = Hex(0x2A7AA8);
    neb.gas[2] = Hex(0xD06A3A);
    neb.gasAmount[0] = 1.1f;
    neb.gasAmount[1] = 0.9f;
    neb.gasAmount[2] = 0.35f;
    neb.shallow = Hex(0x1C2244);
    neb.scale = 1.3f;
    PaintNebula(c, neb, rng.NextU64());
    PaintBrightStars(c, 14, rng);
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    // The ring spans 1.3 to 2.25 planet radii. With H = 600 the radius is 180 px, so the outer
    // ring edge reaches 405 px from the centre, well past the canvas edge on the right.
    PlanetStyle giant{kJovian};
    giant.surface = Surface::GasGiant;
    giant.x = W * 0.58f;
    giant.y = H * 0.52f;
    giant.radius = H * 0.3f;
    giant.lightX = -0.8f;
    giant.lightY = -0.3f;
    giant.atmosphere = Hex(0xFFD8A0);
    giant.atmosphereAmount = 0.35f;
    giant.tilt = -0.35f;
    giant.ringInner = 1.3f;
    giant.ringOuter = 2.25f;
    giant.ringOpen = 0.28f;
    giant.ringColours = Gradient{{0.f, Hex(0x8A7A6A)}, {0.4f, Hex(0xE8D4B0)}, {0.7f, Hex(0xC8A880)}, {1.f, Hex(0xA89A8A)}};
    PaintPlanet(c, giant, rng.NextU64());
    PlanetStyle moon{kMoonRock};
    moon.x = W * 0.14f;
    moon.y = H * 0.24f;
    moon.radius = H * 0.07f;
    // The moon copies the giant's light direction so both bodies are lit from the same side.
    moon.lightX = giant.lightX;
    moon.lightY = giant.lightY;
    moon.atmosphereAmount = 0.f;
    PaintPlanet(c, moon, rng.NextU64());
    FinishPicture(c, 0.02f, 0.2f, rng.NextU64());
}

// Large terran planet rising from below the frame, with a moon and a bright sun-star in the top
// right corner.
void BluePlanet(Canvas& c, Rng& rng)
{
    NebulaStyle neb;
    neb.gas[0] = Hex(0x2A3A8A);
    neb.gas[1] = Hex(0x6A2A7A);
    neb.gasAmount[0] = 0.5f;
    neb.gasAmount[1] = 0.4f;
    // The third gas layer is switched off: PaintNebula skips any gas whose amount is zero or less.
    neb.gasAmount[2] = 0.f;
    neb.dust = 0.3f;
    PaintNebula(c, neb, rng.NextU64());
    PaintBrightStars(c, 10, rng);
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    PlanetStyle earth{kContinents};
    earth.surface = Surface::Terran;
    earth.x = W * 0.3f;
    // The centre sits at 0.95 H with a radius of 0.62 H, so only the upper cap of the planet
    // shows. Its top edge is at about 0.33 H.
    earth.y = H * 0.95f;
    earth.radius = H * 0.62f;
    earth.lightX = 0.9f;
    earth.lightY = -0.6f;
    earth.atmosphere = Hex(0x5AA0FF);
    earth.atmosphereAmount = 0.9f;
    earth.tilt = 0.3f;
    earth.detail = 1.4f;
    PaintPlanet(c, earth, rng.NextU64());
    PlanetStyle moon{kMoonRock};
    moon.x = W * 0.78f;
    moon.y = H * 0.3f;
    moon.radius = H * 0.1f;
    moon.lightX = earth.lightX;
    moon.lightY = earth.lightY;
    moon.atmosphereAmount = 0.f;
    PaintPlanet(c, moon, rng.NextU64());
    // PaintStar draws straight onto the cairo context, not through a per-pixel pass, so the glare
    // lands on top of the planet already painted.
    PaintStar(c.Cr(), W * 0.97, H * 0.05, 9.0, Hex(0xFFF0C8));
    FinishPicture(c, 0.02f, 0.2f, rng.NextU64());
}

// Portrait emission nebula with a glowing cluster behind three dark dust pillars.
void EmissionNebula(Canvas& c, Rng& rng)
{
    NebulaStyle neb;
    neb.deep = Hex(0x0A0610);
    neb.shallow = Hex(0x2A1020);
    neb.gas[0] = Hex(0xE83A3A);
    neb.gas[1] = Hex(0x3AB0C0);
    neb.gas[2] = Hex(0xFFB040);
    neb.gasAmount[0] = 1.2f;
    neb.gasAmount[1] = 0.9f;
    neb.gasAmount[2] = 0.6f;
    neb.scale = 0.8f;
    neb.dust = 0.8f;
    neb.stars = 1.5f;
    PaintNebula(c, neb, rng.NextU64());
    // Light of a young cluster behind the gas, then dark pillars of dust
    // standing against it with glowing rims.
    const Noise n(rng.NextU64());
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    // Centre of the cluster glow, in the upper middle of the picture.
    const float gx = W * 0.55f, gy = H * 0.3f;
    c.Rework([&](float x, float y, Rgb col) {
        // The distance is scaled by W, and the vertical offset is shrunk by 0.8 so the glow
        // spreads wider vertically. The warm term exp(-6 d²) falls off fast; the cyan term exp(-3
        // d) reaches further.
        const float d = std::hypot(x - gx, (y - gy) * 0.8f) / W;
        col = Screen(col, Hex(0xFFB070) * (std::exp(-d * d * 6.f) * 0.55f) + Hex(0x4AD0E0) * (std::exp(-d * 3.f) * 0.2f));
        const float u = x / W, v = y / H;
        // Signed distance into the union of the pillars. It is positive inside, negative outside,
        // and starts at -1 so any pillar overrides it.
        float pillar = -1.f;
        const float centres[3] = {0.16f, 0.52f, 0.86f};
        const float tops[3] = {0.52f, 0.36f, 0.66f};
        const float widths[3] = {0.05f, 0.085f, 0.045f};
        for (int i = 0; i < 3; ++i) {
            const float wobble = n.Fbm(v * 2.5f + i * 5.f, 0.5f, 4) * 0.05f;
            // Pillars widen toward the bottom. Smoothstep from each top down to 1.1 adds up to
            // 0.08 to the half-width, and noise varies the width by up to ±35 %.
            const float halfWidth = (widths[i] + 0.08f * Smoothstep(tops[i], 1.1f, v)) * (1.f + 0.35f * n.Fbm(u * 7.f, v * 5.f, 4));
            // The (i - 1) factor makes the outer pillars lean in opposite directions while the
            // middle one stays upright.
            const float inside = halfWidth - std::fabs(u - centres[i] - wobble - (v - tops[i]) * 0.1f * (i - 1));
            // Raising the top by 0.6 times the horizontal distance from the centre line gives each
            // pillar a pointed tip.
            const float top = tops[i] + n.Fbm(u * 6.f + i, 3.f, 4) * 0.035f + std::fabs(u - centres[i] - wobble) * 0.6f;
            // Each pillar is the intersection of "within its width" and "below its top" (min). The
            // three pillars are joined with max.
            pillar = std::max(pillar, std::min(inside, (v - top) * 0.7f));
        }
        // Pixels more than 0.004 outside every pillar keep the lit gas untouched.
        if (pillar <= -0.004f)
            return col;
        // Coverage ramps from the fringe at -0.004 to full at 0.002, which softens the pillar
        // edge.
        const float cover = Smoothstep(-0.004f, 0.002f, pillar);
        // The rim glow decays fast inward. At the edge (pillar = 0) it is 1; at pillar = 0.01 it
        // is exp(-1.6), about 0.2.
        const float rim = std::exp(-pillar * 160.f);
        const float tex = 0.5f + 0.5f * n.Fbm(u * 20.f, v * 20.f, 5);
        Rgb dust = Mix(Hex(0x140A0A), Hex(0x4A261C), tex) + Hex(0xFFB070) * (rim * 0.7f);
        return Mix(col, dust, cover);
    });
    // Bright stars come after the pillars, so some land in front of the dust.
    PaintBrightStars(c, 22, rng);
    FinishPicture(c, 0.02f, 0.25f, rng.NextU64());
}

// Deep field of small random galaxies with one large spiral at the centre.
void SpiralGalaxy(Canvas& c, Rng& rng)
{
    NebulaStyle neb;
    neb.deep = Hex(0x04040C);
    neb.shallow = Hex(0x141A38);
    neb.gas[0] = Hex(0x3A2A7A);
    neb.gas[1] = Hex(0x1A4A7A);
    neb.gasAmount[0] = 0.5f;
    neb.gasAmount[1] = 0.5f;
    neb.gasAmount[2] = 0.f;
    neb.dust = 0.2f;
    neb.stars = 1.6f;
    PaintNebula(c, neb, rng.NextU64());
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    // Six background galaxies, 12 to 28 px in radius, with random flattening and angle. They are
    // drawn before the main galaxy so it covers them where they overlap.
    for (int i = 0; i < 6; ++i)
        PaintGalaxy(c, rng.RangeF(0, W), rng.RangeF(0, H), rng.RangeF(12, 28), rng.RangeF(0.2f, 0.8f),
                    rng.RangeF(0, 3.1f), rng.NextU64());
    // Main spiral: radius 0.62 H, minor axis 0.55 of the major, rotated by -0.45 rad.
    PaintGalaxy(c, W * 0.5f, H * 0.5f, H * 0.62f, 0.55f, -0.45f, rng.NextU64());
    PaintBrightStars(c, 12, rng);
    FinishPicture(c, 0.02f, 0.25f, rng.NextU64());
}

// Alien sky with a ringed teal giant and a small moon, then three mountain ranges and glowing
// crystals in the foreground.
void AlienWorld(Canvas& c, Rng& rng)
{
    NebulaStyle neb;
    neb.deep = Hex(0x0A0A24);
    neb.shallow = Hex(0x2A1A4A);
    neb.gas[0] = Hex(0xA03A9A);
    neb.gas[1] = Hex(0x3A6AC0);
    // Only the third gas amount is set here; the first two amounts keep whatever NebulaStyle holds
    // by default.
    neb.gasAmount[2] = 0.f;
    PaintNebula(c, neb, rng.NextU64());
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    PlanetStyle giant{Gradient{{0.f, Hex(0x6AD0C8)}, {0.3f, Hex(0x3A8AA8)}, {0.55f, Hex(0xB8F0E0)}, {0.8f, Hex(0x2A6A8A)}, {1.f, Hex(0xE8FFF8)}}};
    giant.surface = Surface::GasGiant;
    giant.x = W * 0.68f;
    giant.y = H * 0.3f;
    giant.radius = H * 0.22f;
    giant.lightX = -0.7f;
    giant.lightY = 0.2f;
    giant.atmosphere = Hex(0x9AF0FF);
    giant.tilt = 0.4f;
    giant.ringInner = 1.35f;
    giant.ringOuter = 2.0f;
    giant.ringOpen = 0.22f;
    giant.ringColours = Gradient{{0.f, Hex(0x7A9AA8)}, {0.5f, Hex(0xD8E8F0)}, {1.f, Hex(0x8AA0B0)}};
    PaintPlanet(c, giant, rng.NextU64());
    PlanetStyle moon{Gradient{{0.f, Hex(0x5A2A1A)}, {0.6f, Hex(0xC86A3A)}, {1.f, Hex(0xF0C090)}}};
    moon.x = W * 0.2f;
    moon.y = H * 0.18f;
    moon.radius = H * 0.05f;
    moon.lightX = giant.lightX;
    moon.lightY = giant.lightY;
    moon.atmosphereAmount = 0.f;
    PaintPlanet(c, moon, rng.NextU64());

    using namespace landscape;
    RangeStyle far;
    far.base = 0.7f;
    far.height = 0.2f;
    far.peaks = 3.f;
    far.dark = Hex(0x2A1A4A);
    far.lit = Hex(0x8A5AA8);
    far.haze = Hex(0x4A3A7A);
    far.hazeAll = 0.3f;
    far.light = -1.f;
    PaintRange(c, far, rng.NextU64());
    // Each nearer range starts as a copy of the one behind it. Fields not changed here, such as
    // light = -1 and, for the ground, rugged = 0.7, carry forward.
    RangeStyle mid = far;
    mid.base = 0.85f;
    mid.height = 0.16f;
    mid.peaks = 2.f;
    mid.rugged = 0.7f;
    mid.dark = Hex(0x1A2A3A);
    mid.lit = Hex(0x3AA8A0);
    mid.hazeAll = 0.1f;
    PaintRange(c, mid, rng.NextU64());
    RangeStyle ground = mid;
    // A base past 1 pushes the ground range's foot below the bottom edge.
    ground.base = 1.02f;
    ground.height = 0.1f;
    ground.peaks = 1.5f;
    ground.dark = Hex(0x2A1030);
    ground.lit = Hex(0xC86A8A);
    ground.hazeAll = 0.f;
    ground.hazeBase = 0.f;
    PaintRange(c, ground, rng.NextU64());
    // Glowing crystals on the near ridge.
    cairo_t* cr = c.Cr();
    // Each crystal is a blurred glow pushed as a cairo group and then a faceted five-point shard
    // drawn on top. Its base lies between 0.93 H and the bottom, and its height is 4 to 12 % of H.
    for (int i = 0; i < 12; ++i) {
        const double x = rng.Range(0.05, 0.95) * W, base = H * rng.Range(0.93, 1.0), h = H * rng.Range(0.04, 0.12);
        const double w = h * 0.22;
        cairo_push_group(cr);
        SetColour(cr, Hex(0x6AFFE8), 0.9);
        // 6.2832 is a full turn in radians, so this fills a whole circle centred halfway up the
        // crystal.
        cairo_arc(cr, x, base - h * 0.5, h * 0.5, 0, 6.2832);
        cairo_fill(cr);
        landscape::PaintDisc(c, static_cast<float>(x), static_cast<float>(base - h * 0.5), 1.f, Hex(0xFFFFFF), Hex(0x6AFFE8), 1.f);
        // The blur radius grows with crystal height; a 60 px crystal gets a 24 px blur.
        PopBlurred(cr, static_cast<int>(h * 0.4), 0.35);
        cairo_move_to(cr, x - w, base);
        cairo_line_to(cr, x - w * 0.6, base - h * 0.8);
        cairo_line_to(cr, x, base - h);
        cairo_line_to(cr, x + w * 0.6, base - h * 0.75);
        cairo_line_to(cr, x + w, base);
        cairo_close_path(cr);
        // Horizontal gradient across the shard's width, dark on the left and bright in the middle,
        // suggesting a lit facet.
        cairo_pattern_t* g = cairo_pattern_create_linear(x - w, 0, x + w, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.1, 0.5, 0.6);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.7, 1.0, 0.95);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.2, 0.7, 0.75);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    FinishPicture(c, 0.025f, 0.25f, rng.NextU64());
}

// Portrait line-up of five planet types under a star that sits just above the top edge.
void PlanetParade(Canvas& c, Rng& rng)
{
    NebulaStyle neb;
    neb.gas[0] = Hex(0xC04A3A);
    neb.gas[1] = Hex(0x4A3AA8);
    neb.gas[2] = Hex(0x3AA0A0);
    neb.gasAmount[0] = 0.9f;
    neb.gasAmount[1] = 0.8f;
    neb.gasAmount[2] = 0.5f;
    neb.shallow = Hex(0x1A2040);
    PaintNebula(c, neb, rng.NextU64());
    PaintBrightStars(c, 12, rng);
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    // The star they all circle, just above the picture.
    landscape::PaintDisc(c, W * 0.85f, -H * 0.02f, W * 0.12f, Hex(0xFFFFF0), Hex(0xFFC060), 3.5f);
    // One row per planet: surface type, palette, position and radius as fractions of the canvas,
    // atmosphere colour, and outer ring radius (0 means no ring).
    struct Body {
        Surface surface;
        Gradient palette;
        float x, y, r;
        Rgb air;
        float rings;
    };
    const Body bodies[5] = {
        {Surface::Lava, Gradient{{0.f, Hex(0x1A0A08)}, {0.5f, Hex(0x4A2A20)}, {0.8f, Hex(0xFF6A1A)}, {1.f, Hex(0xFFE060)}}, 0.62f, 0.14f, 0.06f, Hex(0xFF8A4A), 0.f},
        {Surface::Terran, kContinents, 0.3f, 0.3f, 0.1f, Hex(0x5AA0FF), 0.f},
        {Surface::GasGiant, kJovian, 0.68f, 0.52f, 0.17f, Hex(0xFFD8A0), 2.1f},
        {Surface::Ice, Gradient{{0.f, Hex(0x8AB8E0)}, {0.6f, Hex(0xD8F0FF)}, {1.f, Hex(0xFFFFFF)}}, 0.26f, 0.72f, 0.12f, Hex(0xA8D8FF), 0.f},
        {Surface::Rocky, Gradient{{0.f, Hex(0x5A3A2A)}, {0.5f, Hex(0xB0704A)}, {1.f, Hex(0xE8C8A0)}}, 0.7f, 0.9f, 0.08f, Hex(0xFFB080), 0.f},
    };
    for (const Body& b : bodies) {
        PlanetStyle p{b.palette};
        p.surface = b.surface;
        p.x = b.x * W;
        p.y = b.y * H;
        // The radius is scaled by W rather than H. On the 480-wide canvas the gas giant (0.17) is
        // about 82 px.
        p.radius = b.r * W;
        p.lightX = 0.55f;
        p.lightY = -0.9f;
        p.atmosphere = b.air;
        // Rocky worlds get a thinner atmosphere (0.2) than every other type (0.6).
        p.atmosphereAmount = b.surface == Surface::Rocky ? 0.2f : 0.6f;
        p.tilt = 0.25f;
        // Only the gas giant has rings > 0. For the others the ring fields stay as PlanetStyle
        // leaves them.
        if (b.rings > 0.f) {
            p.ringInner = 1.3f;
            p.ringOuter = b.rings;
            p.ringOpen = 0.35f;
        }
        PaintPlanet(c, p, rng.NextU64());
    }
    FinishPicture(c, 0.02f, 0.2f, rng.NextU64());
}

// Pink gas giant in the upper left with a large icy moon filling the lower right.
void IceMoon(Canvas& c, Rng& rng)
{
    NebulaStyle neb;
    neb.gas[0] = Hex(0x3A8A7A);
    neb.gas[1] = Hex(0x2A4AA8);
    neb.gas[2] = Hex(0xA04A8A);
    neb.gasAmount[2] = 0.35f;
    PaintNebula(c, neb, rng.NextU64());
    PaintBrightStars(c, 10, rng);
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    PlanetStyle giant{Gradient{{0.f, Hex(0xD89AC8)}, {0.3f, Hex(0x8A5AA8)}, {0.6f, Hex(0xF0C8E0)}, {0.85f, Hex(0x6A4A9A)}, {1.f, Hex(0xFFE0F0)}}};
    giant.surface = Surface::GasGiant;
    giant.x = W * 0.25f;
    giant.y = H * 0.3f;
    giant.radius = H * 0.26f;
    giant.lightX = 0.8f;
    giant.lightY = 0.1f;
    giant.atmosphere = Hex(0xFFB0E0);
    giant.tilt = -0.2f;
    PaintPlanet(c, giant, rng.NextU64());
    PlanetStyle moon{Gradient{{0.f, Hex(0x9AC0E0)}, {0.5f, Hex(0xD8ECF8)}, {1.f, Hex(0xFFFFFF)}}};
    moon.surface = Surface::Ice;
    moon.x = W * 0.7f;
    moon.y = H * 0.78f;
    // With the 800×600 canvas the moon's centre (560, 468) and radius 252 push it past the right
    // and bottom edges.
    moon.radius = H * 0.42f;
    moon.lightX = 0.8f;
    moon.lightY = -0.4f;
    moon.atmosphere = Hex(0xA8E8FF);
    moon.atmosphereAmount = 0.5f;
    moon.detail = 1.3f;
    PaintPlanet(c, moon, rng.NextU64());
    FinishPicture(c, 0.02f, 0.2f, rng.NextU64());
}

// Planetary ring nebula: a noisy elliptical shell around a small central star.
void RingNebula(Canvas& c, Rng& rng)
{
    NebulaStyle neb;
    neb.deep = Hex(0x04050C);
    neb.shallow = Hex(0x121A34);
    neb.gas[0] = Hex(0x2A3A7A);
    neb.gas[1] = Hex(0x5A2A6A);
    neb.gasAmount[0] = 0.5f;
    neb.gasAmount[1] = 0.4f;
    neb.gasAmount[2] = 0.f;
    neb.dust = 0.2f;
    neb.stars = 1.6f;
    PaintNebula(c, neb, rng.NextU64());
    const Noise n(rng.NextU64());
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    const float cx = W * 0.5f, cy = H * 0.47f, R = W * 0.3f;
    c.Rework([&](float x, float y, Rgb col) {
        // Coordinates are normalised so the shell is an ellipse 15 % taller than wide, with radius
        // R = 0.3 W.
        const float dx = (x - cx) / R, dy = (y - cy) / (R * 1.15f);
        const float r = std::sqrt(dx * dx + dy * dy);
        const float a = std::atan2(dy, dx);
        const float rough = n.Fbm(dx * 3.f, dy * 3.f, 5) * 0.12f;
        // A Gaussian shell peaking at r = 0.78 with width 0.16. The rough term displaces it by up
        // to about ±0.12 so the ring looks ragged.
        const float shell = std::exp(-std::pow((r + rough - 0.78f) / 0.16f, 2.f));
        const float inner = std::exp(-std::pow((r + rough) / 0.62f, 2.f));
        // An outer violet halo centred at r = 1.1, broken up by noise over angle and radius.
        const float halo = std::exp(-std::pow((r - 1.1f) / 0.3f, 2.f)) * (0.5f + 0.5f * n.Fbm(a * 2.f, r * 4.f, 4));
        const float streaks = 0.6f + 0.4f * n.Fbm(a * 9.f, r * 1.5f, 3);
        // Squaring the shell adds yellow only near the shell's peak, which gives a hot inner edge
        // inside the red.
        Rgb light = Hex(0xFF5A3A) * (shell * streaks * 1.3f) + Hex(0xFFD870) * (shell * shell * 0.6f) +
                    Hex(0x3AD8C8) * (inner * 0.9f) + Hex(0x8A4AE0) * (halo * 0.55f);
        return Screen(col, light);
    });
    // Central star drawn after the shell so its spikes sit over the gas.
    PaintStar(c.Cr(), cx, cy, 3.0, Hex(0xD8F0FF));
    PaintBrightStars(c, 14, rng);
    FinishPicture(c, 0.02f, 0.25f, rng.NextU64());
}

} // namespace

// Builds the space category from the eight scene functions, each registered with an id, a title, a
// canvas size and two further settings.
PuzzleCategory MakeSpaceScenes()
{
    return {"Космос",
            {
                MakePicture("space_rings", "Кольца гиганта", 800, 600, 6, false, RingedGiant),
                MakePicture("space_earth", "Голубая планета", 800, 600, 5, true, BluePlanet),
                MakePicture("space_nebula", "Туманность", 480, 640, 7, true, EmissionNebula),
                MakePicture("space_galaxy", "Спиральная галактика", 800, 600, 7, true, SpiralGalaxy),
                MakePicture("space_alien", "Чужая планета", 800, 600, 8, false, AlienWorld),
                MakePicture("space_parade", "Парад планет", 480, 640, 8, true, PlanetParade),
                MakePicture("space_icemoon", "Ледяная луна", 800, 600, 9, false, IceMoon),
                MakePicture("space_ring_nebula", "Кольцевая туманность", 480, 640, 9, true, RingNebula),
            }};
}

} // namespace assetgen
