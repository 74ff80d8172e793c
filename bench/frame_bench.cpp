// Whole frames of the real game on the display it runs on (Xvfb's software
// renderer in CI: what a player without a graphics card gets), each finished
// before the clock stops: the menu while the pointer moves over it, and a
// 300-piece board while a piece is dragged; then the share of a core the game
// takes over ten seconds of nothing happening, in the menu and on the board.
// One fresh game a screen size, in a window of that size.
// Run: xvfb-run -s "-screen 0 1920x1080x24" frame_bench
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/GameGlobals.h"
#include "GAME/GameMain.h"
#include "GAME/MENU/FRAME.h"
#include "GAME/MENU/PUZZLE.h"
#include "GAME/WINDOWS/FAQ_SCREEN.h"
#include "ST/ST_GAME.h"
#include "bench/InChild.h"
#include "tests/gamedata/GameFolder.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Frames {
    double meanMs = -1, worstMs = 0;
};

struct Measured {
    Frames menu, board;
    double idleMenuCpu = -1, idleBoardCpu = -1;  // share of one core
    bool ok = false;
};

double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The game's loop for a while, as it runs for a player.
void RunFor(double seconds) {
    const Clock::time_point t0 = Clock::now();
    while (Since(t0) < seconds) Game->Iterate();
}

template <class Pred>
bool RunUntil(Pred done, double seconds) {
    const Clock::time_point t0 = Clock::now();
    while (!done() && Since(t0) < seconds) Game->Iterate();
    return done();
}

// Input as the desktop sends it, straight into SDL's queue.
void Push(SDL_Event e) { SDL_PushEvent(&e); }
void Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    Push(e);
}
void Button(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    Push(e);
}
void Key(SDL_Keycode key) {
    for (const bool down : {true, false}) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        Push(e);
    }
}

// `count` frames that differ from the one before, each with `input(i)` sent
// first and finished by the renderer before it counts. No frame limiter: the
// question is how fast frames can come.
Frames TimeFrames(const std::function<void(int)>& input, int count) {
    const int fps = Game->FPS;
    Game->FPS = 100000;
    std::vector<double> ms;
    for (int i = 0; static_cast<int>(ms.size()) < count && i < count * 4; ++i) {
        input(i);
        const Clock::time_point t0 = Clock::now();
        Game->Iterate();
        glFinish();
        if (Game->FrameDrawn() && Game->GetGfx()->FrameShown()) ms.push_back(Since(t0) * 1e3);
    }
    Game->FPS = fps;
    Frames f;
    if (ms.empty()) return f;
    double sum = 0;
    for (double m : ms) sum += m;
    f.meanMs = sum / static_cast<double>(ms.size());
    f.worstMs = *std::max_element(ms.begin(), ms.end());
    return f;
}

// The game's share of a core over `seconds` with nothing happening.
double IdleShare(double seconds) {
    RunFor(3);  // whatever was still moving comes to rest
    const double cpu0 = ProcessCpuSeconds();
    const Clock::time_point t0 = Clock::now();
    RunFor(seconds);
    return (ProcessCpuSeconds() - cpu0) / Since(t0);
}

// A point on a circle around (cx, cy), a full turn every 90 steps.
ZST::iPOINT Around(int cx, int cy, int radius, int step) {
    const double a = static_cast<double>(step) * 2 * M_PI / 90;
    return {cx + static_cast<int>(radius * std::cos(a)), cy + static_cast<int>(radius * std::sin(a))};
}

Measured Measure(int w, int h) {
    Measured m;
    GameSetUp();
    Game->iRun = 1;
    if (!RunUntil([] { return Game->Inloading == 0 && puzzle && !puzzle->Settings; }, 120)) return m;
    RunFor(1);

    m.menu = TimeFrames([&](int i) { const ZST::iPOINT p = Around(w / 2, h / 2, h / 4, i); Motion(p.x, p.y); }, 200);
    m.idleMenuCpu = IdleShare(10);

    // The selected picture in 300 pieces (15 along its shorter side).
    FRAME* picture = const_cast<FRAME*>(puzzle->SelectedFrame());
    if (!picture) return m;
    picture->minAmount = 15;
    puzzle->StartNow();
    if (!RunUntil([] { return puzzle->faqScreen && puzzle->faqScreen->active; }, 10)) return m;
    Key(SDLK_RETURN);  // the move card read
    RunFor(3);         // the pieces fly in
    GAME::PUZZLE_PIECES_SYSTEM& board = *puzzle->pPieceSys;
    ZST::iPOINT at;
    bool found = false;
    for (const GAME::PUZZLE_PIECES* p : board.pieceList)
        if ((found = ScriptedPlayer::GrabPoint(board, p, &at))) break;
    if (!found) return m;
    Motion(at.x, at.y);
    Button(at.x, at.y, true);
    m.board = TimeFrames([&](int i) { const ZST::iPOINT p = Around(at.x, at.y, 60, i); Motion(p.x, p.y); }, 200);
    Button(at.x, at.y, false);
    RunFor(0.5);
    if (puzzle->faqScreen) Key(SDLK_RETURN);  // the pocket's card, shown on the first let-go
    m.idleBoardCpu = IdleShare(10);
    m.ok = true;
    return m;
}

void BM_WholeFrames(benchmark::State& st, int w, int h) {
    if (!std::getenv("DISPLAY")) {
        st.SkipWithError("no display");
        return;
    }
    testsupport::GameFolder folder(false);
    folder.AddLastPlayer("Игрок");
    // A window of exactly that size, so nothing is scaled on the way.
    testsupport::WriteBytes(folder.Profiles() / "game.xml",
                            "<?xml version=\"1.0\"?>\n<Config><Main resX=\"" + std::to_string(w) + "\" resY=\"" +
                                std::to_string(h) +
                                "\" support1024=\"true\" FullScreen=\"false\" Log=\"false\" /></Config>\n");
    for (auto _ : st) {
        const std::optional<Measured> m = InChild([&] { return Measure(w, h); });
        if (!m || !m->ok) {
            st.SkipWithError("the game did not get through the menu and the board");
            return;
        }
        st.SetIterationTime(m->board.meanMs / 1e3);
        st.counters["menu_fps"] = 1e3 / m->menu.meanMs;
        st.counters["menu_worst_ms"] = m->menu.worstMs;
        st.counters["drag_fps"] = 1e3 / m->board.meanMs;
        st.counters["drag_worst_ms"] = m->board.worstMs;
        st.counters["idle_menu_cpu_pct"] = m->idleMenuCpu * 100;
        st.counters["idle_board_cpu_pct"] = m->idleBoardCpu * 100;
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_WholeFrames, 1024x768, 1024, 768)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeFrames, 1920x1080, 1920, 1080)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
