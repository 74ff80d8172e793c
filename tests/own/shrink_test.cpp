// Shrinking a picture for keeping: the result fits the box with its aspect
// ratio, is never enlarged, and each pixel is the mean of the area it covers.
#include <gtest/gtest.h>

#include <cstdint>

#include "gfx/ZOTGL/ImageScale.h"

namespace {

// One-pixel black and white squares: sampling instead of averaging gives black
// or white, averaging gives the grey between them.
ZOT::DecodedImage Checkerboard(int w, int h) {
    ZOT::DecodedImage img;
    img.w = w;
    img.h = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.pixels.push_back((x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u);
    return img;
}

int Red(std::uint32_t argb) { return static_cast<int>((argb >> 16) & 0xFFu); }

}  // namespace

TEST(ShrinkToFit, FitsTheBoxKeepsTheAspectAndAveragesEveryArea) {
    struct Case {
        int w, h, maxW, maxH, outW, outH;
    };
    const Case cases[] = {
        {3000, 2000, 798, 599, 798, 532},  // a landscape photo, width bound
        {600, 1200, 798, 599, 300, 599},   // a portrait, height bound
        {400, 300, 798, 599, 400, 300},    // already fits: kept as it is
        {999, 333, 200, 200, 200, 67},     // a thumbnail, rounded
        {5000, 3, 200, 200, 200, 1},       // never below one pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const ZOT::DecodedImage out = ZOT::ShrinkToFit(Checkerboard(c.w, c.h), c.maxW, c.maxH);
        EXPECT_EQ(out.w, c.outW);
        EXPECT_EQ(out.h, c.outH);
        ASSERT_EQ(out.pixels.size(), static_cast<std::size_t>(out.w) * static_cast<std::size_t>(out.h));
        if (out.w == c.w) continue;
        // Away from the edges every pixel covers many squares of both colours.
        for (int y = out.h / 4; y < out.h * 3 / 4; ++y)
            for (int x = out.w / 4; x < out.w * 3 / 4; ++x) {
                const std::uint32_t p = out.pixels[static_cast<std::size_t>(y * out.w + x)];
                EXPECT_NEAR(Red(p), 128, 12) << x << "," << y;
                EXPECT_EQ(p >> 24, 0xFFu);
            }
    }
}

TEST(ShrinkToFit, AHalfSizePixelIsTheMeanOfItsFourSourcePixels) {
    ZOT::DecodedImage img;
    img.w = img.h = 2;
    img.pixels = {0xFF000000u, 0xFF400000u, 0xFF800000u, 0xFFC00000u};
    const ZOT::DecodedImage out = ZOT::ShrinkToFit(img, 1, 1);
    ASSERT_EQ(out.pixels.size(), 1u);
    EXPECT_EQ(Red(out.pixels[0]), 0x60);
}

TEST(FlattenOnWhite, TransparencyBecomesWhiteOpaqueStaysAsItIs) {
    ZOT::DecodedImage img;
    img.w = 3;
    img.h = 1;
    img.pixels = {0x00000000u, 0x80000000u, 0xFF123456u};
    ZOT::FlattenOnWhite(img);
    EXPECT_EQ(img.pixels[0], 0xFFFFFFFFu);
    EXPECT_EQ(img.pixels[1], 0xFF7F7F7Fu);
    EXPECT_EQ(img.pixels[2], 0xFF123456u);
}
