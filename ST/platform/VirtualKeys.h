// SDL keys to the Windows virtual-key numbers the game's key tests use.
#pragma once

#include <SDL.h>

namespace ZOT::platform {

// 0 when the key has no virtual-key number the game knows.
int ToVirtualKey(const SDL_Keysym& key);

}  // namespace ZOT::platform
