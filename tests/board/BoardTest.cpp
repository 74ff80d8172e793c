#include "tests/board/BoardTest.h"

#include "GAME/GameGlobals.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "gfx/HELPERS/PARTICLE.h"
#include "gfx/HELPERS/PARTICLE_CIRCLE.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace {

GAME::PUZZLE_PIECES_SYSTEM* playing = nullptr;
std::vector<int> results;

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
#include "tests/gfx/TestPictures.h"

void BoardTest::SetUp() {
    old = std::filesystem::current_path();
    std::filesystem::current_path(game.dir());
    LoadConfig();
    Game = game.game.get();
    zot = Game->GetGfx();
    INPUTNAME = Game->GetInput();
    // The game's fonts, empty: text is drawn as nothing.
    for (ZOT::ZFONT** font : {&big, &comix, &expenseFont}) *font = new ZOT::ZFONT("no-font.fnt", 0);
    // The shared pictures the win dialog draws with.
    for (ZSPRITE** s : {&blackTranslucent, &sprRotPzl, &sprNotRotPzl}) *s = new ZSPRITE(zot->TextureCreate(8, 8));
}

void BoardTest::TearDown() {
    playing = nullptr;
    results.clear();
    for (ZOT::ZFONT** font : {&big, &comix, &expenseFont}) {
        delete *font;
        *font = nullptr;
    }
    for (ZSPRITE** s : {&blackTranslucent, &sprRotPzl, &sprNotRotPzl}) {
        delete *s;
        *s = nullptr;
    }
    Game = nullptr;
    zot = nullptr;
    INPUTNAME = nullptr;
    std::filesystem::current_path(old);
}

std::string BoardTest::Picture(int w, int h) {
    const auto path = game.dir() / ("picture-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            argb[static_cast<std::size_t>(y * w + x)] = 0xFF000040u | static_cast<std::uint32_t>((x * 7) & 0xFF) << 16 |
                                                        static_cast<std::uint32_t>((y * 5) & 0xFF) << 8 |
                                                        static_cast<std::uint32_t>((x + y) & 0x3F);
    EXPECT_TRUE(WritePng(path, w, h, argb));
    return path.string();
}

std::unique_ptr<GAME::PUZZLE_PIECES_SYSTEM> BoardTest::Board(const std::string& picture, int minCount,
                                                             float distortion, bool rotata) {
    auto board = std::make_unique<GAME::PUZZLE_PIECES_SYSTEM>();
    board->Init(picture.c_str(), minCount, 0, nullptr, rotata, distortion, 0);
    return board;
}

std::vector<std::uint32_t> BoardTest::Pixels(ZOT::ZOTTEX tex) {
    const ZST::iPOINT wh = zot->GetTextureWH(tex);
    const ZOT::DWORD* p = zot->TextureLock(tex);
    std::vector<std::uint32_t> out(p, p + static_cast<std::size_t>(wh.x) * static_cast<std::size_t>(wh.y));
    zot->TextureUnlock(tex);
    return out;
}

std::unique_ptr<GAME::PUZZLE_PIECES_SYSTEM> BoardTest::Playing(const std::string& picture, int minCount, bool rotata) {
    auto board = std::make_unique<GAME::PUZZLE_PIECES_SYSTEM>();
    board->Init(picture.c_str(), minCount, 0, &record, rotata, 1.0f, 0);
    board->state = 3;
    playing = board.get();
    results.clear();
    Game->SetUpd(UpdatePlay);
    Game->SetRnd(RenderPlay);
    Game->SetPostRnd(PostRenderPlay);
    player.Step();
    return board;
}

std::vector<int>& BoardTest::Results() { return results; }
