#pragma once

#include <array>
#include <cstdint>

namespace assetgen {

// Seeded gradient noise and its usual sums. Values are roughly in [-1, 1].
class Noise {
public:
    explicit Noise(uint64_t seed);

    float Perlin(float x, float y) const;
    // Fractal sum of octaves; the result is renormalised to about [-1, 1].
    float Fbm(float x, float y, int octaves, float lacunarity = 2.f, float gain = 0.5f) const;
    // Sharp-crested sum (mountain ridges, veins); result in [0, 1].
    float Ridged(float x, float y, int octaves) const;

private:
    std::array<uint8_t, 512> perm_{};
};

} // namespace assetgen
