/*
 * Judges a pack entry name on its raw bytes alone, without decoding it as text.
 */
#include "GAME/KEEPING/PICTURE_NAME.h"

#include <algorithm>
#include <climits>

namespace GAME {

bool IsPictureName(std::string_view name) {
    const auto unusable = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == '/' || b == '\\' || b < 0x20 || b == 0x7F;
    };
    // Any ".." is refused, even inside a longer name such as "a..b".
    return !name.empty() && name.size() <= NAME_MAX && name.find("..") == std::string_view::npos &&
           std::none_of(name.begin(), name.end(), unusable);
}

}  // namespace GAME
