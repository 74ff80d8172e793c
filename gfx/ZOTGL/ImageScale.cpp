/*
 * Shrinks ARGB pictures by area averaging. Spans gives, for each output column or row, the source
 * cells it overlaps and their fractional shares. ShrinkToFit multiplies a row share by a column
 * share for each source pixel, sums channels in floats and packs the rounded result. FitInside
 * chooses the output size, and FlattenOnWhite composites pixels over opaque white.
 */
#include "gfx/ZOTGL/ImageScale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace ZOT {

namespace {

// One source cell and the fraction of an output cell it supplies.
struct Tap {
    int src;
    float weight;
};

// For each of the `dst` cells along one side, the source cells it covers and the
// share of each, the shares of one cell adding up to one.
std::vector<std::vector<Tap>> Spans(int src, int dst) {
    std::vector<std::vector<Tap>> spans(static_cast<std::size_t>(dst));
    // Example with src 5 and dst 2: step is 2.5, so cell 0 takes cells 0 and 1 at 0.4 each and
    // half of cell 2 at 0.2, and cell 1 takes the other half of cell 2 at 0.2 plus cells 3 and 4
    // at 0.4.
    const double step = static_cast<double>(src) / dst;
    for (int d = 0; d < dst; ++d) {
        const double from = d * step, to = (d + 1) * step;
        // The loop starts at the cell holding `from`, and s < src stops a `to` rounded just past
        // the source edge.
        for (int s = static_cast<int>(from); s < src && s < to; ++s) {
            const double cover = std::min<double>(s + 1, to) - std::max<double>(s, from);
            // Cells that only touch a boundary have zero cover and are left out.
            if (cover > 0) spans[static_cast<std::size_t>(d)].push_back({s, static_cast<float>(cover / step)});
        }
    }
    return spans;
}

float Channel(std::uint32_t argb, int shift) { return static_cast<float>((argb >> shift) & 0xFFu); }

std::uint32_t Pack(const float* c) {
    std::uint32_t argb = 0;
    for (int k = 0; k < 4; ++k) {
        // Rounding, then clamping to 0..255, keeps float error from spilling into the neighbouring
        // byte; k = 0 is alpha at bit 24.
        const auto v = static_cast<std::uint32_t>(std::clamp(std::lround(c[k]), 0L, 255L));
        argb |= v << (24 - 8 * k);
    }
    return argb;
}

}  // namespace

FittedSize FitInside(int w, int h, int maxW, int maxH) {
    if (w <= 0 || h <= 0 || (w <= maxW && h <= maxH)) return {w, h};
    // Example: 4000 x 3000 into 1024 x 1024 gives scale min(0.256, 0.341) = 0.256, so the result
    // is 1024 x 768.
    const double scale = std::min(static_cast<double>(maxW) / w, static_cast<double>(maxH) / h);
    const auto side = [scale](int v) { return std::max(1, static_cast<int>(std::lround(v * scale))); };
    return {side(w), side(h)};
}

DecodedImage ShrinkToFit(const DecodedImage& src, int maxW, int maxH) {
    const FittedSize fit = FitInside(src.w, src.h, maxW, maxH);
    // A picture that already fits is returned as a copy.
    if (fit.w == src.w && fit.h == src.h) return src;
    DecodedImage out;
    out.w = fit.w;
    out.h = fit.h;
    out.pixels.resize(static_cast<std::size_t>(out.w) * static_cast<std::size_t>(out.h));
    const auto columns = Spans(src.w, out.w), rows = Spans(src.h, out.h);
    // One output row at a time: its source rows, each narrowed first, summed
    // with their shares of the row.
    std::vector<float> sum(static_cast<std::size_t>(out.w) * 4);
    for (int y = 0; y < out.h; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (const Tap& row : rows[static_cast<std::size_t>(y)]) {
            const std::uint32_t* line =
                &src.pixels[static_cast<std::size_t>(row.src) * static_cast<std::size_t>(src.w)];
            for (int x = 0; x < out.w; ++x) {
                float* acc = &sum[static_cast<std::size_t>(x) * 4];
                for (const Tap& col : columns[static_cast<std::size_t>(x)]) {
                    const std::uint32_t p = line[col.src];
                    // A source pixel's weight is its row share times its column share.
                    const float w = row.weight * col.weight;
                    for (int k = 0; k < 4; ++k) acc[k] += w * Channel(p, 24 - 8 * k);
                }
            }
        }
        for (int x = 0; x < out.w; ++x)
            out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.w) + static_cast<std::size_t>(x)] =
                Pack(&sum[static_cast<std::size_t>(x) * 4]);
    }
    return out;
}

void FlattenOnWhite(DecodedImage& img) {
    for (std::uint32_t& p : img.pixels) {
        const std::uint32_t a = p >> 24;
        // Fully opaque pixels are left as they are.
        if (a == 0xFFu) continue;
        std::uint32_t out = 0xFF000000u;
        for (int shift : {16, 8, 0}) {
            const std::uint32_t c = (p >> shift) & 0xFFu;
            // Each colour is blended as c·a + 255·(255 − a), over 255 with rounding: a = 0 gives
            // 255, and a = 128 with c = 0 gives 32512 / 255 = 127.
            out |= ((c * a + 255u * (255u - a) + 127u) / 255u) << shift;
        }
        p = out;
    }
}

}  // namespace ZOT
