#pragma once

#include "Colour.h"
#include "Image.h"

#include <cstdint>
#include <vector>

namespace assetgen::ui {

// Smooth value noise on a lattice that wraps after `period` cells, so a texture
// built from it tiles without a seam. Values roughly in [-1, 1].
class TileNoise {
public:
    TileNoise(uint64_t seed, int period);
    float At(float x, float y) const; // x, y in lattice cells
    // Octaves double the frequency and stay periodic over the same texture.
    float Fbm(float x, float y, int octaves) const;

private:
    int period_;
    std::vector<float> values_;
};

// Seamless surfaces; every function gives the same picture for the same seed.
Image PaperTexture(int w, int h, Rgb base, uint64_t seed, float grain = 1.f);
Image FeltTexture(int w, int h, Rgb base, uint64_t seed);
Image DenimTexture(int w, int h, Rgb base, uint64_t seed);
// Planks run horizontally; the texture tiles in both directions.
Image WoodTexture(int w, int h, Rgb light, Rgb dark, uint64_t seed);
Image LinoleumTexture(int size, uint64_t seed);

} // namespace assetgen::ui
