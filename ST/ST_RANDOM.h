// Reproducible pseudo-random numbers. Every seeded draw first steps the state, and
// a non-zero seed restarts the sequence, which is what lets the cutter rebuild an
// identical puzzle.
#pragma once

#include <cstdint>

namespace ZOT {

class ST_RANDOM {
public:
    ST_RANDOM() = default;

    void Seed(float f);
    int GetRandomI(int min, int max, unsigned s);
    float GetRandomF(float min, float max, unsigned s);
    static int Rand(int n);
    static bool RandB(int n) { return (Rand(n) & 1) != 0; }

    std::uint32_t seed = 0;

private:
    void Step(unsigned s);
};

}  // namespace ZOT
