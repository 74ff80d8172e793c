#pragma once

#include <cstdint>

namespace assetgen {

// SplitMix64: tiny, fast and, unlike the std:: distributions, gives the same
// numbers with every compiler and library version, so the data never drifts.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t NextU64()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    float RangeF(double lo, double hi) { return static_cast<float>(Range(lo, hi)); }
    // Uniform integer in [lo, hi], both ends included.
    int Int(int lo, int hi)
    {
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo + 1);
        return lo + static_cast<int>(NextU64() % span);
    }
    bool Chance(double p) { return Uniform() < p; }
    // Roughly normal (sum of four uniforms), enough for jitter and scatter.
    double Gauss() { return (Uniform() + Uniform() + Uniform() + Uniform() - 2.0) * 1.7320508; }

private:
    uint64_t state_;
};

} // namespace assetgen
