/*
 * Two generators: a seeded linear congruential one for reproducible draws, and a stateless Rand
 * whose result depends only on its argument.
 */
#include "ST/ST_RANDOM.h"

#include <bit>

namespace ZOT {

void ST_RANDOM::Seed(float f) { seed = static_cast<std::uint32_t>(static_cast<std::int64_t>(f)); }

void ST_RANDOM::Step(unsigned s) {
    // Zero continues from seed + 1; a non-zero s restarts the state, so the same s always yields
    // the same draw.
    seed = s != 0 ? s : seed + 1;
    seed = seed * 214013u + 2531011u;
}

int ST_RANDOM::GetRandomI(int min, int max, unsigned s) {
    Step(s);
    const std::uint32_t v = seed ^ (seed >> 15);
    const auto range = static_cast<std::uint32_t>(max - min + 1);
    return min + static_cast<int>(v % range);
}

float ST_RANDOM::GetRandomF(float min, float max, unsigned s) {
    Step(s);
    // The float nearest to 1/65535, so both ends of the range can be reached.
    static constexpr float k = std::bit_cast<float>(0x37800080u);
    const auto u = static_cast<float>(seed >> 16);
    return min + (max - min) * (u * k);
}

int ST_RANDOM::Rand(int n) {
    // The result lies in 0..32767; for example Rand(0) gives 12345 / 65536 = 0.
    const auto t = static_cast<std::int32_t>(static_cast<std::uint32_t>(n) * 1103515245u + 12345u);
    return (t / 65536) & 0x7FFF;
}

}  // namespace ZOT
