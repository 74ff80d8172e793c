#pragma once

#include "../Canvas.h"
#include "../Colour.h"
#include "../Rng.h"

#include <cstdint>
#include <utility>
#include <vector>

// Building blocks shared by the landscape pictures. Positions given as
// fractions are of the canvas width (x) and height (y).
namespace assetgen::landscape {

struct SkyStyle {
    explicit SkyStyle(Gradient c) : colours(std::move(c)) {}
    Gradient colours;           // 0 at the top edge, 1 at the horizon
    float horizon = 0.6f;
    float sunX = 0.5f, sunY = 0.5f;
    Rgb glow;                   // light scattered around the sun
    float glowSize = 0.25f, glowStrength = 0.5f;
    float clouds = 0.4f;        // cover, 0 = clear
    Rgb cloudLit, cloudShade;
    float cloudScale = 1.f;     // > 1 gives smaller clouds
    float stars = 0.f;          // 0 = none, 1 = a clear night
};
void PaintSky(Canvas& canvas, const SkyStyle& sky, uint64_t seed);

// A soft-edged disc with a halo (sun or moon); radius in pixels.
void PaintDisc(Canvas& canvas, float x, float y, float radius, Rgb core, Rgb halo, float haloSize);
// The disc of the sun (or moon) at the sky's sunX, sunY; radius as a fraction
// of the width.
void PaintSun(Canvas& canvas, const SkyStyle& sky, float radius, Rgb core, Rgb halo, float haloSize);

struct RangeStyle {
    float base = 0.6f;          // where the range meets the ground
    float height = 0.3f;        // of the tallest peaks
    float peaks = 3.f;          // roughly how many peaks across the width
    float rugged = 1.f;         // 1 = sharp rock ridges, 0 = rolling hills
    Rgb dark, lit;              // shaded and sunlit faces
    Rgb snow = Hex(0xF4F6FA);
    float snowLine = 1.f;       // share of the height left bare (1 = no snow)
    Rgb haze;
    float hazeAll = 0.f, hazeBase = 0.4f;
    float light = 1.f;          // +1 sun from the right, -1 from the left
    float texture = 1.f;        // strength of the rock or grass texture
    float from = -1.f, to = 2.f; // horizontal extent (an island, a lone hill)
    float crestReach = 0.05f;   // how far down the skyline decides the shading
    float ripples = 0.f;        // wind ripples for sand
    float strata = 0.f;         // horizontal rock layers (canyon walls)
};
// Returns the skyline: the crest's y in pixels for every column, so trees
// can stand on it.
std::vector<float> PaintRange(Canvas& canvas, const RangeStyle& range, uint64_t seed);

// Mirror everything above `top` into the water below it, with ripples.
struct WaterStyle {
    float top = 0.6f;
    Rgb tint;
    float tintAmount = 0.3f;
    float ripple = 1.f;
    float sunX = 0.5f;          // column of the sun's glitter path
    Rgb glitter = Hex(0xFFF4D0);
    float glitterAmount = 0.f;
};
void PaintWater(Canvas& canvas, const WaterStyle& water, uint64_t seed);

enum class TreeKind { Conifer, SnowyConifer, Round, Palm, Birch };

struct TreeRow {
    TreeKind kind = TreeKind::Conifer;
    float y = 0.6f;             // baseline of the row
    float yJitter = 0.02f;
    float size = 0.1f;          // typical tree height, fraction of canvas height
    float spacing = 0.03f;      // typical gap, fraction of width
    float from = 0.f, to = 1.f; // horizontal extent
    Rgb dark, lit;              // foliage
    Rgb haze;
    float hazeAmount = 0.f;
    float colourSpread = 0.1f;  // how much individual trees vary
    std::vector<Rgb> palette;   // when set, each tree takes its foliage from here
    const std::vector<float>* ground = nullptr;  // plant on this skyline instead of y
    float sink = 0.03f;         // how far below the skyline trees may stand
};
void PaintTreeRow(Canvas& canvas, const TreeRow& row, Rng& rng);

void PaintConifer(cairo_t* cr, double x, double base, double h, Rgb dark, Rgb lit, Rng& rng, bool snowy = false);
void PaintRoundTree(cairo_t* cr, double x, double base, double h, Rgb dark, Rgb lit, Rng& rng);
void PaintBirch(cairo_t* cr, double x, double base, double h, Rgb dark, Rgb lit, Rng& rng);
void PaintPalm(cairo_t* cr, double x, double base, double h, double lean, Rgb dark, Rgb lit, Rng& rng);

// A log house with a snowy or tiled roof and warmly lit windows; w is the
// width of the front wall.
void PaintHouse(cairo_t* cr, double x, double base, double w, Rgb wall, Rgb roof, bool snowRoof, Rng& rng);

// Soft light shafts fanning down from (x, y) (fractions).
void PaintRays(Canvas& canvas, float x, float y, Rgb colour, float strength, Rng& rng);

// Curtains of polar light between the fractions `low` and `high`.
void PaintAurora(Canvas& canvas, float low, float high, Rgb base, Rgb crown, uint64_t seed);

// Grass from `top` to the bottom edge with blades and flowers growing denser
// and larger towards the viewer.
struct MeadowStyle {
    float top = 0.75f;
    Rgb far, near, lit;
    int flowers = 300;
    Rgb petals[4];
};
void PaintMeadow(Canvas& canvas, const MeadowStyle& meadow, Rng& rng);

} // namespace assetgen::landscape
