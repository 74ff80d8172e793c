#pragma once

#include "../Canvas.h"
#include "../Colour.h"
#include "../Rng.h"

#include <cstdint>
#include <utility>

// Building blocks of the space pictures. Sizes in pixels unless noted.
namespace assetgen::space {

// Deep-sky background: a dark gradient, glowing gas in up to three colours,
// dust lanes and a dense star field.
struct NebulaStyle {
    Rgb deep = Hex(0x05060F), shallow = Hex(0x101830);
    Rgb gas[3] = {Hex(0xC03A6A), Hex(0x3A8AC0), Hex(0xE8A040)};
    float gasAmount[3] = {0.8f, 0.6f, 0.3f};
    float scale = 1.f;   // > 1 gives finer clouds
    float dust = 0.5f;   // dark lanes
    float stars = 1.f;
};
void PaintNebula(Canvas& canvas, const NebulaStyle& style, uint64_t seed);

// A bright star with a halo and four diffraction spikes.
void PaintStar(cairo_t* cr, double x, double y, double size, Rgb colour);
// Sprinkles `count` bright stars.
void PaintBrightStars(Canvas& canvas, int count, Rng& rng);

enum class Surface { GasGiant, Rocky, Terran, Ice, Lava };

struct PlanetStyle {
    explicit PlanetStyle(Gradient p) : palette(std::move(p)) {}
    Surface surface = Surface::Rocky;
    Gradient palette;            // bands or terrain colours, 0..1
    float x = 0.f, y = 0.f, radius = 100.f;
    float lightX = -0.6f, lightY = -0.4f;  // direction towards the star
    float ambient = 0.06f;
    Rgb atmosphere = Hex(0x6AA8FF);
    float atmosphereAmount = 0.6f;
    float tilt = 0.2f;           // of the bands, radians
    float detail = 1.f;
    // Rings: inner and outer radius as multiples of the planet radius, 0 = none.
    float ringInner = 0.f, ringOuter = 0.f;
    float ringOpen = 0.3f;       // 0 = seen edge-on, 1 = face-on
    Gradient ringColours = Gradient{{0.f, Hex(0xC8B08A)}, {1.f, Hex(0x8A7A6A)}};
};
void PaintPlanet(Canvas& canvas, const PlanetStyle& planet, uint64_t seed);

// A spiral galaxy centred at (x, y) with the given radius, tilted so that its
// disc looks `open` (1 = face-on) and turned by `angle`.
void PaintGalaxy(Canvas& canvas, float x, float y, float radius, float open, float angle, uint64_t seed);

} // namespace assetgen::space
