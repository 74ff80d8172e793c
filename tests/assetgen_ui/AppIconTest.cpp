/*
 * Writes the app icon set into a temporary hicolor theme folder and compares every size read back
 * with a 512-pixel render from AppIcon. LookAt sums an image up as opaque coverage, mean opaque
 * colour and distinct pixel count. Renders of different sizes can then be compared with tolerances
 * instead of pixel by pixel.
 */
#include "AppIcon.h"
#include "PictureDecode.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace assetgen;
using namespace assetgen::ui;

namespace {

struct Look {
    double coverage = 0;                  // share of pixels that are mostly opaque
    double red = 0, green = 0, blue = 0;  // their mean colour, 0..255
    // Counts distinct ARGB values, transparent ones included.
    size_t colours = 0;
};

Look LookAt(const Image& icon)
{
    Look look;
    std::set<uint32_t> colours(icon.pixels.begin(), icon.pixels.end());
    look.colours = colours.size();
    size_t opaque = 0;
    for (uint32_t p : icon.pixels) {
        // Pixels with alpha below 200 count neither towards coverage nor colour, so soft corner
        // edges are treated as transparent.
        if ((p >> 24) < 200)
            continue;
        ++opaque;
        look.red += (p >> 16) & 0xFF;
        look.green += (p >> 8) & 0xFF;
        look.blue += p & 0xFF;
    }
    look.coverage = double(opaque) / icon.pixels.size();
    // A fully transparent icon would make opaque zero; the means then stay 0 instead of dividing
    // by zero.
    if (opaque) {
        look.red /= opaque;
        look.green /= opaque;
        look.blue /= opaque;
    }
    return look;
}

Image ReadPng(const std::filesystem::path& path)
{
    const std::string bytes = testsupport::ReadBytes(path);
    return DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

} // namespace

// Each size is drawn on its own; all of them must show the same picture as the
// largest one, filling the square but for transparent rounded corners.
TEST(AppIcon, EverySizeIsWrittenWhereTheIconThemeLooksAndShowsTheSamePicture)
{
    testsupport::TempDir dir;
    ASSERT_TRUE(WriteAppIcons(dir.path() / "hicolor", "game.id"));
    const Look largest = LookAt(AppIcon(512));
    for (const int size : kAppIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        // The theme layout is <size>x<size>/apps/<id>.png, for example 48x48/apps/game.id.png.
        const Image icon = ReadPng(dir.path() / "hicolor" / folder / "apps/game.id.png");
        ASSERT_EQ(icon.width, size) << folder;
        ASSERT_EQ(icon.height, size) << folder;
        EXPECT_EQ(icon.At(0, 0) >> 24, 0u) << folder << ": the corners are transparent";
        EXPECT_EQ(icon.At(size - 1, size - 1) >> 24, 0u) << folder;
        EXPECT_EQ(icon.At(size / 2, size / 2) >> 24, 0xFFu) << folder << ": the middle is solid";
        const Look look = LookAt(icon);
        EXPECT_GT(look.colours, 200u) << folder << " looks like a flat placeholder";
        // Each size may differ from the largest by 5% in coverage and 12 levels per channel in
        // mean colour.
        EXPECT_NEAR(look.coverage, largest.coverage, 0.05) << folder;
        EXPECT_NEAR(look.red, largest.red, 12) << folder;
        EXPECT_NEAR(look.green, largest.green, 12) << folder;
        EXPECT_NEAR(look.blue, largest.blue, 12) << folder;
    }
    // Coverage between 70% and 95% means the rounded corners take some of the square, but not most
    // of it.
    EXPECT_GT(largest.coverage, 0.7);
    EXPECT_LT(largest.coverage, 0.95);
}
