#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace assetgen {

inline float Clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Smoothstep(float e0, float e1, float x)
{
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.f - 2.f * t);
}

// Linear-ish working colour, channels nominally 0..1 (may overshoot while
// mixing; clamped when stored).
struct Rgb {
    float r = 0.f, g = 0.f, b = 0.f;

    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(Rgb o) const { return {r * o.r, g * o.g, b * o.b}; }
    Rgb operator*(float k) const { return {r * k, g * k, b * k}; }
    Rgb& operator+=(Rgb o) { r += o.r; g += o.g; b += o.b; return *this; }
};

inline Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }
inline float Luma(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
// 0xRRGGBB literal to colour.
Rgb Hex(uint32_t rgb);
// Hue in turns (any value, wraps), saturation and value 0..1.
Rgb Hsv(float h, float s, float v);
// Opaque 0xAARRGGBB word.
uint32_t ToArgb(Rgb c);
Rgb FromArgb(uint32_t argb);
// Straight-alpha 0xAARRGGBB word to the premultiplied form cairo stores, and back.
inline uint32_t Premultiply(uint32_t p)
{
    const uint32_t a = p >> 24;
    auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (pre((p >> 16) & 0xFF) << 16) | (pre((p >> 8) & 0xFF) << 8) | pre(p & 0xFF);
}
inline uint32_t Unpremultiply(uint32_t p)
{
    const uint32_t a = p >> 24;
    if (a == 0)
        return 0;
    auto straight = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
    return (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) | straight(p & 0xFF);
}
// Screen blend: lightens, never exceeds 1.
Rgb Screen(Rgb a, Rgb b);

// Piecewise-linear colour ramp over 0..1.
class Gradient {
public:
    struct Stop {
        float at;
        Rgb colour;
    };
    Gradient(std::initializer_list<Stop> stops);
    Rgb At(float t) const;       // clamped to the ends
    Rgb Cyclic(float t) const;   // wraps around, the last stop blends into the first

private:
    std::vector<Stop> stops_;
};

} // namespace assetgen
