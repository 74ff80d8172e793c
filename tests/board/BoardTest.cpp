/*
 * Sets up the fixture for the board tests. SetUp writes the shared tables into the test folder and
 * a pocket pack with a button picture. Board builds a board with no player profile. Playing builds
 * one with the fixture's profile, cut and driven by the engine's loop. Drive hands file-scope
 * callbacks to the engine, and those callbacks reach the board through `playing` and gather its
 * non-zero Update results. TearDown clears that file-scope state. CellBox and ExpectApart check
 * whether pieces overlap by their cell boxes.
 */
#include "tests/board/BoardTest.h"

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "gfx/HELPERS/PARTICLE.h"
#include "gfx/HELPERS/PARTICLE_CIRCLE.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/TempDir.h"
#include "tools/packwriter/PackWriter.h"

namespace {

// The engine's callbacks are plain functions, so the board they act on lives at file scope; Drive
// sets it and TearDown clears it.
GAME::PUZZLE_PIECES_SYSTEM* playing = nullptr;
// Holds the non-zero values of the board's Update since the last Drive; Results returns this same
// vector.
std::vector<int> results;

// Each emitter is stepped only when it exists, then the board itself; the result is always 0.
int UpdatePlay() {
    if (partHelp) partHelp->Update(0, 0);
    if (partGlue) partGlue->Update(0, 0);
    if (ePartBullet) ePartBullet->Update(0, 0);
    if (const int r = playing->Update(0, 0)) results.push_back(r);
    return 0;
}

void RenderPlay() { playing->Render(0); }
void PostRenderPlay() { playing->PostRender(); }

}  // namespace

void BoardTest::SetUp() {
    // Builds the shared objects from the game and the test folder, with their blank defaults.
    shared.emplace(*game.game, game.dir());
    shared->SetBlanks();
    // Every board has a pocket, and the table keeps its button's corner clear:
    // its size must be the button's, not whatever picture was loaded last.
    Pack(C_NAME_PACK_POCKET, C_PAS_POCKET, {{chBTNPOCKET, {4 * 48, 48}}});
}

// This file-scope state outlives the fixture, so it is reset here; otherwise the next test would
// start with a stale board and old results.
void BoardTest::TearDown() {
    playing = nullptr;
    results.clear();
    shared.reset();
}

std::string BoardTest::Picture(int w, int h) {
    // The name comes from the size, so two pictures of one size in a test share a path, e.g.
    // picture-400x300.png.
    const auto path = game.dir() / ("picture-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    EXPECT_TRUE(WritePng(path, w, h, Varied(w, h)));
    return path.string();
}

void BoardTest::Pack(const char* pack, const char* password,
                     const std::vector<std::pair<std::string, ZST::iPOINT>>& pictures) {
    std::vector<packwriter::PackEntry> entries;
    for (const auto& [name, size] : pictures) {
        const auto path = game.dir() / name;
        // Each grey picture is written, read back as bytes for the pack and then deleted, so it is
        // found only inside the pack.
        ASSERT_TRUE(WritePng(path, size.x, size.y, Solid(size.x, size.y, 0xFF808080u)));
        entries.push_back({name, testsupport::ReadBytes(path)});
        std::filesystem::remove(path);
    }
    std::filesystem::create_directories(game.dir() / "DATA");
    ASSERT_TRUE(packwriter::WritePack(pack, entries, password));
}

std::unique_ptr<GAME::PUZZLE_PIECES_SYSTEM> BoardTest::Board(const std::string& picture, int minCount,
                                                             float distortion, bool rotata) {
    auto board = std::make_unique<GAME::PUZZLE_PIECES_SYSTEM>();
    board->Init(picture.c_str(), minCount, 0, nullptr, rotata, distortion, 0);
    return board;
}

std::vector<std::uint32_t> BoardTest::Pixels(ZOT::ZOTTEX tex) { return TexturePixels(tex); }

std::unique_ptr<GAME::PUZZLE_PIECES_SYSTEM> BoardTest::Playing(const std::string& picture, int minCount, bool rotata) {
    auto board = std::make_unique<GAME::PUZZLE_PIECES_SYSTEM>();
    // The board gets the fixture's profile and full distortion. State 3 makes the first engine
    // step cut the puzzle, and player.Step runs that step.
    board->Init(picture.c_str(), minCount, 0, &record, rotata, 1.0f, 0);
    board->state = 3;
    Drive(board.get());
    player.Step();
    return board;
}

void BoardTest::Drive(GAME::PUZZLE_PIECES_SYSTEM* board) {
    playing = board;
    // Clearing here makes Results count only what this board returned.
    results.clear();
    Game->SetUpd(UpdatePlay);
    Game->SetRnd(RenderPlay);
    Game->SetPostRnd(PostRenderPlay);
}

std::vector<int>& BoardTest::Results() { return results; }

GAME::TABLE_RECT BoardTest::CellBox(const GAME::PUZZLE_PIECES* p, bool destination) {
    // An odd quarter-turn count swaps the cell's sides: radius (60, 40) with rottata 1 gives (40,
    // 60).
    const ZST::iPOINT cell = (p->rottata & 1) ? ZST::iPOINT(p->radius.y, p->radius.x) : p->radius;
    const float x = destination ? static_cast<float>(p->destPoint.x) : p->spr->pos.x;
    const float y = destination ? static_cast<float>(p->destPoint.y) : p->spr->pos.y;
    // For example, a 60 x 40 cell at (100, 50) gives the box 70..130 by 30..70.
    const float hw = static_cast<float>(cell.x) / 2, hh = static_cast<float>(cell.y) / 2;
    return {x - hw, y - hh, x + hw, y + hh};
}

void BoardTest::ExpectApart(const std::vector<GAME::PUZZLE_PIECES*>& pieces, bool destination) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const GAME::TABLE_RECT a = CellBox(pieces[i], destination), b = CellBox(pieces[j], destination);
            // Boxes that only touch along an edge count as apart, because the tests use <=.
            EXPECT_TRUE(a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0)
                << "pieces " << pieces[i]->icol << "," << pieces[i]->irow << " and " << pieces[j]->icol << ","
                << pieces[j]->irow;
        }
    }
}
