/*
 * Resizes images with a separable Lanczos-3 filter in linear light and encodes them as PNG through
 * cairo. Downscale builds a tap table for each axis once. It then runs a horizontal pass from sRGB
 * bytes into a linear float buffer and a vertical pass from that buffer back to sRGB bytes.
 * EncodePng chooses an RGB or RGBA surface by scanning the alpha channel and streams the PNG into
 * memory, and WritePng stores those bytes in a file.
 */
#include "Image.h"

#include "Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Built once on first use, with initialisation guaranteed thread-safe for a function-local static.
// It maps each 8-bit sRGB value to linear light; for example, 128 maps to about 0.216.
const std::array<float, 256>& SrgbToLinear()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[i] = static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

uint32_t LinearToSrgb8(float v)
{
    v = Clamp01(v);
    // Standard sRGB encoding curve, the inverse of the table above. Clamping first turns the
    // filter's overshoot into 0 or 255.
    const double c = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
    return static_cast<uint32_t>(c * 255.0 + 0.5);
}

// Lanczos kernel sinc(x)·sinc(x/3), which is zero from |x| = 3 on. An x near 0 returns 1, which
// avoids dividing by zero.
double Lanczos3(double x)
{
    x = std::fabs(x);
    if (x < 1e-9)
        return 1.0;
    if (x >= 3.0)
        return 0.0;
    const double px = kPi * x;
    return 3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px);
}

// Filter taps for one output coordinate: first source index and weights.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> MakeTaps(int srcLen, int dstLen)
{
    // scale is above 1 when shrinking. The kernel is then stretched by scale so it covers every
    // source pixel that falls into one output pixel.
    const double scale = static_cast<double>(srcLen) / dstLen;
    const double widen = scale > 1.0 ? scale : 1.0;
    const double support = 3.0 * widen;
    std::vector<Taps> taps(dstLen);
    for (int i = 0; i < dstLen; ++i) {
        // Maps output pixel centres onto source coordinates. Halving 8 pixels to 4 gives scale 2,
        // and output 0 is centred at 0.5, between source pixels 0 and 1.
        const double centre = (i + 0.5) * scale - 0.5;
        // In that example support is 6, so the taps run from -6 to 7; the callers clamp indices
        // that fall outside the image.
        const int lo = static_cast<int>(std::floor(centre - support));
        const int hi = static_cast<int>(std::ceil(centre + support));
        Taps& t = taps[i];
        t.first = lo;
        double sum = 0.0;
        for (int s = lo; s <= hi; ++s) {
            const double w = Lanczos3((s - centre) / widen);
            t.weights.push_back(static_cast<float>(w));
            sum += w;
        }
        // Normalises the weights to sum to 1, so flat areas keep their exact level even though the
        // kernel is cut off at its support.
        for (float& w : t.weights)
            w = static_cast<float>(w / sum);
    }
    return taps;
}

// cairo PNG write callback: appends each chunk to the vector passed as closure and always reports
// success.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

Image Downscale(const Image& src, int w, int h)
{
    // sRGB bytes are converted to linear values before filtering, so averages are taken in light
    // rather than in encoded values.
    const auto& toLinear = SrgbToLinear();
    const std::vector<Taps> xTaps = MakeTaps(src.width, w);
    const std::vector<Taps> yTaps = MakeTaps(src.height, h);

    // Horizontal pass into linear floats (r, g, b, a per pixel).
    std::vector<float> mid(size_t(w) * src.height * 4);
    for (int y = 0; y < src.height; ++y) {
        for (int x = 0; x < w; ++x) {
            const Taps& t = xTaps[x];
            float acc[4] = {0.f, 0.f, 0.f, 0.f};
            for (size_t k = 0; k < t.weights.size(); ++k) {
                // Taps past either edge repeat the edge pixel.
                const uint32_t p = src.At(std::clamp(t.first + int(k), 0, src.width - 1), y);
                const float wk = t.weights[k];
                acc[0] += wk * toLinear[(p >> 16) & 0xFF];
                acc[1] += wk * toLinear[(p >> 8) & 0xFF];
                acc[2] += wk * toLinear[p & 0xFF];
                // Alpha is filtered as a plain fraction, without the sRGB curve.
                acc[3] += wk * ((p >> 24) / 255.f);
            }
            // mid holds w columns by the source's full height, with four floats per pixel.
            std::memcpy(&mid[(size_t(y) * w + x) * 4], acc, sizeof acc);
        }
    }

    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        const Taps& t = yTaps[y];
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0.f, 0.f, 0.f, 0.f};
            for (size_t k = 0; k < t.weights.size(); ++k) {
                const float* p = &mid[(size_t(std::clamp(t.first + int(k), 0, src.height - 1)) * w + x) * 4];
                for (int c = 0; c < 4; ++c)
                    acc[c] += t.weights[k] * p[c];
            }
            // Colour channels are clamped inside LinearToSrgb8. Alpha is clamped here because the
            // negative Lanczos lobes can push it below 0 or above 1.
            const float a = Clamp01(acc[3]);
            out.At(x, y) = (static_cast<uint32_t>(a * 255.f + 0.5f) << 24) | (LinearToSrgb8(acc[0]) << 16) |
                           (LinearToSrgb8(acc[1]) << 8) | LinearToSrgb8(acc[2]);
        }
    }
    return out;
}

std::vector<uint8_t> EncodePng(const Image& image)
{
    // Any pixel with alpha below 255 switches the PNG to RGBA.
    bool opaque = true;
    for (uint32_t p : image.pixels)
        opaque = opaque && (p >> 24) == 0xFF;
    cairo_surface_t* surface = SurfaceFromImage(image, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
    std::vector<uint8_t> bytes;
    cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

bool WritePng(const std::filesystem::path& path, const Image& image)
{
    const std::vector<uint8_t> bytes = EncodePng(image);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream state covers both opening and writing, so a failure in either returns false.
    return static_cast<bool>(out);
}

} // namespace assetgen
