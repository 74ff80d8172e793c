/*
 * Draws the eight mosaic pictures and lists them in one puzzle category. Each generator takes a
 * canvas and a random source. The stained-glass pictures pair a region function, which maps a
 * point to an integer id, with a colour function, which maps that id to a colour. They pass both
 * to PaintStainedGlass together with a Voronoi layout of panes. The Roman floor instead hands
 * PaintTesserae a function that returns a colour for each point. The tile pictures draw with
 * cairo, or shade each pixel through Shade or Rework. Every generator ends with FinishPicture, and
 * all seeds come from rng in call order, so moving a call changes every seed drawn after it.
 */
#include "../Catalogue.h"
#include "../Noise.h"
#include "../Voronoi.h"
#include "Finish.h"
#include "MosaicKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

using namespace mosaic;

constexpr float kPi = 3.14159265f;

// Sine ripple used to wobble boundaries: amp is in pixels and freq is in radians per pixel, so
// freq 0.05 repeats about every 126 px.
float Wave(float x, float amp, float freq, float phase) { return amp * std::sin(x * freq + phase); }

// A decorative band of alternating squares around a glass panel: region ids
// from 900 up, or -1 inside.
int BorderRegion(float x, float y, float W, float H, float band)
{
    // d is the distance to the nearest canvas edge, and any point at least `band` from every edge
    // counts as interior.
    const float d = std::min(std::min(x, W - x), std::min(y, H - y));
    if (d >= band)
        return -1;
    // On the left and right strips the squares alternate down y, and elsewhere they alternate
    // along x; the corners follow the vertical strips.
    const float along = (x < band || x > W - band) ? y : x;
    // Squares are band*1.6 long, so with band 26 a point at along=50 gives 50/41.6=1, which is
    // odd, so the id is 901. The outer 35% of the band (d < 9.1 px) adds 2, so the ids run from
    // 900 to 903.
    return 900 + static_cast<int>(along / (band * 1.6f)) % 2 + (d < band * 0.35f ? 2 : 0);
}

// Ids 900 and 901 each get their own colour, and the outer strip (902, 903) falls through to the
// shared default.
Rgb BorderColour(int region)
{
    switch (region - 900) {
    case 0: return Hex(0xB0182A);
    case 1: return Hex(0x1A3A9A);
    default: return Hex(0xE8B830);
    }
}

// Sunset pane: ids 0–4 are sky bands, 20–22 the sun and its halo, 30–31 two hills, 40–41 water and
// 900+ the border. The region tests run from the border inwards and the first match wins, so
// nearer layers cover farther ones.
void GlassSunset(Canvas& c, Rng& rng)
{
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    const float band = 26.f;
    // Sun centre (sx, sy) and radius sr, all scaled to the canvas so both picture sizes keep the
    // layout.
    const float sx = W * 0.64f, sy = H * 0.44f, sr = H * 0.12f;
    auto hill1 = [&](float x) { return H * 0.62f + Wave(x, H * 0.07f, 0.009f, 0.5f) + Wave(x, H * 0.025f, 0.023f, 2.f); };
    auto hill2 = [&](float x) { return H * 0.74f + Wave(x, H * 0.05f, 0.012f, 2.4f); };
    auto region = [&](float x, float y) {
        const int b = BorderRegion(x, y, W, H, band);
        if (b >= 0)
            return b;
        // The bottom 16% below a wavy line is water, cut into 22 px stripes that alternate between
        // ids 40 and 41.
        if (y > H * 0.84f + Wave(x, 4.f, 0.05f, 0.f))
            return 40 + static_cast<int>((y + Wave(x, 6.f, 0.03f, 1.f)) / 22.f) % 2;
        // hill2 sits lower on screen and is tested first, so the nearer hill wins wherever both
        // cover a point.
        if (y > hill2(x))
            return 31;
        if (y > hill1(x))
            return 30;
        const float d = std::hypot(x - sx, y - sy);
        if (d < sr)
            return 20;
        // The halo reaches to 1.6 sun radii. atan2+pi maps the angle into 0..2pi, which is split
        // into 16 sectors that alternate between ids 21 and 22.
        if (d < sr * 1.6f)
            return 21 + static_cast<int>((std::atan2(y - sy, x - sx) + kPi) / (2 * kPi) * 16.f) % 2;
        // The sky band is y divided by 12% of the height, capped at 4. With H=600 the bands are 72
        // px tall, so y=150 lands in band 2 before the wave shifts it.
        return std::min(4, static_cast<int>((y + Wave(x, 14.f, 0.012f, 1.3f)) / (H * 0.12f)));
    };
    const Rgb sky[5] = {Hex(0x1A2A8A), Hex(0x5A2A9A), Hex(0xB0306A), Hex(0xE8683A), Hex(0xF8A83A)};
    auto colour = [&](int r, float, float) {
        if (r >= 900)
            return BorderColour(r);
        switch (r) {
        case 20: return Hex(0xFFE45A);
        case 21: return Hex(0xFFB02A);
        case 22: return Hex(0xF88A2A);
        case 30: return Hex(0x3A8A3A);
        case 31: return Hex(0x1A5A2A);
        case 40: return Hex(0x2A6AC8);
        case 41: return Hex(0x1A4A9A);
        // Sky ids 0–4 land here, and the clamp keeps any other id inside the five-entry table.
        default: return sky[std::clamp(r, 0, 4)];
        }
    };
    // Seeds are drawn in a fixed order: first the pane sites, then the painting, then the finish.
    const Voronoi panes(JitteredSites(W, H, 42.f, 0.9f, rng.NextU64()));
    PaintStainedGlass(c, panes, region, colour, GlassStyle{}, rng.NextU64());
    FinishPicture(c, 0.02f, 0.25f, rng.NextU64());
}

// Stone blocks for the wall around windows.
Rgb Stone(const Noise& n, float x, float y)
{
    // Stone courses are 46 px tall and blocks are 76 px wide. Odd rows shift by 38 px, half a
    // block, to give a running bond.
    const float row = std::floor(y / 46.f);
    const float bx = x + (static_cast<int>(row) % 2) * 38.f;
    const float mx = std::fmod(bx, 76.f), my = std::fmod(y, 46.f);
    // joint is the distance from the point to the nearest mortar line of its block.
    const float joint = std::min(std::min(mx, 76.f - mx), std::min(my, 46.f - my));
    // The hash key is built from row and block column only, so every pixel of a block shares one
    // tone.
    const float blockTone = Hash01(uint64_t(row * 1000 + std::floor(bx / 76.f) + 5000));
    const Rgb stone = Mix(Hex(0x8A7A6A), Hex(0xC8B8A0), 0.3f + 0.5f * blockTone) * (0.85f + 0.2f * n.Fbm(x * 0.06f, y * 0.06f, 4));
    // Points within about 0.5 px of a joint are pure mortar, and they blend into stone by 3 px.
    return Mix(Hex(0x4A4038), stone, Smoothstep(0.5f, 3.f, joint));
}

// Rose window with radius 0.44W centred at 36% of the height, above two pointed lancets. Region -1
// marks the wall, which Rework later replaces with stone.
void RoseWindow(Canvas& c, Rng& rng)
{
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    const float cx = W * 0.5f, cy = H * 0.36f, R = W * 0.44f;
    // Each lancet has half-width 0.14W. It is a rectangle from its arch base at 74% of the height
    // down to 97%.
    auto inLancet = [&](float x, float y, float lx) {
        const float hw = W * 0.14f, top = H * 0.74f;
        if (std::fabs(x - lx) > hw || y > H * 0.97f)
            return false;
        if (y > top)
            return true;
        // Pointed arch: two circles centred on the opposite jambs.
        return std::hypot(x - (lx - hw), y - top) < 2.f * hw && std::hypot(x - (lx + hw), y - top) < 2.f * hw;
    };
    auto region = [&](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        const float r = std::hypot(dx, dy) / R;
        if (r < 1.f) {
            const float a = std::atan2(dy, dx) + kPi;
            // The rose is split into 12 sectors. local gives the position across a sector, from
            // -0.5 at one side to 0.5 at the other.
            const int sector = static_cast<int>(a / (2 * kPi) * 12.f) % 12;
            const float local = std::fmod(a / (2 * kPi) * 12.f, 1.f) - 0.5f;
            if (r < 0.16f)
                return 1;
            if (r < 0.2f)
                return 2;
            // The petal tip radius is 0.2+0.62=0.82 at the middle of a sector (local 0) and
            // shrinks to 0.2 at its sides (local ±0.5), which gives one pointed petal per sector.
            const float petal = 0.2f + 0.62f * std::sqrt(std::max(0.f, 1.f - 4.f * local * local));
            if (r < petal)
                return 10 + (sector % 2) * 2 + (r > 0.5f ? 1 : 0);
            if (r < 0.88f)
                return 20 + sector % 3;
            return 30 + sector % 2;
        }
        if (inLancet(x, y, W * 0.27f) || inLancet(x, y, W * 0.73f)) {
            // The lancets are 0.46W apart and each is at most 0.28W wide, so the canvas midline
            // tells which lancet holds the point.
            const float lx = x < W * 0.5f ? W * 0.27f : W * 0.73f;
            // The lancets have 60 px bands cycling ids 50–52. A central strip ±0.04W wide adds 5,
            // giving 55–57, which share one colour.
            return 50 + static_cast<int>(y / 60.f) % 3 + (std::fabs(x - lx) < W * 0.04f ? 5 : 0);
        }
        return -1;
    };
    auto colour = [&](int r, float, float) {
        switch (r) {
        case 1: return Hex(0xFFD84A);
        case 2: return Hex(0xB0182A);
        case 10: return Hex(0xC01A2A);
        case 11: return Hex(0xE85A2A);
        case 12: return Hex(0x1A3AB0);
        case 13: return Hex(0x3A7AD8);
        case 20: return Hex(0x1A8A4A);
        case 21: return Hex(0xE8B82A);
        case 22: return Hex(0x6A2A9A);
        case 30: return Hex(0xB0182A);
        case 31: return Hex(0x1A2A8A);
        case 50: return Hex(0x2A5AC0);
        case 51: return Hex(0x1A8A8A);
        case 52: return Hex(0x3A3AA8);
        case 55: case 56: case 57: return Hex(0xE8A82A);
        // Wall pixels (-1) get a placeholder here, because Rework paints stone over them
        // afterwards.
        default: return Hex(0x000000);
        }
    };
    // Panes in rings, so the cuts follow the circle.
    std::vector<Point> sites;
    // Nine rings of sites run from 0.08R to 0.96R in steps of 0.11R. Counts are 6, 12, 24, 24, 36,
    // 36, 48, 48 and 60, and odd rings turn by half a step so the panes interlock.
    for (int ring = 0; ring < 9; ++ring) {
        const float rr = R * (0.08f + ring * 0.11f);
        const int count = ring == 0 ? 6 : 12 * (1 + ring / 2);
        for (int k = 0; k < count; ++k) {
            const float a = 2 * kPi * (k + 0.5f * (ring % 2)) / count;
            sites.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
        }
    }
    // Jittered sites are kept only outside 1.02R, so they fill the wall and lancets without
    // breaking the ring layout of the rose.
    for (const Point& p : JitteredSites(W, H, 40.f, 0.8f, rng.NextU64()))
        if (std::hypot(p.x - cx, p.y - cy) > R * 1.02f)
            sites.push_back(p);
    const Voronoi panes(std::move(sites));
    PaintStainedGlass(c, panes, region, colour, GlassStyle{}, rng.NextU64());
    const Noise n(rng.NextU64());
    // Rework runs after the glass is painted and calls region again for each pixel to tell glass
    // from wall.
    c.Rework([&](float x, float y, Rgb glass) {
        const float r = std::hypot(x - cx, y - cy) / R;
        if (region(x, y) >= 0) {
            // Stone tracery ring around the rose.
            if (r > 0.965f && r < 1.f)
                return Stone(n, x, y) * 1.1f;
            return glass;
        }
        // Wall pixels near the rose rim are darkened by up to 45%, with the shading ending at
        // 1.12R.
        const float shadow = 1.f - 0.45f * Smoothstep(1.12f, 1.f, r);
        return Stone(n, x, y) * shadow;
    });
    FinishPicture(c, 0.02f, 0.25f, rng.NextU64());
}

// Three tulips in glass. Each tulip i uses id 100+10i for its middle petal and 101/102+10i for its
// left and right petals. The other ids are 200 for the stem, 201/202 for the leaves, 300/301 for
// the soil, 400–403 for the background and 900+ for the border. Tulips are tested in order and the
// first match wins.
void GlassTulips(Canvas& c, Rng& rng)
{
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    struct Tulip {
        float x, y, size, lean;
        int colour;
    };
    // x and y are fractions of W and H, and size scales the blossom unit s. lean is how far the
    // stem moves sideways per pixel below the blossom, and colour is the row in petals.
    const Tulip tulips[3] = {{0.28f, 0.4f, 1.f, -0.1f, 0}, {0.55f, 0.28f, 1.15f, 0.05f, 1}, {0.76f, 0.46f, 0.95f, 0.15f, 2}};
    auto region = [&](float x, float y) {
        const int b = BorderRegion(x, y, W, H, 24.f);
        if (b >= 0)
            return b;
        for (int i = 0; i < 3; ++i) {
            const Tulip& t = tulips[i];
            const float tx = t.x * W, ty = t.y * H, s = W * 0.11f * t.size;
            // Blossom: a cup of three overlapping petals.
            const float u = (x - tx) / s, v = (y - ty) / s;
            if (v > -1.1f && v < 0.9f) {
                const float mid = u * u / 0.3f + (v - 0.05f) * (v - 0.05f) / 0.8f;
                const float left = (u + 0.45f) * (u + 0.45f) / 0.22f + (v - 0.15f) * (v - 0.15f) / 0.6f;
                const float right = (u - 0.45f) * (u - 0.45f) / 0.22f + (v - 0.15f) * (v - 0.15f) / 0.6f;
                if (mid < 1.f && v > -0.9f)
                    return 100 + i * 10;
                // The side petals are tested after the middle one, so the middle petal stays on
                // top where they overlap.
                if ((left < 1.f || right < 1.f) && v > -0.6f)
                    return 101 + i * 10 + (u > 0.f ? 1 : 0);
            }
            // Stem bends from the blossom down to the bottom.
            const float stemX = tx + (y - ty) * t.lean;
            if (y > ty + s * 0.7f && std::fabs(x - stemX) < W * 0.012f)
                return 200;
            // Two long leaves.
            const float ly = (y - (H * 0.92f)) / (H * 0.3f);
            for (int side = -1; side <= 1; side += 2) {
                // Each leaf centre moves 0.05W*(1+ly) off the stem, so the two leaves start at the
                // stem and splay apart as they fall.
                const float lx = (x - stemX - side * W * 0.05f * (1.f + ly)) / (W * 0.045f);
                if (ly > -1.f && ly < 0.05f && std::fabs(lx) < std::sin((ly + 1.f) * kPi * 0.55f))
                    return 201 + (side > 0 ? 1 : 0);
            }
        }
        if (y > H * 0.9f)
            return 300 + static_cast<int>(x / 50.f) % 2;
        // Background of soft diagonal diamonds.
        const float d1 = (x + y) / 90.f, d2 = (x - y) / 90.f;
        // The parity of the two diagonal cell indices makes the diamond checker. The lower half of
        // the canvas adds 2 to the id.
        return 400 + (static_cast<int>(std::floor(d1)) + static_cast<int>(std::floor(d2))) % 2 + (y < H * 0.5f ? 0 : 2);
    };
    const Rgb petals[3][3] = {{Hex(0xD01A2A), Hex(0xE8462A), Hex(0xB01024)},
                              {Hex(0xF8C820), Hex(0xF8A01A), Hex(0xE8B020)},
                              {Hex(0x9A2AB0), Hex(0xC04AC8), Hex(0x7A1A9A)}};
    auto colour = [&](int r, float, float y) {
        if (r >= 900)
            return BorderColour(r);
        if (r >= 100 && r < 130)
            return petals[(r - 100) / 10][(r - 100) % 10];
        switch (r) {
        case 200: return Hex(0x2A7A2A);
        case 201: return Hex(0x3A9A3A);
        case 202: return Hex(0x1E6A2A);
        case 300: return Hex(0x6A4A2A);
        case 301: return Hex(0x8A5A2A);
        default: {
            // Both background shades follow the height, and odd or even ids choose between them.
            const float t = y / H;
            const Rgb a = Mix(Hex(0x8AD0E8), Hex(0xC8E8F0), t), b = Mix(Hex(0x5AA8D0), Hex(0x9AD8C8), t);
            return (r % 2) ? a : b;
        }
        }
    };
    const Voronoi panes(JitteredSites(W, H, 46.f, 0.9f, rng.NextU64()));
    PaintStainedGlass(c, panes, region, colour, GlassStyle{}, rng.NextU64());
    FinishPicture(c, 0.02f, 0.25f, rng.NextU64());
}

// Roman floor: design returns a colour for each point, and PaintTesserae cuts that image into
// tesserae. From the edge inwards the layout is a 14 px black frame, a 40 px guilloche band, a 10
// px black line, then the field and the central medallion.
void RomanFloor(Canvas& c, Rng& rng)
{
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    const Rgb cream = Hex(0xE8DCC0), black = Hex(0x2A2622), red = Hex(0xA83A24), ochre = Hex(0xD09A3A),
              slate = Hex(0x4A5A6A), olive = Hex(0x6A7A3A);
    const float cx = W * 0.5f, cy = H * 0.5f;
    auto design = [&](float x, float y) {
        const float edge = std::min(std::min(x, W - x), std::min(y, H - y));
        if (edge < 14.f)
            return black;
        if (edge < 54.f) {
            // Guilloche: two interlaced ribbons along the border.
            const float along = (x < 54.f || x > W - 54.f) ? y : x;
            // across runs from -0.5 to 0.5 over the 40 px band.
            const float across = (edge - 14.f) / 40.f - 0.5f;
            // The two ribbons are mirror sines. Wherever cos>0 one ribbon is red and the other
            // ochre, and they swap every half period so they seem to pass over and under each
            // other.
            const float s1 = std::sin(along * 0.09f) * 0.32f, s2 = -s1;
            if (std::fabs(across - s1) < 0.13f)
                return std::cos(along * 0.09f) > 0.f ? red : ochre;
            if (std::fabs(across - s2) < 0.13f)
                return std::cos(along * 0.09f) > 0.f ? ochre : red;
            return slate;
        }
        if (edge < 64.f)
            return black;
        const float dx = x - cx, dy = y - cy;
        const float r = std::hypot(dx, dy);
        const float a = std::atan2(dy, dx);
        const float R = H * 0.34f;
        // The medallion radius is 0.34H, which is 204 px at H=600. Going inwards there is a 10 px
        // black ring, a 20 px ring of 48 alternating segments, and an 8 px black ring.
        if (r < R) {
            if (r > R - 10.f)
                return black;
            if (r > R - 30.f)
                return std::fmod(a / (2 * kPi) * 48.f + 48.f, 2.f) < 1.f ? red : cream;
            if (r > R - 38.f)
                return black;
            // Rosette: eight pointed petals around a golden heart.
            const float petal = std::fabs(std::cos(a * 4.f));
            if (r < 22.f)
                return ochre;
            if (r < 28.f)
                return black;
            // The petal edge follows petal^3 and swings from 35% to 100% of the inner radius R-40.
            // A smaller inner curve inside it makes ochre hearts in red petals.
            if (r < (R - 40.f) * (0.35f + 0.65f * std::pow(petal, 3.f)))
                return r < (R - 40.f) * 0.45f * (0.4f + 0.6f * petal) ? ochre : red;
            // A broader profile plus 8 px gives each petal a black outline.
            if (r < (R - 40.f) * (0.4f + 0.6f * std::pow(petal, 1.5f)) + 8.f)
                return black;
            // Olive spokes appear where |sin 8a| is small, but only in the outer part of the
            // medallion.
            return (std::fabs(std::sin(a * 8.f)) < 0.3f && r > R * 0.55f) ? olive : cream;
        }
        // Field: a lattice of small crosses, and quarter fans in the corners.
        const float fx = std::min(x - 64.f, W - 64.f - x), fy = std::min(y - 64.f, H - 64.f - y);
        const float fan = std::hypot(fx, fy);
        if (fan < 90.f) {
            const float fa = std::atan2(fy, fx);
            // Rings 18 px wide alternate between red and split rings. fa runs from 0 to pi/2, so
            // fa*12/pi gives 6 slate and cream wedges per ring, with +24 keeping fmod positive.
            return static_cast<int>(fan / 18.f) % 2 ? (std::fmod(fa * 12.f / kPi + 24.f, 2.f) < 1.f ? slate : cream) : red;
        }
        // The lattice cells are 44 px and centred on the canvas. The +4000 keeps fmod positive, so
        // gx and gy run from -22 to 22 within a cell.
        const float gx = std::fmod(x - cx + 4000.f, 44.f) - 22.f, gy = std::fmod(y - cy + 4000.f, 44.f) - 22.f;
        // Each cell holds a small black cross with arms 9 px long and 3 px half-width.
        if ((std::fabs(gx) < 3.f && std::fabs(gy) < 9.f) || (std::fabs(gy) < 3.f && std::fabs(gx) < 9.f))
            return black;
        return cream;
    };
    PaintTesserae(c, 8.5f, Hex(0x8A8070), design, rng.NextU64());
    FinishPicture(c, 0.02f, 0.25f, rng.NextU64());
}

// Star tiles are drawn with cairo on a lattice of step P. Each lattice point gets a large
// eight-point star, and each cell centre gets an octagon. A Rework pass then glazes every pixel.
void StarTiles(Canvas& c, Rng& rng)
{
    cairo_t* cr = c.Cr();
    const double W = c.Width(), H = c.Height(), P = 124.0;
    SetColour(cr, Hex(0x123A7A));
    cairo_paint(cr);
    // The star path has 16 vertices that alternate between radius r and inner radius, which makes
    // eight points. turn rotates the star.
    auto star = [&](double x, double y, double r, double inner, double turn) {
        for (int k = 0; k < 16; ++k) {
            const double a = turn + k * kPi / 8;
            const double rr = k % 2 ? inner : r;
            if (k == 0)
                cairo_move_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
            else
                cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
        }
        cairo_close_path(cr);
    };
    auto octagon = [&](double x, double y, double r) {
        for (int k = 0; k < 8; ++k) {
            // The octagon starts at pi/8, so its flat sides face the axes.
            const double a = kPi / 8 + k * kPi / 4;
            if (k == 0)
                cairo_move_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
            else
                cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
        }
        cairo_close_path(cr);
    };
    // The pattern repeats, so colour drifts across the wall and the small
    // stars change from tile to tile: every puzzle piece looks different.
    const Noise drift(rng.NextU64());
    const Gradient fills{{0.f, Hex(0x1A9AA8)}, {0.35f, Hex(0x2A8A5A)}, {0.65f, Hex(0x3A6AC8)}, {1.f, Hex(0x7A3A9A)}};
    const Rgb hearts[4] = {Hex(0xE8B030), Hex(0xC8283A), Hex(0xF4EEDC), Hex(0xE86A2A)};
    // Fills the current shape and edges it with dark grout and a cream line on top.
    auto tile = [&](Rgb fill, double grout, double line) {
        SetColour(cr, fill);
        // The fill and the first stroke both preserve the path. The wide dark grout is stroked
        // first, so the thinner cream line sits centred on top of it.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, grout);
        SetColour(cr, Hex(0x1A1A2A));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, line);
        SetColour(cr, Hex(0xF4EEDC));
        cairo_stroke(cr);
    };
    int index = 0;
    // The loops start at -P and run past W+P, so partial tiles cover every edge.
    for (double y = -P; y < H + P; y += P)
        for (double x = -P; x < W + P; x += P) {
            // index counts lattice points, so the centre colours (index*7 and index*3 terms)
            // change from tile to tile.
            ++index;
            const float t = 0.5f + 0.5f * drift.Fbm(static_cast<float>(x / W * 1.8), static_cast<float>(y / H * 1.8), 3);
            // Large star at the lattice point, octagon rosette between four stars.
            star(x, y, P * 0.5, P * 0.33, 0.0);
            // The big star takes colour t and the octagon takes 1-t at 75%, so the two tile kinds
            // contrast where the drift varies.
            tile(fills.At(t), 9.0, 5.0);
            star(x, y, P * 0.25, P * 0.17, kPi / 8);
            SetColour(cr, hearts[(index * 7 + static_cast<int>(t * 5.f)) % 4]);
            cairo_fill_preserve(cr);
            SetColour(cr, Hex(0x1A1A2A));
            cairo_set_line_width(cr, 2.0);
            cairo_stroke(cr);
            SetColour(cr, hearts[(index * 3 + 1) % 4] * 0.8f);
            cairo_arc(cr, x, y, P * 0.07, 0, 2 * kPi);
            cairo_fill(cr);
            octagon(x + P / 2, y + P / 2, P * 0.2);
            tile(fills.At(1.f - t) * 0.75f, 7.0, 3.5);
            star(x + P / 2, y + P / 2, P * 0.12, P * 0.07, 0.0);
            SetColour(cr, Hex(0xF4EEDC));
            cairo_fill(cr);
        }
    // Glaze: each tile's surface varies, and a soft sheen runs across.
    const Noise n(rng.NextU64());
    c.Rework([&](float x, float y, Rgb col) {
        // Glaze cells are P/2 = 62 px squares, and each cell gets one tone from its hash.
        const float cellX = std::floor(x / (P / 2)), cellY = std::floor(y / (P / 2));
        const float tone = Hash01(uint64_t(cellX * 131 + cellY * 7 + 10000));
        const float crackle = n.Ridged(x * 0.08f, y * 0.08f, 3);
        const float sheen = 0.5f + 0.5f * n.Fbm(x * 0.004f, y * 0.004f, 2);
        // Brightness ranges from 0.86 to 1.0 by tone, loses up to 0.08 on crackle ridges, and
        // gains a white sheen of up to 0.12.
        return col * (0.86f + 0.14f * tone - 0.08f * Smoothstep(0.8f, 0.95f, crackle)) + Hex(0xFFFFFF) * (0.12f * sheen * sheen);
    });
    FinishPicture(c, 0.02f, 0.3f, rng.NextU64());
}

// Penrose rhombs by repeated subdivision of Robinson triangles.
void Penrose(Canvas& c, Rng& rng)
{
    struct Tri {
        int kind;  // 0: half of a thin rhomb, 1: half of a thick one
        double ax, ay, bx, by, cx, cy;
    };
    const double W = c.Width(), H = c.Height();
    // phi, the golden ratio, sets where each Robinson triangle is cut.
    const double phi = (1 + std::sqrt(5.0)) / 2;
    std::vector<Tri> tris;
    // 0.62 of the diagonal is more than the half-diagonal, so the starting wheel reaches past
    // every corner.
    const double R = std::hypot(W, H) * 0.62;
    // Ten thin halves fan around the centre, each 36° wide. Every other one swaps b and c, so
    // neighbouring halves are mirror images.
    for (int i = 0; i < 10; ++i) {
        const double a1 = (2 * i - 1) * kPi / 10, a2 = (2 * i + 1) * kPi / 10;
        double bx = W / 2 + R * std::cos(a1), by = H / 2 + R * std::sin(a1);
        double cx = W / 2 + R * std::cos(a2), cy = H / 2 + R * std::sin(a2);
        if (i % 2)
            std::swap(bx, cx), std::swap(by, cy);
        tris.push_back({0, W / 2, H / 2, bx, by, cx, cy});
    }
    // Thin halves split into a thin and a thick half, and thick halves split into two thick halves
    // and one thin half. Starting from 10 thin halves, six generations give 890 thin and 1440
    // thick halves.
    for (int gen = 0; gen < 6; ++gen) {
        std::vector<Tri> next;
        for (const Tri& t : tris) {
            if (t.kind == 0) {
                // The point P sits on edge a–b at a distance of |ab|/phi from a.
                const double px = t.ax + (t.bx - t.ax) / phi, py = t.ay + (t.by - t.ay) / phi;
                next.push_back({0, t.cx, t.cy, px, py, t.bx, t.by});
                next.push_back({1, px, py, t.cx, t.cy, t.ax, t.ay});
            } else {
                const double qx = t.bx + (t.ax - t.bx) / phi, qy = t.by + (t.ay - t.by) / phi;
                const double rx = t.bx + (t.cx - t.bx) / phi, ry = t.by + (t.cy - t.by) / phi;
                next.push_back({1, rx, ry, t.cx, t.cy, t.ax, t.ay});
                next.push_back({1, qx, qy, rx, ry, t.bx, t.by});
                next.push_back({0, rx, ry, qx, qy, t.ax, t.ay});
            }
        }
        tris.swap(next);
    }
    const Noise n(rng.NextU64());
    cairo_t* cr = c.Cr();
    const Gradient warm{{0.f, Hex(0xC8283A)}, {0.35f, Hex(0xF07A2A)}, {0.7f, Hex(0xF8C840)}, {1.f, Hex(0xE85A6A)}};
    const Gradient cool{{0.f, Hex(0x1A3A8A)}, {0.4f, Hex(0x1A8AA8)}, {0.8f, Hex(0x5AC88A)}, {1.f, Hex(0x6A4AB0)}};
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Tri& t : tris) {
        const double mx = (t.ax + t.bx + t.cx) / 3, my = (t.ay + t.by + t.cy) / 3;
        // Triangles whose centroid lies more than 60 px outside the canvas are skipped to save
        // drawing.
        if (mx < -60 || mx > W + 60 || my < -60 || my > H + 60)
            continue;
        const float field = 0.5f + 0.5f * n.Fbm(static_cast<float>(mx / W * 2.5), static_cast<float>(my / H * 2.5), 3);
        const Rgb base = t.kind ? warm.At(field) : cool.At(field);
        // Each half is shaded as if the tile were slightly domed.
        cairo_move_to(cr, t.ax, t.ay);
        cairo_line_to(cr, t.bx, t.by);
        cairo_line_to(cr, t.cx, t.cy);
        cairo_close_path(cr);
        // Each half is shaded from 1.2× brightness at the apex to 0.8× at the middle of its base.
        SetLinear(cr, t.ax, t.ay, (t.bx + t.cx) / 2, (t.by + t.cy) / 2, {{0, base * 1.2f}, {1, base * 0.8f}});
        cairo_fill_preserve(cr);
        // The stroke still uses the same gradient source, so the outline takes the colour of the
        // fill.
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // Decorative arcs around the apex (they join into long curves).
        const double side = std::hypot(t.bx - t.ax, t.by - t.ay);
        const double a0 = std::atan2(t.by - t.ay, t.bx - t.ax), a1 = std::atan2(t.cy - t.ay, t.cx - t.ax);
        double from = a0, to = a1;
        // remainder puts the difference in [-pi, pi]. Swapping when it is negative makes
        // cairo_arc, which sweeps towards increasing angles, draw the short way between the two
        // sides.
        if (std::remainder(to - from, 2 * kPi) < 0)
            std::swap(from, to);
        SetColour(cr, Mix(base, Hex(0xFFF8E8), 0.6f), 0.9);
        cairo_set_line_width(cr, 2.2);
        cairo_arc(cr, t.ax, t.ay, side * 0.3, from, from + std::fabs(std::remainder(to - from, 2 * kPi)));
        cairo_stroke(cr);
    }
    // Edges of the rhombs: only the outer sides (b-a and c-a), dark grout.
    SetColour(cr, Hex(0x1A1420));
    cairo_set_line_width(cr, 2.0);
    // All the triangles' two-sided paths build up into a single path that is stroked once.
    for (const Tri& t : tris) {
        cairo_move_to(cr, t.bx, t.by);
        cairo_line_to(cr, t.ax, t.ay);
        cairo_line_to(cr, t.cx, t.cy);
    }
    cairo_stroke(cr);
    FinishPicture(c, 0.02f, 0.25f, rng.NextU64());
}

// Hexagon tiles are shaded per pixel. Each pixel finds its hex cell, and each cell's colour comes
// from rings around the nearest of nine random centres using that centre's palette. Grout, a bevel
// and gloss are layered on top.
void HexTiles(Canvas& c, Rng& rng)
{
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    const float s = 17.f;  // hexagon radius
    const Noise n(rng.NextU64());
    struct Centre {
        float x, y;
        int palette;
    };
    std::vector<Centre> centres;
    for (int i = 0; i < 9; ++i)
        centres.push_back({rng.RangeF(0, W), rng.RangeF(0, H), i % 3});
    const Rgb palettes[3][5] = {{Hex(0xF4EEDC), Hex(0x1A6AB0), Hex(0x2AA8B8), Hex(0x123A7A), Hex(0xE8B030)},
                                {Hex(0xF8D060), Hex(0xE86A2A), Hex(0xB0283A), Hex(0x6A1A3A), Hex(0xF4EEDC)},
                                {Hex(0xD8F0C8), Hex(0x3A9A5A), Hex(0x1A5A4A), Hex(0xE8B030), Hex(0x1A6AB0)}};
    c.Shade([&](float x, float y) {
        // Axial hex coordinates of the tile under (x, y), pointy-top layout.
        const float q = (std::sqrt(3.f) / 3.f * x - y / 3.f) / s, r = (2.f / 3.f * y) / s;
        // Cube rounding: the coordinate with the largest rounding error is rebuilt from the other
        // two, so rx+ry+rz stays 0 and the cell matches the true nearest hex.
        float rx = std::round(q), ry = std::round(r), rz = std::round(-q - r);
        const float dx = std::fabs(rx - q), dy = std::fabs(ry - r), dz = std::fabs(rz + q + r);
        if (dx > dy && dx > dz)
            rx = -ry - rz;
        else if (dy > dz)
            ry = -rx - rz;
        // (hx, hy) is the cell centre in pixels, the inverse of the axial transform above.
        const float hx = s * std::sqrt(3.f) * (rx + ry / 2.f), hy = s * 1.5f * ry;
        // Distance to the hexagon's edge for grout and bevel.
        const float px = std::fabs(x - hx), py = std::fabs(y - hy);
        // s*0.866 is the apothem, and the max picks whichever hex edge is nearest. The result is
        // positive inside the tile and 0 on its border.
        const float edge = s * 0.866f - std::max(px, px * 0.5f + py * 0.866f);
        // Colour rings spread from the nearest rosette centre.
        const Centre* best = &centres[0];
        float bd = 1e9f;
        for (const Centre& cc : centres) {
            const float d = std::hypot(hx - cc.x, hy - cc.y);
            if (d < bd) {
                bd = d;
                best = &cc;
            }
        }
        // Rings are 1.75s = 29.75 px wide and rounded to the nearest, so bd=60 gives
        // 60/29.75+0.5=2.5, which is ring 2.
        const int ring = static_cast<int>(bd / (s * 1.75f) + 0.5f);
        Rgb col = palettes[best->palette][ring % 5];
        // The +500 keeps the axial coordinates positive before the unsigned cast. The 1000
        // multiplier keeps the two coordinates apart in the key.
        const uint64_t key = uint64_t(rx + 500) * 1000 + uint64_t(ry + 500);
        col = col * (0.88f + 0.2f * Hash01(key));
        // Pixels within 1.4 px of the hex edge become noisy grout.
        if (edge < 1.4f)
            return Hex(0xD8D0C0) * (0.85f + 0.1f * n.Fbm(x * 0.4f, y * 0.4f, 2));
        // Glossy glaze: light from the upper left, a small bright sheen.
        const float lx = (x - hx) / s, ly = (y - hy) / s;
        const float gloss = std::exp(-((lx + 0.3f) * (lx + 0.3f) + (ly + 0.35f) * (ly + 0.35f)) * 8.f);
        // The bevel brightens over the first 4 px inside the edge, and -(lx+ly) lightens the
        // upper-left side of every tile.
        col = col * (0.82f + 0.25f * Smoothstep(0.f, 4.f, edge) - 0.12f * (lx + ly));
        return col + Hex(0xFFFFFF) * (gloss * 0.35f);
    });
    FinishPicture(c, 0.02f, 0.25f, rng.NextU64());
}

// Broken-tile mosaic: each Voronoi cell is one shard. Everything that depends on the shard (band,
// tone, motif, tilt) is keyed by the index of the nearest site, so the whole shard agrees.
void Trencadis(Canvas& c, Rng& rng)
{
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    const Voronoi shards(JitteredSites(W, H, 24.f, 1.f, rng.NextU64()));
    const Noise n(rng.NextU64());
    const Rgb bands[7] = {Hex(0x1A5AC0), Hex(0x2AB0C8), Hex(0xF8F0D8), Hex(0xF8C030), Hex(0xE8562A), Hex(0x3A9A4A), Hex(0x8A3AB0)};
    c.Shade([&](float x, float y) {
        // hit gives the nearest site's index and the distance to the nearest cell edge.
        const Voronoi::Hit hit = shards.Query(x, y, 4.f);
        const Point site = shards.Sites()[size_t(hit.nearest)];
        // Points within 1.6 px of a cell edge are light grout.
        if (hit.edge < 1.6f)
            return Hex(0xF2EEE4) * (0.88f + 0.1f * n.Fbm(x * 0.3f, y * 0.3f, 2));
        // Wavy bands of colour, decided per shard so every shard is one tile.
        const float wave = site.y / H * 7.f + std::sin(site.x / W * 9.f) * 0.8f + n.Fbm(site.x * 0.004f, site.y * 0.004f, 2) * 0.8f;
        // The double modulo keeps negative floors in range: wave -0.3 gives floor -1, then -1 % 7
        // = -1, and adding 7 gives band 6.
        const int band = (static_cast<int>(std::floor(wave)) % 7 + 7) % 7;
        const uint64_t key = uint64_t(hit.nearest);
        Rgb col = bands[band] * (0.85f + 0.3f * Hash01(key));
        // Some shards carry painted dots or stripes from their old life.
        const float motif = Hash01(key ^ 0x1234u);
        // Stripes run diagonally with an 8 px period and 3 px width, painted in the band three
        // steps away. Dots use a 7 px grid.
        if (motif > 0.82f && std::fmod(std::fabs(x - site.x + y - site.y), 8.f) < 3.f)
            col = Mix(col, bands[(band + 3) % 7], 0.8f);
        else if (motif < 0.1f && std::hypot(std::fmod(x + 200.f, 7.f) - 3.5f, std::fmod(y + 200.f, 7.f) - 3.5f) < 1.6f)
            col = Hex(0xFFFFFF);
        // Each shard is tilted a little: a gradient and a specular glint.
        const float tx = Hash01(key ^ 0x55u) - 0.5f, ty = Hash01(key ^ 0x99u) - 0.5f;
        // Each shard's brightness ramps along its random tilt (tx, ty). The glint is centred at
        // that same offset, measured in 14 px units from the site.
        const float lx = (x - site.x) / 14.f, ly = (y - site.y) / 14.f;
        // Brightness eases down over the 1.6–4 px just inside the grout, so shard edges look
        // rounded.
        col = col * (0.9f + 0.35f * (lx * tx + ly * ty)) * (0.8f + 0.2f * Smoothstep(1.6f, 4.f, hit.edge));
        const float glint = std::exp(-((lx - tx) * (lx - tx) + (ly - ty) * (ly - ty)) * 6.f);
        return col + Hex(0xFFFFFF) * (glint * 0.3f);
    });
    FinishPicture(c, 0.02f, 0.2f, rng.NextU64());
}

} // namespace

// Each entry pairs an id and a title with a canvas size of 800×600 or 480×640 and two further
// settings, then the generator that paints it.
PuzzleCategory MakeMosaics()
{
    return {"Мозаика",
            {
                MakePicture("mosaic_sunset", "Витраж с закатом", 800, 600, 6, false, GlassSunset),
                MakePicture("mosaic_roman", "Римская мозаика", 800, 600, 6, true, RomanFloor),
                MakePicture("mosaic_rose", "Окно-роза", 480, 640, 7, false, RoseWindow),
                MakePicture("mosaic_stars", "Восточные звёзды", 800, 600, 7, true, StarTiles),
                MakePicture("mosaic_penrose", "Плитка Пенроуза", 800, 600, 8, true, Penrose),
                MakePicture("mosaic_tulips", "Витраж с тюльпанами", 480, 640, 8, false, GlassTulips),
                MakePicture("mosaic_trencadis", "Битая плитка", 800, 600, 9, true, Trencadis),
                MakePicture("mosaic_hex", "Шестиугольники", 480, 640, 9, true, HexTiles),
            }};
}

} // namespace assetgen
