/*
 * Checks the generated puzzle catalogue against the game's book. It tests PieceCount on fixed
 * cases in both orientations and the catalogue's shape. It also checks that each picture's count
 * survives the book's conversion back to a short-side count, and that the XML list gives every
 * picture in catalogue order with matching attributes.
 */
#include "Catalogue.h"
#include "PuzzleList.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <set>

using namespace assetgen;

namespace {

// The book's rule for the pieces along the shorter side of a quick start,
// computed from the piece count in the list and the thumbnail's shape.
int BookMinFromCount(int count, int w, int h)
{
    const float r = static_cast<float>(std::min(w, h)) / static_cast<float>(std::max(w, h));
    const float d = 4.f * r * static_cast<float>(count);
    // The truncated value equals sqrt(count / r). For 48 pieces on 800x600: r is 0.75, d is 144
    // and its root is 12; dividing by 1.5 gives 8, and min(8, 48 / 8) is 6.
    const int f = static_cast<int>(std::sqrt(d) / (2.f * r));
    return std::min(f, count / f);
}

} // namespace

TEST(PieceCount, MatchesTheBookForBothOrientations)
{
    struct Case {
        int m, w, h, count;
    };
    // Each row gives a short-side count, a picture size and the expected total. 6 gives 48 on both
    // 800x600 and 600x800.
    const Case cases[] = {
        {3, 800, 600, 12}, {6, 800, 600, 48}, {6, 600, 800, 48}, {9, 800, 600, 108},
        {12, 800, 600, 192}, {5, 500, 500, 25}, {4, 1000, 500, 32},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PieceCount(c.m, c.w, c.h), c.count) << c.m << " on " << c.w << "x" << c.h;
}

TEST(Catalogue, FiveCategoriesOfEightWithBothOrientations)
{
    const std::vector<PuzzleCategory> catalogue = MakePuzzleCatalogue();
    ASSERT_EQ(catalogue.size(), 5u);
    // One set covers the whole catalogue, so no name may repeat across categories, or between a
    // picture and a preview.
    std::set<std::string> files;
    for (const PuzzleCategory& c : catalogue) {
        EXPECT_FALSE(c.name.empty());
        EXPECT_GE(c.pictures.size(), 8u) << c.name;
        int portraits = 0, landscapes = 0;
        for (const PuzzlePicture& p : c.pictures) {
            (p.height > p.width ? portraits : landscapes)++;
            EXPECT_TRUE(files.insert(p.picture).second) << "duplicate " << p.picture;
            EXPECT_TRUE(files.insert(p.preview).second) << "duplicate " << p.preview;
            EXPECT_NE(p.paint, nullptr);
        }
        EXPECT_GE(portraits, 2) << c.name;
        EXPECT_GE(landscapes, 2) << c.name;
    }
}

TEST(Catalogue, QuickStartCountsSurviveTheBooksRounding)
{
    // The book turns "amount" back into pieces along the shorter side and
    // shows the count; both must describe the same cut.
    for (const PuzzleCategory& c : MakePuzzleCatalogue())
        for (const PuzzlePicture& p : c.pictures) {
            const int m = BookMinFromCount(p.amount, p.width, p.height);
            EXPECT_GE(m, 3) << p.picture;
            EXPECT_EQ(PieceCount(m, p.width, p.height), p.amount) << p.picture;
        }
}

TEST(PuzzleList, DescribesEveryPictureInOrder)
{
    const std::vector<PuzzleCategory> catalogue = MakePuzzleCatalogue();
    const std::string text = MakePuzzleList(catalogue);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    // The game takes the document's first child as the root.
    const pugi::xml_node root = doc.first_child().type() == pugi::node_declaration ? doc.first_child().next_sibling()
                                                                                    : doc.first_child();
    // ASSERT_LT stops before indexing past the catalogue when the document has extra entries. The
    // count checks after each loop catch entries that are missing.
    size_t c = 0;
    for (pugi::xml_node category : root.children()) {
        ASSERT_LT(c, catalogue.size());
        size_t i = 0;
        for (pugi::xml_node item : category.children()) {
            ASSERT_LT(i, catalogue[c].pictures.size());
            const PuzzlePicture& p = catalogue[c].pictures[i];
            EXPECT_EQ(std::string(item.attribute("adrSm").as_string()), p.preview);
            EXPECT_EQ(std::string(item.attribute("adrFm").as_string()), p.picture);
            EXPECT_EQ(item.attribute("amount").as_int(), p.amount);
            EXPECT_EQ(item.attribute("rot").as_bool(), p.rot);
            ++i;
        }
        EXPECT_EQ(i, catalogue[c].pictures.size());
        ++c;
    }
    EXPECT_EQ(c, catalogue.size());
}
