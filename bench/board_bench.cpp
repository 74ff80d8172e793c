// The board's own work in play, on the headless engine: one frame of play logic
// on tables of 300 and about 2000 pieces, finding the piece under the mouse, and
// a drop that snaps a piece to its neighbour, and keeping the puzzle aside
// against a crash at up to 10 000 pieces. Nothing is drawn.
// Run: SDL_AUDIODRIVER=dummy board_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/KEEPING/RECOVERY_WRITER.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "ST/MemoryReuse.h"
#include "bench/Quiet.h"
#include "gfx/HELPERS/PARTICLE_CIRCLE.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gfx/HeadlessGame.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SharedObjects.h"

using GAME::PUZZLE_PIECES;
using GAME::PUZZLE_PIECES_SYSTEM;

namespace {

// A table in play: a w x h picture cut with minCount. With blocks, every piece
// belongs to a group, the grid split into blocks.x by blocks.y rectangles of
// neighbouring cells lying at their places in the finished picture; without,
// every piece lies loose where it flew in.
struct Layout {
    int w, h, minCount;
    ZST::iPOINT blocks;
    bool operator==(const Layout&) const = default;
};

constexpr Layout kLoose300{800, 600, 15, {0, 0}};
// 16:9 like the screen, so the finished picture fits the table.
constexpr Layout kLoose2040{1600, 900, 34, {0, 0}};
constexpr Layout kGrouped2040{1600, 900, 34, {10, 5}};
// Every piece joined to one neighbour, as early in a big puzzle.
constexpr Layout kPairs2040{1600, 900, 34, {30, 34}};
constexpr Layout kLoose10000{4000, 2250, 75, {0, 0}};

void FormGroups(PUZZLE_PIECES_SYSTEM& board, ZST::iPOINT blocks) {
    for (PUZZLE_PIECES* p : board.regularList) {
        p->nstr = 1 + p->icol * blocks.x / board.countPieceX + blocks.x * (p->irow * blocks.y / board.countPieceY);
        const ZST::iPOINT home = board.HomePosition(p);
        p->SetPos(home.x, home.y);
    }
    // A group's pieces follow each other in the z-order.
    std::stable_sort(board.pieceList.begin(), board.pieceList.end(),
                     [](const PUZZLE_PIECES* a, const PUZZLE_PIECES* b) { return a->nstr < b->nstr; });
    board.countstr = blocks.x * blocks.y;
}

bool Moving(const PUZZLE_PIECES_SYSTEM& board) {
    return std::any_of(board.pieceList.begin(), board.pieceList.end(),
                       [](const PUZZLE_PIECES* p) { return p->difference != ZST::iPOINT(0, 0); });
}

// The engine with a 1920 x 1080 screen, so that 2000 pieces have room, and the
// one table the benchmarks play on: the board's particle emitters are shared
// by the whole game, so only one board may live at a time.
class Engine {
public:
    Engine() {
        ZOT::KeepFreedMemory();  // as the game does
        shared.emplace(*game.game, game.dir());
        shared->SetBlanks();  // nothing is drawn
    }
    ~Engine() {
        const Quiet quiet;
        board.reset();
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The table of that layout with its pieces at rest, cut again only when
    // the layout changes.
    PUZZLE_PIECES_SYSTEM& Table(const Layout& l) {
        if (board && built == l) return *board;
        board.reset();
        const std::string picture = Picture(l.w, l.h);
        board = std::make_unique<PUZZLE_PIECES_SYSTEM>();
        board->Init(picture.c_str(), l.minCount, 0, nullptr, false, 1.0f, 0);
        board->state = 3;
        board->Update(0, 0);
        if (l.blocks.x > 0) FormGroups(*board, l.blocks);
        game.game->jtime.deltaTime = 1.0f / 90;
        while (Moving(*board)) board->Update(0, 0);
        built = l;
        return *board;
    }

private:
    std::string Picture(int w, int h) const {
        const auto path = game.dir() / ("board-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        if (!std::filesystem::exists(path)) WritePng(path, w, h, Solid(w, h, 0xFF6A8FC4u));
        return path.string();
    }

    HeadlessGame game{1920, 1080, false};
    std::optional<testsupport::SharedObjects> shared;
    std::unique_ptr<PUZZLE_PIECES_SYSTEM> board;
    Layout built{};
};

Engine& TheEngine() {
    static Engine e;
    return e;
}

int Pieces(const PUZZLE_PIECES_SYSTEM& board) { return static_cast<int>(board.pieceList.size()); }

// A point where the bottom-most piece, and no other, is under the mouse: the
// pick has to look at every piece above it first.
bool BottomPoint(benchmark::State& st, PUZZLE_PIECES_SYSTEM& board, ZST::iPOINT* at) {
    if (ScriptedPlayer::GrabPoint(board, board.pieceList.back(), at)) return true;
    st.SkipWithError("the bottom-most piece is covered all over");
    return false;
}

// Update runs the pieces' animations and the table rules, the effects, the
// rubber band's test (with a band running) and the mouse, here hovering over
// the bottom-most piece; drawing adds the exact placing of every group. The
// band spans the whole table, so every piece and group is in it.
void BM_PlayFrame(benchmark::State& st, Layout l) {
    const Quiet quiet;
    PUZZLE_PIECES_SYSTEM& board = TheEngine().Table(l);
    ZST::iPOINT at;
    if (!BottomPoint(st, board, &at)) return;
    INPUTNAME->EventMouseMove(at.x, at.y);
    board.videl = true;
    board.videlXY0 = board.startclip;
    board.videlXY1 = board.endclip;
    for (auto _ : st) {
        benchmark::DoNotOptimize(board.Update(0, 0));
        board.Debug();
    }
    board.videl = false;
    board.ResetAllocation();
    st.counters["pieces"] = Pieces(board);
}

void BM_WhoIn(benchmark::State& st, Layout l) {
    const Quiet quiet;
    PUZZLE_PIECES_SYSTEM& board = TheEngine().Table(l);
    ZST::iPOINT at;
    if (!BottomPoint(st, board, &at)) return;
    for (auto _ : st) benchmark::DoNotOptimize(board.WhoIn(at.x, at.y));
    st.counters["pieces"] = Pieces(board);
}

// The board's counters a connection moves on.
auto Counters(PUZZLE_PIECES_SYSTEM& b) {
    return std::tie(b.countstr, b.nstrDown, b.nstrGlow, b.noBorder, b.noGlowPiece, b.renderborder, b.regT, b.regF,
                    b.regA, b.regB, b.regN, b.regBr, b.regFinishP, b.regCg, b.regScore, b.regPafos, b.regFastGlue);
}

template <typename... T>
std::tuple<T...> Values(std::tuple<T&...> refs) {
    return refs;
}

// What a drop may change on the board: the pieces' places, groups and lift,
// the z-order and the counters.
class Undo {
public:
    explicit Undo(PUZZLE_PIECES_SYSTEM& b) : board(b), order(b.pieceList), counters(Values(Counters(b))) {
        for (PUZZLE_PIECES* p : b.pieceList)
            pieces.push_back({p, p->spr->pos, p->destPoint, p->difference, p->nstr, p->vk, p->upOrDown, p->height});
    }
    // Puts all that back, and clears the sparks, the "+N" and the score bullet
    // the connection set off.
    void Restore() const {
        board.pieceList = order;
        for (const Piece& s : pieces) {
            s.p->spr->pos = s.pos;
            s.p->destPoint = s.dest;
            s.p->difference = s.difference;
            s.p->nstr = s.nstr;
            s.p->vk = s.vk;
            s.p->upOrDown = s.upOrDown;
            s.p->height = s.height;
        }
        Counters(board) = counters;
        for (ZST::STE* e : board.PuzzEff) delete e;
        board.PuzzEff.clear();
        for (ZOT::ZOTPARTIC* p = partGlue->Sys.first; p; p = p->next) p->alive = false;
        partGlue->StealKill();
    }

private:
    struct Piece {
        PUZZLE_PIECES* p;
        ZST::fPOINT pos;
        ZST::iPOINT dest, difference;
        int nstr, vk, upOrDown;
        float height;
    };
    PUZZLE_PIECES_SYSTEM& board;
    std::deque<PUZZLE_PIECES*> order;
    std::vector<Piece> pieces;
    decltype(Values(Counters(std::declval<PUZZLE_PIECES_SYSTEM&>()))) counters;
};

// Times `drop` alone, once per iteration, after `carry` has brought the unit
// into place and with the board put back after each; counts the connections.
template <typename Carry, typename Drop>
void Drops(benchmark::State& st, PUZZLE_PIECES_SYSTEM& board, Carry carry, Drop drop) {
    const Undo undo(board);
    int glues = 0;
    for (auto _ : st) {
        carry();
        const int before = board.regCg;
        const auto t0 = std::chrono::steady_clock::now();
        drop();
        st.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        glues += board.regCg - before;
        undo.Restore();
    }
    st.counters["glues"] = benchmark::Counter(glues, benchmark::Counter::kAvgIterations);
    st.counters["pieces"] = Pieces(board);
}

// A piece from the middle of the picture is carried to one cell left of its
// right-hand neighbour and let go: it joins it, and the next look finds
// nothing more to join, as when the player drops it.
void BM_DropThatGlues(benchmark::State& st) {
    const Quiet quiet;
    PUZZLE_PIECES_SYSTEM& board = TheEngine().Table(kLoose2040);
    const int k = board.countPieceY / 2 * board.countPieceX + board.countPieceX / 2;
    PUZZLE_PIECES* a = board.regularList[static_cast<std::size_t>(k)];
    const PUZZLE_PIECES* b = board.regularList[static_cast<std::size_t>(k + 1)];
    const auto carry = [&] {
        // A carried piece is on top.
        board.pieceList.erase(std::find(board.pieceList.begin(), board.pieceList.end(), a));
        board.pieceList.push_front(a);
        a->SetPos(b->GetPosX() - a->radius.x, b->GetPosY());
    };
    Drops(st, board, carry, [&] {
        while (board.Banzai(0)) {
        }
    });
}

// The top piece let go where it lies, among pieces it does not belong next to.
void BM_DropThatGluesNothing(benchmark::State& st) {
    const Quiet quiet;
    PUZZLE_PIECES_SYSTEM& board = TheEngine().Table(kLoose2040);
    for (auto _ : st) {
        if (board.Banzai(0)) {
            st.SkipWithError("the top piece found a neighbour");
            break;
        }
    }
    st.counters["pieces"] = Pieces(board);
}

// The top group (6 x 7 pieces in the top-left corner of the picture) let go
// where it lies, against the groups to its right and below: every one of its
// pieces looks for neighbours, and the group joins both.
void BM_DropGroup(benchmark::State& st) {
    const Quiet quiet;
    PUZZLE_PIECES_SYSTEM& board = TheEngine().Table(kGrouped2040);
    Drops(st, board, [] {}, [&] { board.GlueNstr(0); });
}

// The puzzle in play kept aside against a crash. The main thread takes the
// board's snapshot and hands it to the writing thread; that thread builds the
// file's bytes and writes them (temporary file, flush, rename). Both parts
// are timed: "main" is what a frame pays, the iteration time is the whole
// (with the board's update that comes before it in the frame).
void BM_KeepAside(benchmark::State& st, Layout l) {
    const Quiet quiet;
    PUZZLE_PIECES_SYSTEM& board = TheEngine().Table(l);
    const std::string path = (std::filesystem::temp_directory_path() / "board_bench_aside.pzr").string();
    GAME::RECOVERY_WRITER writer;
    double main = 0;
    for (auto _ : st) {
        // As in the game: in the frame, right after the board's own update.
        board.Update(0, 0);
        const auto t0 = std::chrono::steady_clock::now();
        writer.Write(path, board.Snapshot(0));
        main += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        writer.Flush();
        if (writer.TakeResult() != std::optional<bool>(true)) {
            st.SkipWithError("the file was not written");
            break;
        }
    }
    std::filesystem::remove(path);
    st.counters["main_us"] = benchmark::Counter(main * 1e6, benchmark::Counter::kAvgIterations);
    st.counters["pieces"] = Pieces(board);
}

}  // namespace

// In the order of the tables, so that each is cut once.
BENCHMARK_CAPTURE(BM_PlayFrame, loose300, kLoose300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeepAside, loose300, kLoose300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WhoIn, loose300, kLoose300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayFrame, loose2040, kLoose2040)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WhoIn, loose2040, kLoose2040)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeepAside, loose2040, kLoose2040)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DropThatGlues)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DropThatGluesNothing)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayFrame, grouped2040, kGrouped2040)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WhoIn, grouped2040, kGrouped2040)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DropGroup)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayFrame, pairs2040, kPairs2040)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeepAside, loose10000, kLoose10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
