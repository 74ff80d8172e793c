// The real game booted on the headless platform from the game folder that is
// the current directory: the tables, the engine with the game's callbacks, the
// window, and the loading thread run to its end, so the menu (or, on a first
// start, the player manager) is showing.
#pragma once

#include "ST/STDATA.h"
#include "ST/platform/PlatformHeadless.h"

namespace testsupport {

// The platform the game runs on, with one display mode and the desktop of
// `desktop`; null when loading did not finish within two minutes.
ZOT::platform::HeadlessPlatform* BootHeadlessGame(ZST::iPOINT desktop);

}  // namespace testsupport
