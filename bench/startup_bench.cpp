// The game's start on the headless backend, from launch to the menu: the tables,
// the engine, the loading thread with the splash logo, the controller and its
// first frame. Each run is a fresh process (the engine is one per process), its
// clock running in real time so the splash lasts as long as on a screen.
//
// The reported time is what the player waits beyond the splash: launch to menu
// minus the logo's two seconds. Counters: `to_menu` (launch to the first menu
// frame, splash included) and `to_loading` (launch to the first loading frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "GAME/GameGlobals.h"
#include "GAME/GameMain.h"
#include "GAME/MENU/PUZZLE.h"
#include "ST/ST_GAME.h"
#include "ST/platform/PlatformHeadless.h"
#include "bench/InChild.h"
#include "tests/gamedata/GameFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

struct StartTimes {
    double toLoading = -1, toMenu = -1;  // seconds
};

constexpr double kSplashSeconds = 2;  // one logo

double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// In the child, in the game folder it inherited: boots the game and times it;
// negative times when it did not get there.
StartTimes BootAndTime() {
    StartTimes times;
    const Clock::time_point launch = Clock::now();
    ZOT::platform::HeadlessPlatform& platform = ZOT::platform::UseHeadless();
    platform.SetDesktop(1024, 768);
    platform.SetDisplayModes({{1024, 768, 60}});
    GameSetUp();
    Clock::time_point last = launch;
    while (Since(launch) < 30) {
        const Clock::time_point now = Clock::now();
        platform.AdvanceClock(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count()));
        last += std::chrono::duration_cast<std::chrono::milliseconds>(now - last);
        Game->Iterate();
        if (times.toLoading < 0 && Game->LoadingScreen) times.toLoading = Since(launch);
        // The first controller frame applies the preferences and closes the
        // placeholder settings window: the menu is what the next frame shows.
        if (Game->Inloading == 0 && puzzle && !puzzle->Settings) {
            times.toMenu = Since(launch);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return times;
}

// A run in a fresh process, in a fresh game folder of someone who has played before.
StartTimes TimeInChild() {
    testsupport::GameFolder folder(true);
    folder.AddLastPlayer("Игрок");
    return InChild(BootAndTime).value_or(StartTimes{});
}

void BM_StartToMenu(benchmark::State& st) {
    double toLoading = 0, toMenu = 0;
    for (auto _ : st) {
        const StartTimes t = TimeInChild();
        if (t.toMenu < 0) {
            st.SkipWithError("the game did not reach the menu");
            return;
        }
        st.SetIterationTime(t.toMenu - kSplashSeconds);
        toLoading += t.toLoading;
        toMenu += t.toMenu;
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["to_loading_s"] = toLoading / n;
    st.counters["to_menu_s"] = toMenu / n;
}
BENCHMARK(BM_StartToMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
