// The puzzle list pzls.xml: the book's categories, each with its pictures. The
// root element holds one element per category, which holds one element per
// picture; no element name is compared.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace GAME {

struct PUZZLE_ITEM {
    std::string adrSm;  // the thumbnail, in the preview pack
    std::string adrFm;  // the picture that is cut, in the small-image pack
    int amount = 0;     // pieces for a quick start; 0: the thumbnail chooses
    bool rot = false;
};
using PUZZLE_CATEGORY = std::vector<PUZZLE_ITEM>;

// The most pictures a category shows: 64 spreads of the book.
inline constexpr std::size_t kMaxCategoryPictures = 512;

// The pictures of one category element, in order. A picture whose names could
// not be entries of a pack is left out, an amount no puzzle can be cut into
// (negative, or more than kMaxMinCount squared) is read as 0, and pictures
// beyond kMaxCategoryPictures are left out; each with a line on the standard
// output.
PUZZLE_CATEGORY ReadPuzzleCategory(pugi::xml_node category);

// The first `maxCategories` categories of the list at `path`; none when it is
// missing or cannot be read or parsed.
std::vector<PUZZLE_CATEGORY> ReadPuzzleList(const std::string& path, int maxCategories);

}  // namespace GAME
