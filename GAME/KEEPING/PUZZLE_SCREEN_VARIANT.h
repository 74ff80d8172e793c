// The player's display mode (PUZZLE_PLAYER_PROFILE::iScreenVariant) against the
// engine's screen configuration.
#pragma once

#include "ST/STDATA.h"

namespace ZOT {
class ST_GAME;
}

namespace GAME {

// The mode the engine is configured for: SCREEN when it is the desktop's own size,
// otherwise width x height of the configured mode.
int ScreenVariantOfConfig(const ZOT::ST_GAME& game);

// The logical screen size of a mode the player can choose (SCREEN: the desktop,
// XGA, MAC_AIR, FULL_HD); false for any other value, with `size` set to the
// engine's configured size.
bool ScreenSizeOfVariant(int variant, const ZOT::ST_GAME& game, ZST::iPOINT& size);

// Whether the display can show a mode: full screen always can (the picture is
// fitted into the desktop), a window only when it fits on the desktop. A mode
// that is not one of the player's choices is the engine's own, already fitted.
bool ScreenCanShow(int variant, bool fullScreen, const ZOT::ST_GAME& game);

}  // namespace GAME
