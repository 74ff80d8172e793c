/*
 * Converts between float Rgb colours, packed 0xRRGGBB and opaque 0xAARRGGBB words and HSV, blends
 * with screen, and samples piecewise-linear gradients. Gradient keeps its stops in the given
 * order. At walks them to find the segment that holds t, and Cyclic reduces t to one turn before
 * handing interior values to At.
 */
#include "Colour.h"

#include <cmath>

namespace assetgen {

Rgb Hex(uint32_t rgb)
{
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f};
}

Rgb Hsv(float h, float s, float v)
{
    // Keeps only the fractional turn, so h = 1.25 and h = -0.75 both become 0.25, which lands in
    // sector 1 with f = 0.5.
    h = h - std::floor(h);
    const float k = h * 6.f;
    // The % 6 folds k back to sector 0 when the wrapped h rounds up to exactly 1.
    const int sector = static_cast<int>(k) % 6;
    const float f = k - std::floor(k);
    const float p = v * (1.f - s), q = v * (1.f - s * f), t = v * (1.f - s * (1.f - f));
    switch (sector) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

uint32_t ToArgb(Rgb c)
{
    // Clamps before scaling and adds 0.5 to round to nearest, so 0.5 becomes 128 and anything
    // above 1 stays 255.
    auto channel = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.f + 0.5f); };
    return 0xFF000000u | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

Rgb FromArgb(uint32_t argb) { return Hex(argb & 0xFFFFFFu); }

Rgb Screen(Rgb a, Rgb b)
{
    return {1.f - (1.f - Clamp01(a.r)) * (1.f - Clamp01(b.r)),
            1.f - (1.f - Clamp01(a.g)) * (1.f - Clamp01(b.g)),
            1.f - (1.f - Clamp01(a.b)) * (1.f - Clamp01(b.b))};
}

Gradient::Gradient(std::initializer_list<Stop> stops) : stops_(stops) {}

Rgb Gradient::At(float t) const
{
    if (t <= stops_.front().at)
        return stops_.front().colour;
    for (size_t i = 1; i < stops_.size(); ++i) {
        if (t <= stops_[i].at) {
            const Stop& a = stops_[i - 1];
            const Stop& b = stops_[i];
            return Mix(a.colour, b.colour, (t - a.at) / (b.at - a.at));
        }
    }
    return stops_.back().colour;
}

Rgb Gradient::Cyclic(float t) const
{
    t -= std::floor(t);
    const Stop& last = stops_.back();
    if (t >= last.at) {
        // The wrap segment runs from the last stop up to 1 and on from 0 to the first stop. With
        // stops at 0.2 and 0.8 it is 0.4 long, and t = 0.9 mixes at 0.25.
        const float span = 1.f - last.at + stops_.front().at;
        return Mix(last.colour, stops_.front().colour, span > 0.f ? (t - last.at) / span : 0.f);
    }
    if (t < stops_.front().at) {
        const float span = 1.f - last.at + stops_.front().at;
        // Before the first stop, t is shifted up a turn so it is measured from the last stop: t =
        // 0.1 with those stops mixes at 0.3 / 0.4 = 0.75.
        return Mix(last.colour, stops_.front().colour, (t + 1.f - last.at) / span);
    }
    return At(t);
}

} // namespace assetgen
