// Which player names may become a folder below the game's profile folder.
#pragma once

#include <string_view>

namespace GAME {

// A player's name is also his folder's name, so a name read from disk (LC.pzl, a
// folder listing) or asked about is used only when it names exactly one folder
// inside the profile folder and is text the game can show: not empty, not "." or
// "..", no path separator of either system, no control bytes, valid UTF-8 and
// short enough to be a file name.
bool IsSafePlayerName(std::string_view name);

}  // namespace GAME
