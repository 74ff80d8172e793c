// Cutting a picture into pieces (the cutter alone, on the headless engine): time,
// time per pixel of the piece textures it makes, and the heap it takes at its peak.
// Run: cut_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gfx/HeadlessGame.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/SharedObjects.h"

// Heap bytes in use and the most in use since the last reset, over every
// allocation of the program.
namespace heap {
std::atomic<std::size_t> now{0}, peak{0};
void Add(std::size_t n) {
    const std::size_t v = now.fetch_add(n) + n;
    std::size_t p = peak.load();
    while (v > p && !peak.compare_exchange_weak(p, v)) {
    }
}
void ResetPeak() { peak = now.load(); }
}  // namespace heap

// The replacement allocator pairs malloc with free by design; GCC's check for
// mismatched new/delete does not know that these are the replacements.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    heap::Add(malloc_usable_size(p));
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    heap::now -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#pragma GCC diagnostic pop

namespace {

// The engine booted once, with the game's tables in its folder and a picture of
// every size asked for.
struct Engine {
    Engine() { shared.emplace(*game.game, game.dir()); }
    std::string Picture(int w, int h) {
        const auto path = game.dir() / ("cut-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        if (!std::filesystem::exists(path)) WritePng(path, w, h, Varied(w, h));
        return path.string();
    }
    HeadlessGame game{1024, 768, false};
    std::optional<testsupport::SharedObjects> shared;
};

Engine& TheEngine() {
    static Engine e;
    return e;
}

void BM_Narezator(benchmark::State& st) {
    const int w = static_cast<int>(st.range(0)), h = static_cast<int>(st.range(1));
    const int minCount = static_cast<int>(st.range(2));
    const std::string picture = TheEngine().Picture(w, h);
    double seconds = 0, pixels = 0;
    std::size_t peak = 0, pieces = 0;
    for (auto _ : st) {
        auto board = std::make_unique<GAME::PUZZLE_PIECES_SYSTEM>();
        board->Init(picture.c_str(), minCount, 0, nullptr, true, 1.0f, 0);
        const std::size_t before = heap::now.load();
        heap::ResetPeak();
        const auto t0 = std::chrono::steady_clock::now();
        board->Narezator();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        st.SetIterationTime(s);
        seconds += s;
        peak = std::max(peak, heap::peak.load() - before);
        pieces = board->regularList.size();
        for (const GAME::PUZZLE_PIECES* p : board->regularList)
            pixels += static_cast<double>(p->spr->GetMyTexWidth(ZOT::ZENUM::WITHOUT_POWER_OF_2)) *
                      p->spr->GetMyTexHeight(ZOT::ZENUM::WITHOUT_POWER_OF_2);
    }
    const auto n = static_cast<double>(st.iterations());
    st.counters["pieces"] = static_cast<double>(pieces);
    st.counters["ms"] = seconds / n * 1e3;
    st.counters["ns_per_px"] = seconds / pixels * 1e9;
    st.counters["tex_Mpx"] = pixels / n / 1e6;
    st.counters["peak_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

}  // namespace

BENCHMARK(BM_Narezator)
    ->ArgNames({"w", "h", "minCount"})
    ->ArgsProduct({{800}, {600}, {3, 15, 40}})
    ->ArgsProduct({{1600}, {1200}, {3, 15, 40}})
    ->UseManualTime()
    // The machine may be shared: with --benchmark_repetitions the fastest run
    // shows what the cutter itself costs.
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
