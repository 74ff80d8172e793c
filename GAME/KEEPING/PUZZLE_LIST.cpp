/*
 * Turns the parsed pzls.xml tree into categories of picture records. ReadPuzzleList loads the file
 * and passes each category element to ReadPuzzleCategory, which checks each picture's names and
 * piece count before keeping it. Non-element nodes are skipped at both levels, and problems print
 * a line instead of failing the read.
 */
#include "GAME/KEEPING/PUZZLE_LIST.h"

#include <cstdio>

#include "GAME/KEEPING/PICTURE_NAME.h"
#include "GAME/KEEPING/PUZZLEOPT.h"
#include "ST/SmallFile.h"

namespace GAME {

PUZZLE_CATEGORY ReadPuzzleCategory(pugi::xml_node category) {
    PUZZLE_CATEGORY pictures;
    for (pugi::xml_node item : category.children()) {
        if (item.type() != pugi::node_element) continue;
        // The check runs before the next item is parsed, so exactly 512 are kept and the warning
        // prints once.
        if (pictures.size() == kMaxCategoryPictures) {
            std::printf("pzls.xml: more than %zu pictures in a category, the rest left out\n", kMaxCategoryPictures);
            break;
        }
        PUZZLE_ITEM p{item.attribute("adrSm").as_string(), item.attribute("adrFm").as_string(),
                      item.attribute("amount").as_int(), item.attribute("rot").as_bool()};
        // A missing adrSm or adrFm reads as an empty string, which IsPictureName refuses.
        if (!IsPictureName(p.adrSm) || !IsPictureName(p.adrFm)) {
            std::printf("pzls.xml: a picture named \"%s\" left out\n", p.adrSm.c_str());
            continue;
        }
        // kMaxMinCount squared is 9801, so 9802 or -1 both become 0.
        if (p.amount < 0 || p.amount > kMaxMinCount * kMaxMinCount) {
            std::printf("pzls.xml: %s asks for %d pieces, the thumbnail chooses\n", p.adrSm.c_str(), p.amount);
            p.amount = 0;
        }
        pictures.push_back(std::move(p));
    }
    return pictures;
}

std::vector<PUZZLE_CATEGORY> ReadPuzzleList(const std::string& path, int maxCategories) {
    std::vector<PUZZLE_CATEGORY> categories;
    pugi::xml_document doc;
    if (!ZOT::LoadXmlFile(doc, path)) {
        std::printf("%s not loaded: the book stays empty\n", path.c_str());
        return categories;
    }
    for (pugi::xml_node category : doc.first_child().children()) {
        if (category.type() != pugi::node_element) continue;
        // A negative maxCategories never equals the size, so every category is then read.
        if (static_cast<int>(categories.size()) == maxCategories) break;
        categories.push_back(ReadPuzzleCategory(category));
    }
    return categories;
}

}  // namespace GAME
