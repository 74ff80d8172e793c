// Where the player's own files live.
#pragma once

#include <string>

namespace ZOT {

// $XDG_DATA_HOME, else ~/.local/share — the per-user documents folder of the game.
std::string DocumentsFolder();

}  // namespace ZOT
