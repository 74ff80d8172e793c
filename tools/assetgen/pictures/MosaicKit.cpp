/*
 * Implements the mosaic templates' two helpers: a hash from an integer key to [0, 1), and a
 * per-pixel distance to region boundaries.
 */
#include "MosaicKit.h"

#include <algorithm>

namespace assetgen::mosaic {

float Hash01(uint64_t key)
{
    // Shift-xor and multiply rounds mix the key; the top 24 bits divided by 2^24 give a multiple
    // of 1/16777216 in [0, 1), exact in a float.
    key ^= key >> 33;
    key *= 0xFF51AFD7ED558CCDull;
    key ^= key >> 33;
    key *= 0xC4CEB9FE1A85EC53ull;
    key ^= key >> 33;
    return static_cast<float>(key >> 40) / static_cast<float>(1ull << 24);
}

std::vector<float> BoundaryDistance(const std::vector<int>& regions, int w, int h)
{
    // A grid with no boundary at all keeps 1e9 everywhere.
    const float kInf = 1e9f;
    std::vector<float> d(size_t(w) * h, kInf);
    auto at = [&](int x, int y) { return regions[size_t(y) * w + x]; };
    // Seeds: a pixel gets 0 when any of its four neighbours has another id, so both sides of a
    // boundary are 0.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x + 1 < w && at(x + 1, y) != at(x, y)) || (y + 1 < h && at(x, y + 1) != at(x, y)) ||
                (x > 0 && at(x - 1, y) != at(x, y)) || (y > 0 && at(x, y - 1) != at(x, y)))
                d[size_t(y) * w + x] = 0.f;
    // Straight steps cost 1 and diagonal steps about √2: two columns from a seed gives 2, one
    // diagonal step gives 1.4142.
    const float a = 1.f, b = 1.4142f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float& v = d[size_t(y) * w + x];
            if (x > 0) v = std::min(v, d[size_t(y) * w + x - 1] + a);
            if (y > 0) {
                v = std::min(v, d[size_t(y - 1) * w + x] + a);
                if (x > 0) v = std::min(v, d[size_t(y - 1) * w + x - 1] + b);
                if (x + 1 < w) v = std::min(v, d[size_t(y - 1) * w + x + 1] + b);
            }
        }
    // The forward pass only brings distances from the left and above; this backward pass adds
    // right and below, covering every direction.
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            float& v = d[size_t(y) * w + x];
            if (x + 1 < w) v = std::min(v, d[size_t(y) * w + x + 1] + a);
            if (y + 1 < h) {
                v = std::min(v, d[size_t(y + 1) * w + x] + a);
                if (x + 1 < w) v = std::min(v, d[size_t(y + 1) * w + x + 1] + b);
                if (x > 0) v = std::min(v, d[size_t(y + 1) * w + x - 1] + b);
            }
        }
    return d;
}

} // namespace assetgen::mosaic
