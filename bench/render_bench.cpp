// Cost of submitting a frame on the OpenGL backend, and the draw calls it takes:
// sprites sharing a texture are batched, sprites with their own texture cannot
// be; and the real thing, a cut board of 300 or about 2000 pieces drawn as the
// game draws it, whose piece textures share pages.
// Run under a display: xvfb-run -a -s "-screen 0 1920x1080x24" render_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "ST/ST_GAME.h"
#include "bench/Quiet.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/SharedObjects.h"

using namespace ZOT;

namespace {

constexpr int kSprites = 2000;

// kSprites sprites over `textures` flat-coloured 32 x 32 textures, consecutive
// sprites sharing one, spread over a 1024 x 768 screen.
struct Scene {
    explicit Scene(int textures) : perTexture(kSprites / textures) {
        ZOTGFX* zot = GetGame()->GetGfx();
        ZOTTEX tex = 0;
        for (int i = 0; i < kSprites; ++i) {
            if (i % perTexture == 0) {
                tex = zot->TextureCreate(32, 32);
                DWORD* p = zot->TextureLock(tex);
                for (int k = 0; k < 32 * 32; ++k) p[k] = 0xFF000000u | (static_cast<DWORD>(i) * 2654435761u);
                zot->TextureUnlock(tex);
            }
            sprites.push_back(std::make_unique<ZSPRITE>(tex));
            sprites.back()->pos = ZST::fPOINT(static_cast<float>((i * 37) % 1000), static_cast<float>((i * 53) % 740));
        }
    }
    // Each texture is freed once, by the sprite that made it.
    ~Scene() {
        for (std::size_t i = 0; i < sprites.size(); ++i)
            if (i % static_cast<std::size_t>(perTexture) != 0) sprites[i]->SetTexture(0);
    }
    const int perTexture;
    std::vector<std::unique_ptr<ZSPRITE>> sprites;
};

void DrawFrames(benchmark::State& st, int textures) {
    ZOTGFX* zot = GetGame()->GetGfx();
    Scene scene(textures);
    for (auto _ : st) {
        zot->Redraw();  // the same frame every time, which would be left on screen
        zot->BeginFrame();
        for (auto& s : scene.sprites) s->Render(0);
        zot->EndFrame();
        zot->BeginPostFrame();
        zot->EndPostFrame();
    }
    st.counters["draw_calls"] = zot->Device()->DrawCalls();
}

void BM_Frame2000SpritesFrom20Textures(benchmark::State& st) { DrawFrames(st, 20); }
void BM_Frame2000SpritesEachOwnTexture(benchmark::State& st) { DrawFrames(st, kSprites); }

BENCHMARK(BM_Frame2000SpritesFrom20Textures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame2000SpritesEachOwnTexture)->Unit(benchmark::kMicrosecond);

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A w x h picture cut with minCount on a 1920 x 1080 screen, the pieces at rest
// where they flew in. The cells of the grid's top-left third are joined in 3 x 3
// groups lying at their places in the picture, each group together in the
// z-order, and one loose piece is lifted.
class Board {
public:
    Board(const std::filesystem::path& dir, int w, int h, int minCount) {
        const Quiet quiet;
        GetGame()->ChangeResolution(1920, 1080, false);
        shared.emplace(*GetGame(), dir);
        shared->SetBlanks();  // the score and the panels draw no text
        const auto picture = dir / ("board-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        WritePng(picture, w, h, Varied(w, h));
        board = std::make_unique<GAME::PUZZLE_PIECES_SYSTEM>();
        board->Init(picture.c_str(), minCount, 0, nullptr, false, 1.0f, 0);
        board->state = 3;
        board->Update(0, 0);
        FormGroups();
        GetGame()->jtime.deltaTime = 1.0f / 90;
        for (int step = 0; step < 2000 && Moving(); ++step) board->Update(0, 0);
        LiftOne();
    }
    ~Board() {
        const Quiet quiet;
        board.reset();
    }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    GAME::PUZZLE_PIECES_SYSTEM& operator*() { return *board; }

private:
    void FormGroups() {
        GAME::PUZZLE_PIECES_SYSTEM& b = *board;
        for (GAME::PUZZLE_PIECES* p : b.regularList) {
            if (p->icol >= b.countPieceX / 3 || p->irow >= b.countPieceY / 3) continue;
            p->nstr = 1 + p->icol / 3 + (b.countPieceX / 9 + 1) * (p->irow / 3);
            const ZST::iPOINT home = b.HomePosition(p);
            p->SetPos(home.x, home.y);
            b.countstr = std::max(b.countstr, p->nstr);
        }
        std::stable_sort(b.pieceList.begin(), b.pieceList.end(),
                         [](const GAME::PUZZLE_PIECES* a, const GAME::PUZZLE_PIECES* c) { return a->nstr < c->nstr; });
    }
    void LiftOne() {
        auto& list = board->pieceList;
        const auto loose = std::find_if(list.begin(), list.end(), [](const GAME::PUZZLE_PIECES* p) { return p->nstr == 0; });
        if (loose == list.end()) return;
        (*loose)->height = 1;
        std::rotate(list.begin(), loose, loose + 1);  // the lifted piece is the topmost
    }
    bool Moving() const {
        return std::any_of(board->pieceList.begin(), board->pieceList.end(),
                           [](const GAME::PUZZLE_PIECES* p) { return p->difference != ZST::iPOINT(0, 0); });
    }

    std::optional<testsupport::SharedObjects> shared;
    std::unique_ptr<GAME::PUZZLE_PIECES_SYSTEM> board;
};

// A frame of the board in play. Submission is what the main thread spends from
// the start of the frame until every primitive has gone to the driver; the
// median frame's, since the machine may be shared.
void BM_BoardFrame(benchmark::State& st, int w, int h, int minCount) {
    ZOTGFX* zot = GetGame()->GetGfx();
    const auto dir = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "board";
    std::filesystem::create_directories(dir);
    Board board(dir, w, h, minCount);
    std::vector<double> queue, submit;
    const auto frame = [&] {
        zot->Redraw();  // the same frame every time, which would be left on screen
        const double t0 = ThreadSeconds();
        zot->BeginFrame();
        (*board).Render(0);
        const double t1 = ThreadSeconds();
        zot->Device()->Flush();
        queue.push_back(t1 - t0);
        submit.push_back(ThreadSeconds() - t0);
        zot->EndFrame();
        zot->BeginPostFrame();
        zot->EndPostFrame();
    };
    frame();  // the first frame brings the new textures to the device
    queue.clear();
    submit.clear();
    for (auto _ : st) frame();
    const auto medianMs = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2] * 1e3;
    };
    st.counters["pieces"] = static_cast<double>((*board).pieceList.size());
    st.counters["draw_calls"] = zot->Device()->DrawCalls();
    // Drawing the board into the renderer's queue, and that with sending it.
    st.counters["queue_ms"] = medianMs(queue);
    st.counters["submit_ms"] = medianMs(submit);
}

BENCHMARK_CAPTURE(BM_BoardFrame, 300Pieces, 800, 600, 15)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BoardFrame, 2000Pieces, 1600, 900, 34)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "render_bench needs a display; run it under xvfb-run\n");
        return 1;
    }
    const auto home = std::filesystem::temp_directory_path() / ("zot-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home / "bench" / "render");
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    std::ofstream(home / "bench" / "render" / "game.xml")
        << "<Config><Main resX=\"1024\" resY=\"768\" support1024=\"true\" FullScreen=\"false\"/></Config>";
    GetGame()->Init("bench", "render");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(home);
    return 0;
}
