/*
 * Boots the game on the headless platform with the given desktop and a single 1024 x 768 mode,
 * runs set-up, then advances the clock and iterates until loading ends or two minutes pass.
 */
#include "tests/support/HeadlessBoot.h"

#include <chrono>
#include <thread>

#include "GAME/GameGlobals.h"
#include "GAME/GameMain.h"
#include "ST/ST_GAME.h"

namespace testsupport {

ZOT::platform::HeadlessPlatform* BootHeadlessGame(ZST::iPOINT desktop) {
    ZOT::platform::HeadlessPlatform& platform = ZOT::platform::UseHeadless();
    platform.SetDesktop(desktop.x, desktop.y);
    platform.SetDisplayModes({{1024, 768, 60}});
    GameSetUp();
    // The loading thread runs in real time; the loop only shows its progress.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (Game->Inloading > 0 && std::chrono::steady_clock::now() < deadline) {
        platform.AdvanceClock(20);
        Game->Iterate();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Null tells the caller that loading was still running at the deadline.
    return Game->Inloading == 0 ? &platform : nullptr;
}

}  // namespace testsupport
