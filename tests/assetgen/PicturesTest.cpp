#include "Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace assetgen;

namespace {

const std::vector<PuzzlePicture>& AllPictures()
{
    static const std::vector<PuzzlePicture> all = [] {
        std::vector<PuzzlePicture> v;
        for (const PuzzleCategory& c : MakePuzzleCatalogue())
            v.insert(v.end(), c.pictures.begin(), c.pictures.end());
        return v;
    }();
    return all;
}

// Rendered once per picture even when one process runs every case.
const Image& Rendered(size_t index)
{
    static std::map<size_t, Image> cache;
    auto it = cache.find(index);
    if (it == cache.end())
        it = cache.emplace(index, RenderPicture(AllPictures()[index])).first;
    return it->second;
}

float Luma(uint32_t p) { return 0.299f * ((p >> 16) & 0xFF) + 0.587f * ((p >> 8) & 0xFF) + 0.114f * (p & 0xFF); }

class PictureTest : public ::testing::TestWithParam<size_t> {
protected:
    const PuzzlePicture& Picture() const { return AllPictures()[GetParam()]; }
    const Image& Pixels() const { return Rendered(GetParam()); }
};

} // namespace

// ctest runs every case in its own process, so related checks share a render.
TEST_P(PictureTest, RendersIdenticallyToItsDeclaredShape)
{
    const Image& image = Pixels();
    ASSERT_EQ(image.width, Picture().width);
    ASSERT_EQ(image.height, Picture().height);
    // Play pictures are 4:3 either way round and large enough to cut.
    EXPECT_EQ(std::max(image.width, image.height) * 3, std::min(image.width, image.height) * 4);
    EXPECT_GE(std::min(image.width, image.height), 480);
    for (uint32_t p : image.pixels)
        ASSERT_EQ(p >> 24, 0xFFu);

    const Image again = RenderPicture(Picture());
    EXPECT_TRUE(again.pixels == image.pixels) << "a second render differs";

    const Image preview = RenderPreview(image);
    EXPECT_EQ(std::max(preview.width, preview.height), 200);
    // The book computes piece counts from the thumbnail's sides.
    EXPECT_EQ(preview.width * Picture().height, preview.height * Picture().width);
}

TEST_P(PictureTest, HasNoLargeFlatArea)
{
    const Image& image = Pixels();
    // No colour (16 levels per channel) may cover a fifth of the picture...
    std::vector<int> buckets(4096, 0);
    for (uint32_t p : image.pixels)
        ++buckets[((p >> 20) & 0xF) << 8 | ((p >> 12) & 0xF) << 4 | ((p >> 4) & 0xF)];
    const double largest = *std::max_element(buckets.begin(), buckets.end()) / double(image.pixels.size());
    EXPECT_LT(largest, 0.2);

    // ...and few piece-sized squares may be smooth: a square whose
    // brightness barely varies gives the player nothing to go by.
    const int tile = 32;
    int tiles = 0, smooth = 0;
    for (int ty = 0; ty + tile <= image.height; ty += tile)
        for (int tx = 0; tx + tile <= image.width; tx += tile) {
            double sum = 0.0, sum2 = 0.0;
            for (int y = ty; y < ty + tile; ++y)
                for (int x = tx; x < tx + tile; ++x) {
                    const double l = Luma(image.At(x, y));
                    sum += l;
                    sum2 += l * l;
                }
            const double n = tile * tile;
            const double sd = std::sqrt(std::max(0.0, sum2 / n - (sum / n) * (sum / n)));
            ++tiles;
            smooth += sd < 4.0;
        }
    EXPECT_LT(smooth / double(tiles), 0.12);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PictureTest, ::testing::Range<size_t>(0, AllPictures().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = AllPictures()[info.param].picture;
                             name = name.substr(0, name.find('.'));
                             return name;
                         });
