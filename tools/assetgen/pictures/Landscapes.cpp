/*
 * Paints eight procedural landscape scenes on a Canvas and lists them in one puzzle category. Each
 * painter builds its scene back to front: a sky (often with a sun disc), ranges of mountains or
 * hills from far to near, rows of trees, water that mirrors what is already above its top line,
 * then a meadow, foreground trees or props, and a last FinishPicture pass. Later calls paint over
 * earlier ones, so the order of calls is the depth order, and water has to come after everything
 * it should reflect. All randomness comes from the one rng passed in, either as a NextU64 seed or
 * drawn directly, in the order of the calls. PaintRange returns a per-column skyline that tree
 * rows and props are planted on.
 */
#include "../Catalogue.h"
#include "Finish.h"
#include "LandscapeKit.h"

#include <cmath>

namespace assetgen {

namespace {

using namespace landscape;

// Sunset over a lake: two ranges share a base line at 0.6, shore trees stand on it, and the water
// just below mirrors all three before the meadow and the framing trees cover the lower part.
void MountainLake(Canvas& c, Rng& rng)
{
    SkyStyle sky{Gradient{{0.f, Hex(0x23285E)}, {0.35f, Hex(0x6A4A8E)}, {0.7f, Hex(0xE0707A)}, {1.f, Hex(0xFFB468)}}};
    sky.horizon = 0.6f;
    sky.sunX = 0.64f;
    sky.sunY = 0.37f;
    sky.glow = Hex(0xFFA050);
    sky.glowSize = 0.3f;
    sky.glowStrength = 0.7f;
    sky.clouds = 0.5f;
    sky.cloudLit = Hex(0xFFC890);
    sky.cloudShade = Hex(0x6E4C82);
    // Seeded painters take a fresh NextU64 value, while PaintTreeRow and PaintMeadow draw from rng
    // itself; both use the same generator in the order written.
    PaintSky(c, sky, rng.NextU64());
    // The disc uses the sky's own sunX and sunY; its radius is 0.035 of the width.
    PaintSun(c, sky, 0.035f, Hex(0xFFF6D0), Hex(0xFFB060), 3.f);

    RangeStyle far;
    far.base = 0.6f;
    far.height = 0.32f;
    far.peaks = 4.f;
    far.dark = Hex(0x4E4272);
    far.lit = Hex(0xE0A08E);
    far.snow = Hex(0xFFE6D6);
    // snowLine 0.45 leaves the lower 45% of the peak height bare, so only the upper part carries
    // snow.
    far.snowLine = 0.45f;
    far.haze = Hex(0xD88C8C);
    far.hazeAll = 0.3f;
    far.hazeBase = 0.55f;
    PaintRange(c, far, rng.NextU64());

    // Copying far keeps its base, snow colour, hazeBase and light; only the fields below change,
    // and snowLine 1 turns the snow off for this range.
    RangeStyle near = far;
    near.height = 0.16f;
    near.peaks = 2.5f;
    near.rugged = 0.6f;
    near.dark = Hex(0x2A2F4C);
    near.lit = Hex(0x8C6674);
    near.snowLine = 1.f;
    near.haze = Hex(0xB07488);
    near.hazeAll = 0.1f;
    PaintRange(c, near, rng.NextU64());

    TreeRow shore;
    shore.y = 0.6f;
    shore.yJitter = 0.004f;
    shore.size = 0.07f;
    shore.spacing = 0.01f;
    shore.dark = Hex(0x17222A);
    shore.lit = Hex(0x4C5A4E);
    shore.haze = Hex(0x8A6478);
    shore.hazeAmount = 0.3f;
    // Painted before PaintWater so the trees are mirrored together with the ranges.
    PaintTreeRow(c, shore, rng);

    WaterStyle water;
    // Starts a hair below the 0.6 line where both ranges and the shore trees meet the ground.
    water.top = 0.603f;
    water.tint = Hex(0x2A2E55);
    water.tintAmount = 0.2f;
    // The glitter path follows the sun's column.
    water.sunX = sky.sunX;
    water.glitter = Hex(0xFFE2A8);
    water.glitterAmount = 0.9f;
    PaintWater(c, water, rng.NextU64());

    // Fields in order are top, far, near, lit, flower count and four petal colours; here the grass
    // starts at 0.87 of the height with 220 flowers.
    MeadowStyle meadow{0.87f, Hex(0x1E2C2A), Hex(0x34432A), Hex(0x8A7048), 220,
                       {Hex(0xF2E2F0), Hex(0xFFB0C8), Hex(0xC8A0FF), Hex(0xFFE080)}};
    PaintMeadow(c, meadow, rng);

    // Copies shore for kind and haze colour; from -0.04 lets trees stand partly past the left
    // edge, and hazeAmount 0 leaves the foreground trees unhazed.
    TreeRow left = shore;
    left.y = 0.97f;
    left.yJitter = 0.02f;
    left.size = 0.55f;
    left.spacing = 0.05f;
    left.from = -0.04f;
    left.to = 0.14f;
    left.dark = Hex(0x0C1418);
    left.lit = Hex(0x6A5A48);
    left.hazeAmount = 0.f;
    PaintTreeRow(c, left, rng);
    // The same tall trees again on the right, from 0.9 to past the right edge.
    TreeRow right = left;
    right.from = 0.9f;
    right.to = 1.04f;
    PaintTreeRow(c, right, rng);
    FinishPicture(c, 0.03f, 0.35f, rng.NextU64());
}

// Daytime mountains with the sun high at the upper left; light -1 on both ranges lights their
// faces from the left to match.
void AlpineMeadow(Canvas& c, Rng& rng)
{
    SkyStyle sky{Gradient{{0.f, Hex(0x2F6CC0)}, {0.6f, Hex(0x86BCEA)}, {1.f, Hex(0xDCEEF8)}}};
    sky.horizon = 0.55f;
    sky.sunX = 0.12f;
    sky.sunY = 0.08f;
    sky.glow = Hex(0xFFF8E0);
    sky.glowStrength = 0.35f;
    sky.clouds = 0.48f;
    sky.cloudLit = Hex(0xFFFFFF);
    sky.cloudShade = Hex(0x8C9CB8);
    sky.cloudScale = 0.8f;
    PaintSky(c, sky, rng.NextU64());

    RangeStyle peaks;
    peaks.base = 0.56f;
    peaks.height = 0.3f;
    peaks.peaks = 3.5f;
    peaks.dark = Hex(0x4E6290);
    peaks.lit = Hex(0xC8D6EA);
    peaks.snowLine = 0.35f;
    peaks.haze = Hex(0xB4CCEA);
    peaks.hazeAll = 0.3f;
    peaks.light = -1.f;
    PaintRange(c, peaks, rng.NextU64());

    RangeStyle hills;
    hills.base = 0.7f;
    hills.height = 0.17f;
    hills.peaks = 2.f;
    hills.rugged = 0.25f;
    hills.dark = Hex(0x2F5A30);
    hills.lit = Hex(0xA6C862);
    hills.haze = Hex(0xA8C4E0);
    hills.hazeAll = 0.12f;
    hills.hazeBase = 0.1f;
    hills.light = -1.f;
    hills.texture = 0.6f;
    // The hill skyline is kept so the firs can be planted on it.
    const std::vector<float> hillTop = PaintRange(c, hills, rng.NextU64());

    TreeRow firs;
    // hillTop lives until the function returns, so the pointer stays valid through PaintTreeRow;
    // sink 0.05 sets how far below the crest the firs may stand.
    firs.ground = &hillTop;
    firs.sink = 0.05f;
    firs.size = 0.06f;
    firs.spacing = 0.018f;
    // Only the right half of the hills gets firs.
    firs.from = 0.5f;
    firs.to = 1.f;
    firs.dark = Hex(0x183A26);
    firs.lit = Hex(0x5C8A48);
    firs.haze = Hex(0xA8C4E0);
    firs.hazeAmount = 0.2f;
    PaintTreeRow(c, firs, rng);

    MeadowStyle meadow{0.7f, Hex(0x4E7A2E), Hex(0x2E5A1E), Hex(0xB8D468), 900,
                       {Hex(0xFFFFFF), Hex(0xF04A6A), Hex(0x7A6AF0), Hex(0xFFD23A)}};
    // Painted after the firs, so the meadow from 0.7 down covers anything of theirs below that
    // line.
    PaintMeadow(c, meadow, rng);

    // Round trees at the far left, painted over the meadow.
    TreeRow oaks;
    oaks.kind = TreeKind::Round;
    oaks.y = 0.86f;
    oaks.yJitter = 0.01f;
    oaks.size = 0.3f;
    oaks.spacing = 0.05f;
    oaks.from = 0.02f;
    oaks.to = 0.14f;
    oaks.dark = Hex(0x1E4A1E);
    oaks.lit = Hex(0x9CCB4E);
    PaintTreeRow(c, oaks, rng);
    FinishPicture(c, 0.025f, 0.25f, rng.NextU64());
}

// Dawn over five hazy hill layers, each with its own tree row; every pass of the loop steps one
// layer nearer and less hazy.
void MistyForest(Canvas& c, Rng& rng)
{
    SkyStyle sky{Gradient{{0.f, Hex(0x7FA4CC)}, {0.55f, Hex(0xE8D2B8)}, {1.f, Hex(0xFFE4B0)}}};
    sky.horizon = 0.5f;
    sky.sunX = 0.58f;
    sky.sunY = 0.36f;
    sky.glow = Hex(0xFFE0A0);
    sky.glowSize = 0.5f;
    sky.glowStrength = 0.8f;
    sky.clouds = 0.55f;
    sky.cloudLit = Hex(0xFFF0D8);
    sky.cloudShade = Hex(0xA898B0);
    sky.cloudScale = 1.3f;
    PaintSky(c, sky, rng.NextU64());
    PaintSun(c, sky, 0.05f, Hex(0xFFFBEA), Hex(0xFFD890), 4.f);

    const Rgb mist = Hex(0xE6D6C4);
    // One haze amount per layer, from 0.78 on the farthest to 0.08 on the nearest; both the hill
    // and its trees use it so each row fades with its own hill.
    const float hazes[5] = {0.78f, 0.62f, 0.45f, 0.27f, 0.08f};
    for (int layer = 0; layer < 5; ++layer) {
        // Layer 0 has its base at 0.52 and layer 4 at 0.90 (y + 0.05), each 0.095 lower than the
        // last; peaks rise from 2 to 6 across the width.
        const float y = 0.47f + layer * 0.095f;
        RangeStyle hill;
        hill.base = y + 0.05f;
        hill.height = 0.07f;
        hill.peaks = 2.f + layer;
        hill.rugged = 0.f;
        hill.dark = Hex(0x20402E);
        hill.lit = Hex(0x5E7A44);
        hill.haze = mist;
        hill.hazeAll = hazes[layer];
        hill.hazeBase = 0.25f;
        hill.texture = 0.4f;
        // ground is local to this pass of the loop, and row.ground points at it only while this
        // pass paints.
        const std::vector<float> ground = PaintRange(c, hill, rng.NextU64());
        TreeRow row;
        row.ground = &ground;
        row.sink = 0.02f;
        // Tree height grows from 0.07 to 0.27 and spacing from 0.022 to 0.070, so nearer layers
        // read larger and sparser.
        row.size = 0.07f + 0.05f * layer;
        row.spacing = 0.022f + 0.012f * layer;
        row.dark = Hex(0x12281E);
        row.lit = Hex(0x4E7040);
        row.haze = mist;
        row.hazeAmount = hazes[layer];
        // The nearest layer gets two rows, 0 to 0.3 and 0.72 to 1, leaving the middle open; the
        // second reuses row with only its extent changed.
        if (layer == 4) {
            row.from = 0.f;
            row.to = 0.3f;
        }
        PaintTreeRow(c, row, rng);
        if (layer == 4) {
            row.from = 0.72f;
            row.to = 1.f;
            PaintTreeRow(c, row, rng);
        }
    }
    // The rays go over every hill layer but under the meadow painted next.
    PaintRays(c, sky.sunX, sky.sunY, Hex(0xFFF0C8), 0.22f, rng);
    MeadowStyle meadow{0.9f, Hex(0x3E5A2A), Hex(0x24401E), Hex(0xC8C070), 160,
                       {Hex(0xFFFFFF), Hex(0xFFE070), Hex(0xE0B0FF), Hex(0xFF9A7A)}};
    PaintMeadow(c, meadow, rng);
    FinishPicture(c, 0.025f, 0.3f, rng.NextU64());
}

// Night scene: a starlit sky without clouds, two aurora curtains, snowy peaks, a frozen lake and a
// snow bank in front.
void Aurora(Canvas& c, Rng& rng)
{
    SkyStyle sky{Gradient{{0.f, Hex(0x040818)}, {0.6f, Hex(0x0C1C3A)}, {1.f, Hex(0x1C3A5C)}}};
    sky.horizon = 0.58f;
    sky.sunX = 0.5f;
    // No PaintSun is called here; sunX and sunY only feed PaintSky.
    sky.sunY = 0.9f;
    sky.glow = Hex(0x3A6A8A);
    sky.glowStrength = 0.2f;
    sky.clouds = 0.f;
    sky.stars = 1.f;
    PaintSky(c, sky, rng.NextU64());
    // low and high are fractions of the height, so the first curtain spans 0.42 up to 0.1 and the
    // second 0.3 up to 0.05.
    PaintAurora(c, 0.42f, 0.1f, Hex(0x3CFFA0), Hex(0xB050E0), rng.NextU64());
    PaintAurora(c, 0.3f, 0.05f, Hex(0x40E0C0), Hex(0x6A4AE8), rng.NextU64());

    RangeStyle peaks;
    peaks.base = 0.6f;
    peaks.height = 0.24f;
    peaks.peaks = 3.f;
    peaks.dark = Hex(0x1A2438);
    peaks.lit = Hex(0x5E7A8E);
    peaks.snow = Hex(0xCFE6F0);
    peaks.snowLine = 0.15f;
    peaks.haze = Hex(0x1E4450);
    peaks.hazeAll = 0.1f;
    peaks.light = -1.f;
    PaintRange(c, peaks, rng.NextU64());

    TreeRow firs;
    firs.kind = TreeKind::SnowyConifer;
    firs.y = 0.605f;
    firs.yJitter = 0.004f;
    firs.size = 0.06f;
    firs.spacing = 0.014f;
    firs.dark = Hex(0x0A1618);
    firs.lit = Hex(0x2A4A48);
    firs.haze = Hex(0x1E3A4A);
    firs.hazeAmount = 0.2f;
    PaintTreeRow(c, firs, rng);

    // ripple 0.4 is well under the default 1, giving a calmer surface than the other waters.
    WaterStyle ice;
    ice.top = 0.61f;
    ice.tint = Hex(0x12304A);
    ice.tintAmount = 0.25f;
    ice.ripple = 0.4f;
    PaintWater(c, ice, rng.NextU64());

    RangeStyle snow;
    // base 1.05 puts the foot of the bank below the bottom edge, so only its upper part shows;
    // crestReach 0.2 lets the skyline decide the shading far down the bank.
    snow.base = 1.05f;
    snow.height = 0.2f;
    snow.peaks = 1.5f;
    snow.rugged = 0.f;
    snow.dark = Hex(0x4A6A96);
    snow.lit = Hex(0xC8E0F4);
    snow.haze = Hex(0x2A4A6A);
    snow.hazeAll = 0.f;
    snow.hazeBase = 0.f;
    snow.light = -1.f;
    snow.texture = 0.5f;
    snow.crestReach = 0.2f;
    PaintRange(c, snow, rng.NextU64());

    // Copies firs, so the foreground trees are snowy conifers too.
    TreeRow near = firs;
    near.y = 0.98f;
    near.yJitter = 0.03f;
    near.size = 0.42f;
    near.spacing = 0.06f;
    near.from = 0.72f;
    near.to = 1.05f;
    near.hazeAmount = 0.f;
    PaintTreeRow(c, near, rng);
    FinishPicture(c, 0.03f, 0.3f, rng.NextU64());
}

// A saguaro-like silhouette drawn as five stroked segments: a trunk and two L-shaped arms in one
// colour.
void PaintCactus(cairo_t* cr, double x, double base, double h, Rgb colour)
{
    // The trunk is 12% of the height wide and the arms scale from it; for h = 100, w = 12, the
    // left arm leaves 45 above base, runs out to x - 21.6 and rises to 75, the right leaves at 60,
    // runs to x + 19.2 and rises to 85.
    const double w = h * 0.12;
    // Round caps close the ends and hide the joints where an arm turns upward; the cap stays set
    // on cr after return.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    auto limb = [&](double x0, double y0, double x1, double y1, double width) {
        cairo_set_line_width(cr, width);
        SetColour(cr, colour);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_stroke(cr);
    };
    limb(x, base, x, base - h, w);
    limb(x - w * 0.5, base - h * 0.45, x - w * 1.8, base - h * 0.45, w * 0.7);
    limb(x - w * 1.8, base - h * 0.45, x - w * 1.8, base - h * 0.75, w * 0.7);
    limb(x + w * 0.5, base - h * 0.6, x + w * 1.6, base - h * 0.6, w * 0.65);
    limb(x + w * 1.6, base - h * 0.6, x + w * 1.6, base - h * 0.85, w * 0.65);
}

// Canyon at midday: stratified ranges, two tall walls with a river between them, shrubs on the
// walls and a ledge with cacti in front.
void Canyon(Canvas& c, Rng& rng)
{
    SkyStyle sky{Gradient{{0.f, Hex(0x1E5AA8)}, {0.55f, Hex(0x7CB0DA)}, {0.85f, Hex(0xF2D0A0)}, {1.f, Hex(0xFFB070)}}};
    sky.horizon = 0.42f;
    sky.sunX = 0.25f;
    sky.sunY = 0.3f;
    sky.glow = Hex(0xFFC070);
    sky.glowSize = 0.4f;
    sky.glowStrength = 0.7f;
    sky.clouds = 0.4f;
    sky.cloudLit = Hex(0xFFE8C8);
    sky.cloudShade = Hex(0xA07A90);
    PaintSky(c, sky, rng.NextU64());
    PaintSun(c, sky, 0.05f, Hex(0xFFF8E0), Hex(0xFFB060), 3.f);

    RangeStyle far;
    far.base = 0.45f;
    far.height = 0.1f;
    far.peaks = 3.f;
    far.rugged = 0.9f;
    far.dark = Hex(0x8A4A48);
    far.lit = Hex(0xF0A070);
    far.haze = Hex(0xE8B8A0);
    far.hazeAll = 0.45f;
    far.light = -1.f;
    far.strata = 0.6f;
    PaintRange(c, far, rng.NextU64());

    RangeStyle buttes = far;
    buttes.base = 0.55f;
    buttes.height = 0.16f;
    buttes.peaks = 2.f;
    buttes.dark = Hex(0x7A3428);
    buttes.lit = Hex(0xF08A50);
    buttes.hazeAll = 0.12f;
    buttes.strata = 1.f;
    PaintRange(c, buttes, rng.NextU64());

    // The walls copy buttes and split the width: left runs from -1 to 0.42, right from 0.6 to 2,
    // leaving a gap between them; both skylines are kept for the shrubs.
    RangeStyle left = buttes;
    left.base = 0.82f;
    left.height = 0.5f;
    left.peaks = 1.5f;
    left.rugged = 0.7f;
    left.dark = Hex(0x4A1A10);
    left.lit = Hex(0xE8702E);
    left.hazeAll = 0.05f;
    left.hazeBase = 0.15f;
    left.from = -1.f;
    left.to = 0.42f;
    const std::vector<float> leftTop = PaintRange(c, left, rng.NextU64());
    RangeStyle right = left;
    right.height = 0.42f;
    right.from = 0.6f;
    right.to = 2.f;
    const std::vector<float> rightTop = PaintRange(c, right, rng.NextU64());

    WaterStyle river;
    // Same line as the walls' base, so the river fills the gap and mirrors what is above 0.82.
    river.top = 0.82f;
    river.tint = Hex(0x3A6A7A);
    river.tintAmount = 0.3f;
    river.ripple = 1.2f;
    PaintWater(c, river, rng.NextU64());

    TreeRow shrubs;
    shrubs.kind = TreeKind::Round;
    shrubs.size = 0.03f;
    shrubs.spacing = 0.04f;
    shrubs.dark = Hex(0x3A4A24);
    shrubs.lit = Hex(0x9AA050);
    shrubs.ground = &leftTop;
    shrubs.sink = 0.08f;
    shrubs.to = 0.4f;
    // The same row is reused for the other wall: only ground, from and to change, and from is the
    // default 0 on this first pass.
    PaintTreeRow(c, shrubs, rng);
    shrubs.ground = &rightTop;
    shrubs.from = 0.62f;
    shrubs.to = 1.f;
    PaintTreeRow(c, shrubs, rng);

    RangeStyle ledge = left;
    ledge.base = 1.02f;
    ledge.height = 0.12f;
    ledge.peaks = 1.2f;
    ledge.dark = Hex(0x4A2014);
    ledge.lit = Hex(0xC86A38);
    ledge.from = -1.f;
    ledge.to = 2.f;
    ledge.hazeBase = 0.f;
    const std::vector<float> ledgeTop = PaintRange(c, ledge, rng.NextU64());
    // Each cactus stands on the ledge skyline at its column, 0.06 of the height below the crest;
    // the index truncates 0.8 × width to a column, e.g. 384 for a width of 480.
    PaintCactus(c.Cr(), 0.8 * c.Width(), ledgeTop[size_t(0.8 * c.Width())] + 0.06 * c.Height(), 0.16 * c.Height(), Hex(0x3A5A2A));
    PaintCactus(c.Cr(), 0.12 * c.Width(), ledgeTop[size_t(0.12 * c.Width())] + 0.05 * c.Height(), 0.1 * c.Height(), Hex(0x4A6A32));
    FinishPicture(c, 0.03f, 0.3f, rng.NextU64());
}

// Autumn hills: four hazy hill layers with round or birch trees in fall colours, then a meadow.
void AutumnHills(Canvas& c, Rng& rng)
{
    SkyStyle sky{Gradient{{0.f, Hex(0x3C72B8)}, {0.7f, Hex(0x9CC4E4)}, {1.f, Hex(0xF0E4CC)}}};
    sky.horizon = 0.5f;
    sky.sunX = 0.8f;
    sky.sunY = 0.15f;
    sky.glow = Hex(0xFFF0C0);
    sky.glowStrength = 0.4f;
    sky.clouds = 0.55f;
    sky.cloudLit = Hex(0xFFFBF0);
    sky.cloudShade = Hex(0x9A9AB0);
    sky.cloudScale = 0.9f;
    PaintSky(c, sky, rng.NextU64());

    const Rgb hillDark[4] = {Hex(0x6A6A7A), Hex(0x5A5A3A), Hex(0x6A4A24), Hex(0x4A3A1A)};
    const Rgb hillLit[4] = {Hex(0xB8B4B8), Hex(0xC8B060), Hex(0xE0A040), Hex(0xC88A30)};
    const Rgb leafDark[4] = {Hex(0x7A5A5A), Hex(0x8A4A1A), Hex(0x9A2A10), Hex(0x8A3A0A)};
    const Rgb leafLit[4] = {Hex(0xC8A0A0), Hex(0xF0B040), Hex(0xFF7A30), Hex(0xFFD040)};
    // Four hills from back to front: bases 0.55, 0.67, 0.79, 0.91, heights 0.12 to 0.18, haze
    // falling 0.45, 0.30, 0.15 to about 0 on the nearest.
    for (int i = 0; i < 4; ++i) {
        RangeStyle hill;
        hill.base = 0.55f + i * 0.12f;
        hill.height = 0.12f + i * 0.02f;
        hill.peaks = 1.5f + i * 0.5f;
        hill.rugged = 0.f;
        hill.dark = hillDark[i];
        hill.lit = hillLit[i];
        hill.haze = Hex(0xC8D4E4);
        hill.hazeAll = 0.45f - i * 0.15f;
        hill.hazeBase = 0.1f;
        hill.texture = 0.8f;
        const std::vector<float> ground = PaintRange(c, hill, rng.NextU64());
        TreeRow trees;
        // Only the third row (i = 2) is birch; the others are round trees.
        trees.kind = i == 2 ? TreeKind::Birch : TreeKind::Round;
        trees.ground = &ground;
        trees.sink = 0.04f + 0.03f * i;
        trees.size = 0.04f + 0.06f * i;
        trees.spacing = 0.02f + 0.03f * i;
        // Rows alternate sides: even layers cover 0.3 to 1, odd ones 0 to 0.7.
        trees.from = i % 2 ? 0.f : 0.3f;
        trees.to = i % 2 ? 0.7f : 1.f;
        trees.dark = leafDark[i];
        trees.lit = leafLit[i];
        trees.haze = Hex(0xC8D4E4);
        trees.hazeAmount = 0.45f - i * 0.15f;
        trees.colourSpread = 0.12f;
        // With the palette set, each tree takes its foliage from these six colours instead of the
        // leaf pair.
        trees.palette = {Hex(0xFFC030), Hex(0xFF7A20), Hex(0xE83A18), Hex(0xC8C040), Hex(0x8AA838), Hex(0xFFE060)};
        PaintTreeRow(c, trees, rng);
    }
    MeadowStyle meadow{0.88f, Hex(0x8A7A3A), Hex(0x6A5A24), Hex(0xE0C070), 120,
                       {Hex(0xFFFFFF), Hex(0xB070E0), Hex(0xFFD23A), Hex(0xE05030)}};
    PaintMeadow(c, meadow, rng);
    FinishPicture(c, 0.025f, 0.28f, rng.NextU64());
}

// Tropical sunset: an island with palms on the right, a glittering sea, a sandy beach and two
// large framing palms.
void Island(Canvas& c, Rng& rng)
{
    SkyStyle sky{Gradient{{0.f, Hex(0x3A2A6A)}, {0.45f, Hex(0xC05A7A)}, {0.8f, Hex(0xFF9A5A)}, {1.f, Hex(0xFFD890)}}};
    sky.horizon = 0.52f;
    sky.sunX = 0.38f;
    sky.sunY = 0.47f;
    sky.glow = Hex(0xFFB050);
    sky.glowSize = 0.5f;
    sky.glowStrength = 0.8f;
    sky.clouds = 0.55f;
    sky.cloudLit = Hex(0xFFD0A0);
    sky.cloudShade = Hex(0x7A3A6A);
    PaintSky(c, sky, rng.NextU64());
    PaintSun(c, sky, 0.08f, Hex(0xFFF4C8), Hex(0xFF9A40), 2.5f);

    RangeStyle island;
    island.base = 0.52f;
    island.height = 0.14f;
    island.peaks = 2.f;
    island.rugged = 0.4f;
    island.dark = Hex(0x2A1A3A);
    island.lit = Hex(0x6A3A5A);
    island.haze = Hex(0xD07A7A);
    island.hazeAll = 0.35f;
    // The island spans only 0.52 to past the right edge, and its base equals the sea's top so the
    // reflection starts at the shoreline.
    island.from = 0.52f;
    island.to = 1.05f;
    const std::vector<float> islandTop = PaintRange(c, island, rng.NextU64());
    TreeRow palms;
    palms.kind = TreeKind::Palm;
    palms.ground = &islandTop;
    palms.sink = 0.01f;
    palms.size = 0.07f;
    palms.spacing = 0.06f;
    palms.from = 0.58f;
    palms.to = 0.95f;
    palms.dark = Hex(0x2A1A3A);
    palms.lit = Hex(0x4A2A4A);
    palms.haze = Hex(0xD07A7A);
    palms.hazeAmount = 0.3f;
    // Painted before the sea so the palms are mirrored with the island.
    PaintTreeRow(c, palms, rng);

    WaterStyle sea;
    sea.top = 0.52f;
    sea.tint = Hex(0x2A3A7A);
    sea.tintAmount = 0.25f;
    sea.ripple = 1.6f;
    sea.sunX = sky.sunX;
    sea.glitter = Hex(0xFFE0A0);
    sea.glitterAmount = 1.f;
    PaintWater(c, sea, rng.NextU64());

    RangeStyle beach;
    beach.base = 1.02f;
    beach.height = 0.14f;
    beach.peaks = 0.8f;
    beach.rugged = 0.f;
    beach.dark = Hex(0x8A5A4A);
    beach.lit = Hex(0xF0B890);
    beach.haze = Hex(0xFF9A6A);
    beach.hazeAll = 0.1f;
    beach.light = 1.f;
    beach.texture = 0.4f;
    // Sand gets wind ripples; crestReach 0.3 lets the skyline shade far down the beach.
    beach.ripples = 0.5f;
    beach.crestReach = 0.3f;
    PaintRange(c, beach, rng.NextU64());
    cairo_t* cr = c.Cr();
    // Two large palms rooted at the bottom edge frame the picture; their lean values have opposite
    // signs.
    PaintPalm(cr, 0.06 * c.Width(), 1.0 * c.Height(), 0.44 * c.Height(), 0.12, Hex(0x1A2A22), Hex(0x5A7A3A), rng);
    PaintPalm(cr, 0.86 * c.Width(), 1.0 * c.Height(), 0.3 * c.Height(), -0.2, Hex(0x1A2A22), Hex(0x6A8A3A), rng);
    FinishPicture(c, 0.03f, 0.3f, rng.NextU64());
}

// Winter village at dusk: a snowy far range, a row of snowy firs, a snow bank with four houses,
// framing firs and falling snow.
void WinterVillage(Canvas& c, Rng& rng)
{
    SkyStyle sky{Gradient{{0.f, Hex(0x2A3A78)}, {0.5f, Hex(0x8A7AB8)}, {0.85f, Hex(0xF0B0B8)}, {1.f, Hex(0xFFD8C0)}}};
    sky.horizon = 0.55f;
    sky.sunX = 0.8f;
    sky.sunY = 0.2f;
    sky.glow = Hex(0xE8E0FF);
    sky.glowSize = 0.15f;
    sky.glowStrength = 0.4f;
    sky.clouds = 0.35f;
    sky.cloudLit = Hex(0xF8D8E0);
    sky.cloudShade = Hex(0x6A5A98);
    sky.stars = 0.5f;
    PaintSky(c, sky, rng.NextU64());
    PaintSun(c, sky, 0.04f, Hex(0xFFFFF4), Hex(0xD0D0FF), 3.f);

    RangeStyle far;
    far.base = 0.58f;
    far.height = 0.16f;
    far.peaks = 2.5f;
    far.rugged = 0.3f;
    far.dark = Hex(0x6A6AA0);
    far.lit = Hex(0xE8E0F4);
    // snowLine 0 leaves no share bare, so snow covers the whole far range.
    far.snowLine = 0.f;
    far.snow = Hex(0xF0E8F8);
    far.haze = Hex(0xC8B0D0);
    far.hazeAll = 0.35f;
    PaintRange(c, far, rng.NextU64());

    TreeRow firs;
    firs.kind = TreeKind::SnowyConifer;
    firs.y = 0.6f;
    firs.yJitter = 0.02f;
    firs.size = 0.08f;
    firs.spacing = 0.02f;
    firs.dark = Hex(0x1A2A3A);
    firs.lit = Hex(0x3A5A5A);
    firs.haze = Hex(0xB0A0C8);
    firs.hazeAmount = 0.35f;
    PaintTreeRow(c, firs, rng);

    RangeStyle snow;
    snow.base = 1.02f;
    snow.height = 0.35f;
    snow.peaks = 1.3f;
    snow.rugged = 0.f;
    snow.dark = Hex(0x8A90C8);
    snow.lit = Hex(0xFFF4F4);
    snow.haze = Hex(0xD0C0E0);
    snow.hazeBase = 0.f;
    snow.texture = 0.4f;
    snow.crestReach = 0.25f;
    PaintRange(c, snow, rng.NextU64());

    // Houses are painted after the snow bank so it does not cover them.
    cairo_t* cr = c.Cr();
    const double W = c.Width(), H = c.Height();
    const Rgb walls[3] = {Hex(0x8A5A3A), Hex(0x7A4A2E), Hex(0x9A6A42)};
    const double xs[4] = {0.22, 0.4, 0.6, 0.8};
    const double ys[4] = {0.74, 0.7, 0.72, 0.76};
    // Widths come from rng.Range(0.09, 0.12) times W; wall colours cycle with i % 3, so the fourth
    // house repeats the first colour.
    for (int i = 0; i < 4; ++i)
        PaintHouse(cr, xs[i] * W, ys[i] * H, W * rng.Range(0.09, 0.12), walls[i % 3], Hex(0x7A3A3A), true, rng);

    TreeRow near = firs;
    near.y = 0.92f;
    near.yJitter = 0.04f;
    near.size = 0.3f;
    near.spacing = 0.07f;
    near.from = -0.02f;
    near.to = 0.14f;
    near.hazeAmount = 0.f;
    PaintTreeRow(c, near, rng);
    near.from = 0.9f;
    near.to = 1.02f;
    PaintTreeRow(c, near, rng);

    // Falling snow: soft flakes of several sizes.
    for (int i = 0; i < 500; ++i) {
        // Cubing the uniform value skews sizes small: u = 0.5 gives r ≈ 0.93 pixels, u near 1
        // about 3.2, and 0.6 is the smallest radius.
        const double r = std::pow(rng.Uniform(), 3.0) * 2.6 + 0.6;
        SetColour(cr, Hex(0xFFFFFF), 0.5 + rng.Uniform() * 0.4);
        // 6.2832 radians closes the circle; flakes land anywhere on the canvas, over every layer
        // painted so far.
        cairo_arc(cr, rng.Range(0, W), rng.Range(0, H), r, 0, 6.2832);
        cairo_fill(cr);
    }
    FinishPicture(c, 0.025f, 0.3f, rng.NextU64());
}
} // namespace

// Lists the eight scene painters in one category; each entry hands MakePicture an id, a title, its
// numbers, a flag and the painter function.
PuzzleCategory MakeLandscapes()
{
    return {"Пейзажи",
            {
                MakePicture("landscape_lake", "Горное озеро на закате", 800, 600, 6, false, MountainLake),
                MakePicture("landscape_meadow", "Альпийский луг", 800, 600, 5, false, AlpineMeadow),
                MakePicture("landscape_forest", "Туманный лес на рассвете", 480, 640, 6, false, MistyForest),
                MakePicture("landscape_aurora", "Северное сияние", 800, 600, 7, false, Aurora),
                MakePicture("landscape_canyon", "Каньон", 480, 640, 7, true, Canyon),
                MakePicture("landscape_autumn", "Осенние холмы", 800, 600, 8, true, AutumnHills),
                MakePicture("landscape_island", "Тропический остров", 480, 640, 8, false, Island),
                MakePicture("landscape_village", "Зимняя деревня", 800, 600, 9, true, WinterVillage),
            }};
}

} // namespace assetgen
