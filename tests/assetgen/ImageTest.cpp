/*
 * Checks image resampling and PNG encoding. Downscale must keep a uniform colour exact and average
 * in linear light. EncodePng output must start with the PNG signature and decode back to exactly
 * the same pixels.
 */
#include "Image.h"

#include "PictureDecode.h"
#include <gtest/gtest.h>

#include <cstring>

using namespace assetgen;

TEST(Downscale, KeepsFlatColourAndAveragesInLinearLight)
{
    const Image flat(64, 48, 0xFF3A7BC4u);
    // Going from 64x48 to 16x12 is an exact 4:1 reduction on each side, so every output pixel
    // covers a 4x4 block of the same colour.
    const Image small = Downscale(flat, 16, 12);
    ASSERT_EQ(small.width, 16);
    ASSERT_EQ(small.height, 12);
    for (uint32_t p : small.pixels)
        EXPECT_EQ(p, 0xFF3A7BC4u);

    // Black and white pixels average to half the light, which is sRGB 188,
    // not the 128 a naive average of the stored values would give.
    Image checker(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            checker.At(x, y) = ((x + y) % 2) ? 0xFFFFFFFFu : 0xFF000000u;
    const Image grey = Downscale(checker, 16, 16);
    const int g = static_cast<int>(grey.At(8, 8) & 0xFF);
    EXPECT_NEAR(g, 188, 2);
}

TEST(EncodePng, RoundTripsThroughADecoder)
{
    Image image(37, 21);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.At(x, y) = 0xFF000000u | uint32_t(x * 7) << 16 | uint32_t(y * 11) << 8 | uint32_t((x * y) & 0xFF);
    const std::vector<uint8_t> png = EncodePng(image);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    const Image back = DecodePng(png);
    ASSERT_EQ(back.width, image.width);
    ASSERT_EQ(back.height, image.height);
    EXPECT_EQ(back.pixels, image.pixels);
}
