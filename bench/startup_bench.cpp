// The game's start on the headless backend, from launch to the menu: the tables,
// the engine, the loading thread with the splash logo, the controller and its
// first frame. Each run is a fresh process (the engine is one per process), its
// clock running in real time so the splash lasts as long as on a screen.
//
// The reported time is what the player waits beyond the splash: launch to menu
// minus the logo's two seconds. The argument is how many saved puzzles the
// player has: a start must not wait for every one of them. Counters: `to_menu` (launch to the first menu
// frame, splash included) and `to_loading` (launch to the first loading frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "GAME/GameGlobals.h"
#include "GAME/GameMain.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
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

// A save of a book picture half put together, as the board writes one: 80
// pieces (8 along the shorter side), 40 of them joined.
GAME::SAVE_FILE HalfDone() {
    GAME::SAVE_FILE s;
    s.imgAdr = "landscape_lake.png";
    s.imgSmAdr = "landscape_lake_pre.png";
    s.packAdr = "DATA/low";  // the tables are read only in the game's process
    s.minCount = 8;
    s.regF = 40;
    s.regBr = 10;
    s.regCg = 40;
    s.cstr = 20;
    s.regTa = 600;
    for (int i = 0; i < 80; ++i)
        s.pieces.push_back({static_cast<float>(i * 7 % 900), static_cast<float>(i * 13 % 600), 0, i % 21, 0});
    return s;
}

// A run in a fresh process, in a fresh game folder of someone who has played
// before and kept `saves` puzzles.
StartTimes TimeInChild(int saves) {
    testsupport::GameFolder folder(true);
    folder.AddLastPlayer("Игрок");
    const std::string player = (folder.Profiles() / "Игрок").string() + "/";
    for (int i = 1; i <= saves; ++i) {
        const std::string path = player + std::to_string(i) + ".pzl";
        if (i == 1)
            GAME::WriteSaveFile(path, HalfDone());
        else
            std::filesystem::copy_file(player + "1.pzl", path);
    }
    return InChild(BootAndTime).value_or(StartTimes{});
}

void BM_StartToMenu(benchmark::State& st) {
    double toLoading = 0, toMenu = 0;
    for (auto _ : st) {
        const StartTimes t = TimeInChild(static_cast<int>(st.range(0)));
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
BENCHMARK(BM_StartToMenu)->Arg(0)->Arg(500)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
