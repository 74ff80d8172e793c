// The name of a picture inside one of the game's packs, as the puzzle list, a
// saved puzzle and the progress file give it.
#pragma once

#include <string_view>

namespace GAME {

// A name an entry of a pack can have: not empty, no longer than a file name, no
// separator or ".." that would reach outside the pack, no control bytes.
bool IsPictureName(std::string_view name);

}  // namespace GAME
