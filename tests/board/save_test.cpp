// A puzzle saved and resumed: the file written from a board in play, a new
// board rebuilt from the file alone, the file names a save takes, damaged files
// refused untouched, and a failed write that leaves the earlier save whole.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <tuple>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/board/BoardTest.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

using GAME::PUZZLE_PIECES;
using GAME::PUZZLE_PIECES_SYSTEM;
using testsupport::ReadBytes;
using testsupport::WriteBytes;
namespace fs = std::filesystem;

namespace {

// The last argument of every SavePuzzleState call in this file, so every save here is written with
// the same value.
constexpr int kRes = 2;
// The pocket button image is registered in SetUp as 4 × 48 by 48 pixels. Clicks and drops at (24,
// 24), half this value on each axis, land inside it near the top-left corner of the screen.
constexpr int kPocketButton = 48;

class SaveTest : public BoardTest {
protected:
    // Two packs are registered: the small-image pack with one 640 × 480 picture, and the pocket
    // pack with the button image. The player folder is created here because saves are written into
    // it and several tests check afterwards that it is empty.
    void SetUp() override {
        BoardTest::SetUp();
        Pack(C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE, {{"pic.png", {640, 480}}});
        Pack(C_NAME_PACK_POCKET, C_PAS_POCKET, {{chBTNPOCKET, {4 * kPocketButton, kPocketButton}}});
        fs::create_directories(dir);
    }

    // A puzzle from the small-image pack, cut and in play, as the game starts one.
    std::unique_ptr<PUZZLE_PIECES_SYSTEM> Started(int minCount, bool rotata, float distortion) {
        auto board = std::make_unique<PUZZLE_PIECES_SYSTEM>();
        {
            // The pack scope covers only Init; the braces end it before SetSmImg runs.
            GAME::PackScope pack(C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE);
            board->Init("pic.png", minCount, 0, &record, rotata, distortion, 0);
        }
        board->SetSmImg("pic.png");
        // The state is set by hand before Drive. A board resumed from a file is later expected at
        // state 4.
        board->state = 3;
        Drive(board.get());
        // Lets 2.5 seconds of play pass before the board is handed to the test.
        player.Wait(2.5f);
        return board;
    }

    // A file a 4 x 3 puzzle in play writes.
    std::string ValidFile() {
        auto board = Started(3, true, 0.5f);
        // EXPECT rather than ASSERT, so the helper still returns a string. Into the empty folder
        // the first save is named 1.pzl, as the numbering test shows.
        EXPECT_TRUE(board->SavePuzzleState(dir.c_str(), kRes));
        return ReadBytes(dir + "1.pzl");
    }

    // Ends in a slash because file paths are built as dir + "1.pzl", while SavePuzzleState is
    // given the folder itself.
    std::string dir = (game.dir() / "player").string() + "/";
};

// Drags b to lie against a as the picture has it: b is a's right neighbour and
// both have the same turn.
void JoinRight(ScriptedPlayer& player, PUZZLE_PIECES_SYSTEM& board, const PUZZLE_PIECES* a, const PUZZLE_PIECES* b) {
    // One cell width is the joint distance. The offsets are indexed by a's turn 0 to 3: the right
    // neighbour lies +cw in x, then +cw in y, −cw in x, −cw in y. For example, with a at (500,
    // 400), cw 100 and turn 1, b's target is (500, 500).
    const int cw = a->radius.x;
    const ZST::iPOINT offsets[] = {{cw, 0}, {0, cw}, {-cw, 0}, {0, -cw}};
    const ZST::iPOINT off = offsets[a->rottata];
    ZST::iPOINT at;
    // ASSERT in a void helper: if b offers no grab point, the helper returns early without
    // dragging.
    ASSERT_TRUE(ScriptedPlayer::GrabPoint(board, b, &at));
    // The drag moves the grab point by the gap between b's target and b's current position, so b
    // itself lands on the target.
    player.Drag(at, ScriptedPlayer::Shifted(
                        board, at, {a->GetPosX() + off.x - b->GetPosX(), a->GetPosY() + off.y - b->GetPosY()}));
    // Gives the drop time to settle and snap before the caller checks groups.
    player.Wait(0.6f);
}

TEST_F(SaveTest, AResumedPuzzleHasEveryPieceRegisterAndEdgeItWasSavedWith) {
    // minCount 6 on the 640 × 480 picture gives the 48 pieces asserted next.
    auto board = Started(6, true, 0.35f);
    ASSERT_EQ(board->regularList.size(), 48u);
    while (board->regBr > 1) ASSERT_TRUE(player.PlaceOne(*board));
    // The walk along the finished border.
    for (int i = 0; i < 100 && board->noBorder != -2; ++i) player.Wait(0.1f);
    // Up to 100 waits of 0.1 seconds. Then the border walk must have reached -2, the value a
    // finished frame shows here.
    ASSERT_EQ(board->noBorder, -2);

    // A group of two loose inner pieces away from the frame.
    const auto loose = [](const PUZZLE_PIECES* p) { return p->nstr == 0 && !p->borda; };
    // Scans neighbours in regularList, which is laid out row by row (index = row × countPieceX +
    // col). Equal irow therefore makes b a's right neighbour. Both must be loose, off the border,
    // equally turned, and b must be grabbable.
    PUZZLE_PIECES* left = nullptr;
    for (std::size_t i = 0; i + 1 < board->regularList.size() && !left; ++i) {
        PUZZLE_PIECES *a = board->regularList[i], *b = board->regularList[i + 1];
        ZST::iPOINT at;
        if (a->irow == b->irow && loose(a) && loose(b) && a->rottata == b->rottata &&
            ScriptedPlayer::GrabPoint(*board, b, &at))
            left = a;
    }
    ASSERT_NE(left, nullptr);
    // Recomputes the index of a's right neighbour. For example, at row 2, col 3 with countPieceX
    // 8, it is 2 × 8 + 3 + 1 = 20, the same i + 1 the scan found.
    PUZZLE_PIECES* right =
        board->regularList[static_cast<std::size_t>(left->irow * board->countPieceX + left->icol + 1)];
    JoinRight(player, *board, left, right);
    ASSERT_NE(left->nstr, 0);
    ASSERT_EQ(left->nstr, right->nstr);
    // The new group must differ from the corner piece's group, which belongs to the finished
    // frame. This keeps two distinct groups in the save.
    ASSERT_NE(left->nstr, board->regularList.front()->nstr);

    // Two loose pieces dropped on the closed pocket's button.
    for (int k = 0; k < 2; ++k) {
        // Each pass drags the first loose piece that is out of the pocket, not part of the pair
        // and grabbable, then breaks, so two passes pocket two different pieces.
        for (PUZZLE_PIECES* p : board->pieceList) {
            ZST::iPOINT at;
            if (loose(p) && p->vk == 0 && p != left && p != right && ScriptedPlayer::GrabPoint(*board, p, &at)) {
                player.Drag(at, {kPocketButton / 2, kPocketButton / 2});
                break;
            }
        }
    }
    // One wait after both drops lets the pocket take them before the snapshot.
    player.Wait(0.6f);

    // Per-piece snapshot in regularList order; after resuming it is compared index by index.
    struct Kept {
        float x, y;
        int turn, group, pocket;
    };
    std::vector<Kept> kept;
    for (const PUZZLE_PIECES* p : board->regularList)
        kept.push_back({p->spr->pos.x, p->spr->pos.y, p->rottata, p->nstr, p->vk});
    // Exactly the two dropped pieces must report a non-zero pocket value.
    ASSERT_EQ(std::count_if(kept.begin(), kept.end(), [](const Kept& k) { return k.pocket != 0; }), 2);
    const std::vector<ZST::iPOINT> edges = board->pointsPieces;
    const PUZZLE_PIECES_SYSTEM& a = *board;
    // Snapshot of the board's counters. The two float timers are compared with a tolerance later,
    // and the rest exactly.
    const auto regs = std::make_tuple(a.regT, a.regTa, a.regBr, a.regF, a.regH, a.regCg, a.regScore, a.regPafos,
                                      a.countstr, a.regGovno, a.regGovno2, a.regFastGlue, a.regFinishP);
    // A non-zero join count keeps the later comparison from passing on zeros alone.
    ASSERT_GT(a.regCg, 0);

    // The first save into an empty folder is 1.pzl, and saveAdr records that path.
    ASSERT_TRUE(board->SavePuzzleState(dir.c_str(), kRes));
    const std::string path = dir + "1.pzl";
    EXPECT_EQ(board->saveAdr, path);
    // Distortion 0.35 must be written as the whole number 35.
    EXPECT_NE(ReadBytes(path).find("distort=\"35\""), std::string::npos);
    // The board is destroyed before loading, so the resumed board can only be rebuilt from the
    // file.
    board.reset();

    auto resumed = std::make_unique<PUZZLE_PIECES_SYSTEM>();
    ASSERT_TRUE(resumed->LoadPuzzleState(path.c_str(), &record));
    // Reset and Drive run after LoadPuzzleState, the order used for every resumed board that is
    // played on.
    resumed->Reset(0);
    Drive(resumed.get());
    const PUZZLE_PIECES_SYSTEM& b = *resumed;
    EXPECT_EQ(b.state, 4);
    EXPECT_EQ(b.saveAdr, path);
    EXPECT_TRUE(b.opt.rotata);
    EXPECT_EQ(b.pointsPieces, edges);  // cut with the very same distortion
    ASSERT_EQ(b.regularList.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        const PUZZLE_PIECES* p = b.regularList[i];
        EXPECT_NEAR(p->spr->pos.x, kept[i].x, 0.01f);
        EXPECT_NEAR(p->spr->pos.y, kept[i].y, 0.01f);
        EXPECT_EQ(p->rottata, kept[i].turn);
        EXPECT_EQ(p->nstr, kept[i].group);
        EXPECT_EQ(p->vk, kept[i].pocket);
    }
    const auto [regT, regTa, regBr, regF, regH, regCg, regScore, regPafos, cstr, g1, g2, fast, finish] = regs;
    EXPECT_NEAR(b.regT, regT, 0.01f);
    EXPECT_NEAR(b.regTa, regTa, 0.01f);
    EXPECT_EQ(std::make_tuple(b.regBr, b.regF, b.regH, b.regCg, b.regScore, b.regPafos, b.countstr, b.regGovno,
                              b.regGovno2, b.regFastGlue, b.regFinishP),
              std::make_tuple(regBr, regF, regH, regCg, regScore, regPafos, cstr, g1, g2, fast, finish));
    EXPECT_EQ(b.noBorder, -2);
    // The corner piece is locked again because the saved border was finished. A file whose
    // counters alone claim that gives no lock (see the pieces test below).
    EXPECT_TRUE(b.Locked(b.regularList.front()));

    // The resumed puzzle plays on to the end, the pocket's pieces taken out
    // first; its file goes once the win is recorded.
    player.Click(kPocketButton / 2, kPocketButton / 2);
    // The first click opens the pocket. Its pieces are then dragged out one by one.
    player.Wait(0.6f);
    int out = 0;
    for (const PUZZLE_PIECES* p : b.regularList) {
        ZST::iPOINT at;
        // Only pocketed pieces are moved. Each lands 100 pixels right of the previous one, at y
        // 600, and must report being out of the pocket.
        if (p->vk == 0) continue;
        ASSERT_TRUE(ScriptedPlayer::GrabPoint(*resumed, p, &at));
        player.Drag(at, {800 + 100 * out++, 600});
        EXPECT_EQ(p->vk, 0);
    }
    // A second click on the button closes the pocket again before the puzzle is solved.
    player.Click(kPocketButton / 2, kPocketButton / 2);
    player.Wait(0.6f);
    // Up to 300 seconds of play. On failure the message reports regF − 1 as the joins still to
    // make.
    ASSERT_TRUE(player.Solve(*resumed, 300)) << resumed->regF - 1 << " connections missing";
    // 4.5 seconds outlasts the closing flashes so the win dialog is up.
    player.Wait(4.5f);
    ASSERT_NE(resumed->winPanel, nullptr);
    // After a win, saving is refused and the earlier file stays until DeleteOwnSave removes it.
    // That leaves the folder empty.
    EXPECT_FALSE(resumed->SavePuzzleState(dir.c_str(), kRes));
    EXPECT_TRUE(fs::exists(path));
    resumed->DeleteOwnSave();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(SaveTest, ASaveTakesTheFirstFreeNumberAndNeverAnotherSave) {
    auto board = Started(3, false, 0.5f);
    // C_MAX_SAVES is a global changed per case. It is restored before the ASSERT so a failing case
    // cannot leave it changed for later tests.
    const int oldMax = C_MAX_SAVES;
    const struct {
        const char* name;
        std::vector<int> existing;
        const char* own;  // the file the board was resumed from
        int maxSaves;
        const char* written;
    } cases[] = {
        {"an empty folder", {}, "", 150, "1.pzl"},
        {"after the last", {1, 2}, "", 150, "3.pzl"},
        {"a gap filled first", {1, 3}, "", 150, "2.pzl"},
        {"a resumed puzzle keeps its file", {1, 2, 3}, "2.pzl", 150, "2.pzl"},
        {"a vanished own file gets a new number", {1}, "5.pzl", 150, "2.pzl"},
        {"every number up to the limit taken", {1, 2}, "", 3, "3.pzl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh, empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The "other" files stand for foreign saves. They are checked byte for byte afterwards,
        // except the one the board was meant to overwrite.
        for (int n : c.existing) WriteBytes(dir + std::to_string(n) + ".pzl", "other");
        C_MAX_SAVES = c.maxSaves;
        // An empty own name means a board never resumed. Otherwise saveAdr points at that file,
        // whether or not it exists.
        board->saveAdr = *c.own ? dir + c.own : "";
        const bool saved = board->SavePuzzleState(dir.c_str(), kRes);
        // Restored before the ASSERT below, since a failing ASSERT leaves the loop at once.
        C_MAX_SAVES = oldMax;
        ASSERT_TRUE(saved);
        EXPECT_EQ(board->saveAdr, dir + c.written);
        GAME::SAVE_FILE file;
        // Whatever number is chosen, the written file must read back as a save.
        EXPECT_TRUE(GAME::ReadSaveFile(dir + c.written, file, nullptr));
        for (int n : c.existing) {
            const std::string name = std::to_string(n) + ".pzl";
            // In the resumed case the board rewrites its own 2.pzl, so only the other names must
            // still hold "other".
            if (name != c.written) {
                EXPECT_EQ(ReadBytes(dir + name), "other") << name;
            }
        }
    }
}

TEST_F(SaveTest, NothingIsWrittenBeforeTheCutOrForAFinishedPicture) {
    {
        // The set-up screen's preview: Control+Q there has no pieces to keep.
        auto preview = std::make_unique<PUZZLE_PIECES_SYSTEM>();
        GAME::PackScope pack(C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE);
        preview->Init("pic.png", 3, 0, &record, false, 0.5f, 0);
        // Init without Drive, with state 2 set by hand, stands for the preview. Saving must be
        // refused there.
        preview->state = 2;
        EXPECT_FALSE(preview->SavePuzzleState(dir.c_str(), kRes));
    }
    auto board = Started(2, false, 0.5f);
    ASSERT_TRUE(player.Solve(*board, 60));
    // A solved puzzle is refused too, so neither board leaves a file.
    EXPECT_FALSE(board->SavePuzzleState(dir.c_str(), kRes));
    EXPECT_TRUE(fs::is_empty(dir));
}

// Every piece of `board` outside the pocket lies on its table, as the clip rule
// keeps it.
void ExpectOnTable(const PUZZLE_PIECES_SYSTEM& board) {
    // Pocketed pieces are skipped. Each other piece's position must lie at least half a cell width
    // inside the clip rectangle. For example, with startclip.x 0 and radius.x 100, x must be at
    // least 50.
    for (const PUZZLE_PIECES* p : board.regularList) {
        SCOPED_TRACE(testing::Message() << "piece " << p->icol << "," << p->irow);
        if (p->vk != 0) continue;
        const int r = p->radius.x / 2;
        EXPECT_GE(p->GetPosX(), board.startclip.x + r);
        EXPECT_LE(p->GetPosX(), board.endclip.x - r);
        EXPECT_GE(p->GetPosY(), board.startclip.y + r);
        EXPECT_LE(p->GetPosY(), board.endclip.y - r);
    }
}

TEST_F(SaveTest, APuzzleSavedOnALargeScreenResumesWholeOnTheTableOfASmallOne) {
    // The large screen and its 1920 × 960 table are set up before the pair is moved and saved.
    game.game->ChangeResolution(1920, 1080, false);
    auto board = Started(3, false, 0.5f);
    board->SetTable(1920, 960);
    // A group of the first two pieces of the top row, dragged to the table's far
    // right corner, where a small screen has no table.
    PUZZLE_PIECES *a = board->regularList[0], *b = board->regularList[1];
    JoinRight(player, *board, a, b);
    ASSERT_NE(a->nstr, 0);
    ZST::iPOINT at;
    ASSERT_TRUE(ScriptedPlayer::GrabPoint(*board, a, &at));
    // (1840, 900) lies near the far corner of the 1920 × 960 table, outside a 1024 × 690 one.
    player.Drag(at, {1840, 900});
    player.Wait(0.6f);
    ASSERT_TRUE(board->SavePuzzleState(dir.c_str(), kRes));
    board.reset();

    game.game->ChangeResolution(1024, 768, false);
    auto resumed = std::make_unique<PUZZLE_PIECES_SYSTEM>();
    // The small table is set before LoadPuzzleState, so it is already in place when the file's
    // positions are read.
    resumed->SetTable(1024, 690);
    ASSERT_TRUE(resumed->LoadPuzzleState((dir + "1.pzl").c_str(), &record));
    resumed->Reset(0);
    Drive(resumed.get());
    player.Wait(0.2f);
    const PUZZLE_PIECES_SYSTEM& r = *resumed;
    ExpectOnTable(r);
    const PUZZLE_PIECES *ra = r.regularList[0], *rb = r.regularList[1];
    EXPECT_NE(ra->nstr, 0);
    EXPECT_EQ(ra->nstr, rb->nstr);
    // The pair keeps its exact one-cell spacing on one row after resuming.
    EXPECT_EQ(rb->GetPosX() - ra->GetPosX(), ra->radius.x);
    EXPECT_EQ(rb->GetPosY(), ra->GetPosY());
    // Scaled with the table, not merely pushed to its edge: it keeps its side.
    EXPECT_GT(ra->GetPosX(), 0);
    EXPECT_GT(ra->GetPosY(), 0);
    // The small screen shows everything smaller than the large one did.
    EXPECT_LT(r.view.scale, 1.0f);
}

// The first occurrence of the attribute set to `value`.
std::string With(const std::string& text, const std::string& attribute, const std::string& value) {
    // The leading space makes the pattern match only a whole attribute name. format_first_only
    // changes just the first match. For example, With(text, "posx", "nan") alters only the first
    // piece. The name is used raw in the regex.
    return std::regex_replace(text, std::regex(" " + attribute + "=\"[^\"]*\""), " " + attribute + "=\"" + value + "\"",
                              std::regex_constants::format_first_only);
}

TEST_F(SaveTest, ASaveFromBeforeTheTableHadItsOwnUnitsResumesOnTheTable) {
    // Such a file holds screen pixels of its screen, the target in its middle.
    std::string old = std::regex_replace(ValidFile(), std::regex(" table[WH]=\"[^\"]*\""), "");
    ASSERT_EQ(old.find("tableW"), std::string::npos);
    // Without first-only, every piece's position is set to (1000, 700), all pieces lying on one
    // point.
    old = std::regex_replace(old, std::regex(" posx=\"[^\"]*\""), " posx=\"1000\"");
    old = std::regex_replace(old, std::regex(" posy=\"[^\"]*\""), " posy=\"700\"");
    const std::string path = dir + "1.pzl";
    WriteBytes(path, old);
    auto board = std::make_unique<PUZZLE_PIECES_SYSTEM>();
    // Loaded without Reset or Drive; the load alone must already bring the pieces onto the table.
    ASSERT_TRUE(board->LoadPuzzleState(path.c_str(), &record));
    ExpectOnTable(*board);
    // The screen's bottom-right corner is the table's.
    for (const PUZZLE_PIECES* p : board->regularList) {
        EXPECT_GT(p->GetPosX(), 0);
        EXPECT_GT(p->GetPosY(), 0);
    }
}

TEST_F(SaveTest, ADamagedFileIsRefusedAndLeftAsItWas) {
    const std::string valid = ValidFile();
    // Appends one extra Piece carrying only posx before the closing root tag. This case is
    // expected to load.
    const std::string extraPiece = std::regex_replace(valid, std::regex("</Save>"), "\t<Piece posx=\"1\" />\n</Save>");
    const struct {
        const char* name;
        std::string text;
        bool loads;
    } cases[] = {
        {"a valid file with an extra piece", extraPiece, true},
        {"a file from before the distortion was rounded", With(valid, "distort", "49"), true},
        {"not XML", "<Save Min=", false},
        {"no Save root", "<?xml version=\"1.0\"?>\n<Puzzle Min=\"3\"/>\n", false},
        {"a picture not in the pack", With(valid, "ImgAdr", "none.png"), false},
        {"a pack that holds no pictures", With(valid, "ImgPkAdr", C_NAME_PACK_GUI), false},
        {"a picture name climbing out", With(valid, "ImgAdr", "../pic.png"), false},
        {"a small picture name with a separator", With(valid, "ImgSmAdr", "a/pic.png"), false},
        {"Min 0", With(valid, "Min", "0"), false},
        {"distortion above 100", With(valid, "distort", "250"), false},
        {"a turn of 4", With(valid, "trt", "4"), false},
        {"a turn of -1", With(valid, "trt", "-1"), false},
        {"a position not a number", With(valid, "posx", "nan"), false},
        {"an infinite position", With(valid, "posy", "inf"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes the same 7.pzl, overwriting the previous case's text.
        const std::string path = dir + "7.pzl";
        WriteBytes(path, c.text);
        std::string reason;
        GAME::SAVE_FILE file;
        auto board = std::make_unique<PUZZLE_PIECES_SYSTEM>();
        EXPECT_EQ(board->LoadPuzzleState(path.c_str(), &record), c.loads);
        // What the saves tab shows beside a refused file.
        if (!c.loads && !GAME::ReadSaveFile(path, file, &reason)) {
            EXPECT_FALSE(reason.empty());
        }
        // Loading, whether it succeeds or fails, must leave the file's bytes unchanged.
        EXPECT_EQ(ReadBytes(path), c.text);
    }
}

TEST_F(SaveTest, ThePiecesNotTheFileSayHowFarThePuzzleIs) {
    // A 4 x 3 puzzle with one join: two inner pieces, the rest loose.
    auto board = Started(3, false, 0.5f);
    // In the 4-wide puzzle, indexes 5 and 6 are row 1, cols 1 and 2: inner pieces, so the border
    // stays untouched.
    PUZZLE_PIECES *left = board->regularList[5], *right = board->regularList[6];
    JoinRight(player, *board, left, right);
    ASSERT_NE(left->nstr, 0);
    ASSERT_EQ(left->nstr, right->nstr);
    ASSERT_TRUE(board->SavePuzzleState(dir.c_str(), kRes));
    const std::string valid = ReadBytes(dir + "1.pzl");
    const int group = left->nstr;
    board.reset();

    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"the file as written", valid},
        {"two units, where the pieces make eleven", With(valid, "regF", "2")},
        {"no units", With(valid, "regF", "0")},
        {"more units than pieces", With(valid, "regF", "13")},
        {"no joins", With(valid, "regCg", "0")},
        {"the border whole", With(valid, "regBr", "1")},
        {"no border", With(valid, "regBr", "0")},
        {"more border units than border pieces", With(valid, "regBr", "11")},
        {"a frame of every piece", With(valid, "regFinishP", "12")},
        {"more quick joins than joins", With(valid, "regFastGlue", "9")},
        {"a last group below the groups", With(valid, "cstr", "0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir + "1.pzl", c.text);
        auto resumed = std::make_unique<PUZZLE_PIECES_SYSTEM>();
        ASSERT_TRUE(resumed->LoadPuzzleState((dir + "1.pzl").c_str(), &record));
        const PUZZLE_PIECES_SYSTEM& r = *resumed;
        // Each count is recomputed from the pieces, whatever the file claims: 12 pieces minus one
        // join give 11 units, with one join, 10 border pieces and no frame.
        EXPECT_EQ(r.regF, 11);
        EXPECT_EQ(r.regCg, 1);
        EXPECT_EQ(r.regBr, 10);
        EXPECT_EQ(r.regFinishP, 0);
        EXPECT_LE(r.regFastGlue, 1);
        EXPECT_GE(r.countstr, group);
        EXPECT_EQ(r.regularList[5]->nstr, group);
        // -1 here shows the border walk has not run, whatever regBr claims.
        EXPECT_EQ(r.noBorder, -1) << "no border walk has run";
        EXPECT_FALSE(r.Locked(r.regularList.front()));
    }

    // Resumed from the file that claims two units, the next join is one of
    // many; what it saves then is read back.
    WriteBytes(dir + "1.pzl", With(valid, "regF", "2"));
    auto resumed = std::make_unique<PUZZLE_PIECES_SYSTEM>();
    ASSERT_TRUE(resumed->LoadPuzzleState((dir + "1.pzl").c_str(), &record));
    resumed->Reset(0);
    Drive(resumed.get());
    // Joining pieces 0 and 1 takes 11 units to 10. The 2 from the edited file would have made this
    // join look like the last one.
    JoinRight(player, *resumed, resumed->regularList[0], resumed->regularList[1]);
    player.Wait(4.5f);
    EXPECT_EQ(resumed->regF, 10);
    EXPECT_EQ(resumed->winPanel, nullptr);
    // With no win, no dialog opens and the glow index stays at -1.
    EXPECT_EQ(resumed->noGlowPiece, -1) << "no closing flashes";
    ASSERT_TRUE(resumed->SavePuzzleState(dir.c_str(), kRes));
    GAME::SAVE_FILE file;
    ASSERT_TRUE(GAME::ReadSaveFile(dir + "1.pzl", file, nullptr));
    // The resaved file carries the recomputed count, not the edited one.
    EXPECT_EQ(file.regF, 10);
}

TEST_F(SaveTest, AGroupSavedHalfTurnedIsKeptAsTheTurnLeavesIt) {
    auto board = Started(3, true, 0.5f);
    PUZZLE_PIECES *left = board->regularList[5], *right = board->regularList[6];
    ASSERT_TRUE(player.JoinBeside(*board, left, right));
    ASSERT_NE(left->nstr, 0);
    ZST::iPOINT at;
    ASSERT_TRUE(ScriptedPlayer::GrabPoint(*board, left, &at));
    // The right click starts a quarter turn, and the save runs while inrotation shows it
    // unfinished.
    player.RightClick(at.x, at.y);
    ASSERT_GT(left->inrotation, 0) << "still turning";
    // The expected turn wraps: from 3 it becomes 0.
    const int turn = (left->rottata + 1) % 4;
    ASSERT_TRUE(board->SavePuzzleState(dir.c_str(), kRes));
    // The old board finishes its turn so the pair's positions after the turn can be recorded.
    player.Wait(0.5f);
    const ZST::fPOINT leftAt = left->spr->pos, rightAt = right->spr->pos;
    board.reset();

    auto resumed = std::make_unique<PUZZLE_PIECES_SYSTEM>();
    ASSERT_TRUE(resumed->LoadPuzzleState((dir + "1.pzl").c_str(), &record));
    const PUZZLE_PIECES *l = resumed->regularList[5], *r = resumed->regularList[6];
    EXPECT_NE(l->nstr, 0);
    EXPECT_EQ(l->nstr, r->nstr);
    EXPECT_EQ(l->rottata, turn);
    EXPECT_EQ(r->rottata, turn);
    // Lying as the finished turn laid them beside each other (the table may
    // have pulled the group in since).
    EXPECT_NEAR(r->spr->pos.x - l->spr->pos.x, rightAt.x - leftAt.x, 1.0f);
    EXPECT_NEAR(r->spr->pos.y - l->spr->pos.y, rightAt.y - leftAt.y, 1.0f);
}

TEST_F(SaveTest, AScoreAtTheTopOfItsRangeStaysThereAndIsSaved) {
    auto board = Started(3, false, 0.5f);
    // Three below the top before one join, with regPafos already at the top. Whatever the join
    // adds, both must end at kMaxSaveCount.
    board->regScore = GAME::kMaxSaveCount - 3;
    board->regPafos = GAME::kMaxSaveCount;
    JoinRight(player, *board, board->regularList[0], board->regularList[1]);
    ASSERT_EQ(board->regCg, 1);
    EXPECT_EQ(board->regScore, GAME::kMaxSaveCount);
    EXPECT_EQ(board->regPafos, GAME::kMaxSaveCount);
    ASSERT_TRUE(board->SavePuzzleState(dir.c_str(), kRes));
    GAME::SAVE_FILE file;
    ASSERT_TRUE(GAME::ReadSaveFile(dir + "1.pzl", file, nullptr));
    EXPECT_EQ(file.regScore, GAME::kMaxSaveCount);
}

TEST_F(SaveTest, AWriteThatFailsLeavesTheEarlierSaveWhole) {
    auto board = Started(3, false, 0.5f);
    ASSERT_TRUE(board->SavePuzzleState(dir.c_str(), kRes));
    const std::string path = dir + "1.pzl";
    const std::string before = ReadBytes(path);
    // Changes the board so a new save would differ from the bytes recorded.
    board->regScore += 100;

    {
        // While the limit object lives, the save must fail. Its scope ends before the checks
        // below.
        const testsupport::FileSizeLimit limit(64);
        EXPECT_FALSE(board->SavePuzzleState(dir.c_str(), kRes));
    }
    // The earlier file is intact, no .tmp file is left beside it, and saveAdr still names the
    // earlier save.
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_EQ(board->saveAdr, path);
}

}  // namespace
