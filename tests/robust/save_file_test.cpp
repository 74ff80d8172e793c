// Damaged copies of a saved puzzle, as the game writes it, through the real
// reader the saves tab and the board share: nothing crashes or hangs, and a
// file is either refused with a reason the player can read or holds nothing a
// board could not rebuild.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/KEEPING/PICTURE_NAME.h"
#include "GAME/KEEPING/PUZZLEOPT.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "ST/platform/PlatformHeadless.h"
#include "tests/gamedata/GameFolder.h"
#include "tests/support/Malformed.h"

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// Every test works on one save file in a test game folder, reading it with the game's own config
// loaded.
class SaveFileRobust : public ::testing::Test {
protected:
    void SetUp() override {
        // The headless platform and config are set up before each test, ahead of any read or
        // write.
        ZOT::platform::UseHeadless();
        LoadConfig();
    }

    // A puzzle of the game's data as a board saves it: 6 x 8 pieces, half of
    // them joined in pairs, one in the pocket, some turned. Its picture is the
    // smallest of the image packs, a thumbnail: the reader looks up the
    // picture of every file it takes.
    static GAME::SAVE_FILE Played() {
        GAME::SAVE_FILE s;
        s.imgAdr = "landscape_canyon_pre.png";
        s.imgSmAdr = "landscape_canyon_pre.png";
        s.packAdr = C_NAME_PACK_IMAGE_PREV;
        s.minCount = 6;
        s.distort = 35;
        s.rotata = true;
        s.regT = 1.5;
        s.regTa = 1234.57;
        s.regH = 2;
        s.regCg = 12;
        s.regScore = 480;
        s.regPafos = 9;
        s.regBr = 14;
        // The last test expects 36, 12 and 12 back after writing regF, regCg and cstr wrongly, so
        // these are the values the pieces give.
        s.regF = 36;
        s.regFastGlue = 3;
        s.res = 1024 * 768;
        s.cstr = 12;
        // Pieces 0 to 23 form pairs in groups 1 to 12, matching cstr and regCg of 12; piece 40
        // alone gets the last flag. For k = 5: x = 185.5, y = 205.25, turn 1, group 3.
        for (int k = 0; k < 48; ++k)
            s.pieces.push_back({100.5f + static_cast<float>(k * 17 % 800), 60.25f + static_cast<float>(k * 29 % 600),
                                k % 4, k < 24 ? k / 2 + 1 : 0, k == 40 ? 1 : 0});
        return s;
    }

    // Everything an accepted file may hold.
    static void ExpectRebuildable(const GAME::SAVE_FILE& s) {
        // Both picture names must pass the game's picture-name check before a board is built from
        // them.
        EXPECT_TRUE(GAME::IsPictureName(s.imgAdr) && GAME::IsPictureName(s.imgSmAdr)) << s.imgAdr;
        EXPECT_TRUE(s.minCount >= 1 && s.minCount <= GAME::kMaxMinCount) << s.minCount;
        EXPECT_TRUE(s.distort >= 0 && s.distort <= 100) << s.distort;
        for (const int count : {s.regH, s.regCg, s.regScore, s.regPafos, s.regBr, s.regF, s.regFastGlue,
                                s.regFinishP, s.cstr})
            EXPECT_TRUE(count >= 0 && count <= 1000000000) << count;
        // NaN times fail these comparisons, so they cannot pass.
        EXPECT_TRUE(s.regT >= 0 && s.regT <= 1e9 && s.regTa >= 0 && s.regTa <= 1e9) << s.regT << " " << s.regTa;
        for (const GAME::SAVED_PIECE& p : s.pieces) {
            EXPECT_TRUE(std::fabs(p.x) <= 1e6f && std::fabs(p.y) <= 1e6f) << p.x << " " << p.y;
            EXPECT_TRUE(p.turn >= 0 && p.turn <= 3) << p.turn;
            // A group can be 0 or any number up to the last one, cstr.
            EXPECT_TRUE(p.group >= 0 && p.group <= s.cstr) << p.group;
        }
    }

    testsupport::GameFolder folder{false};
    // Members are set in declaration order, so folder exists before path uses it.
    std::string path = (folder.Game() / "1.pzl").string();
};

}  // namespace

TEST_F(SaveFileRobust, EveryDamagedSaveIsRefusedWithAReasonOrHoldsAPuzzleABoardCanRebuild) {
    ASSERT_TRUE(GAME::WriteSaveFile(path, Played()));
    const std::string original = ReadBytes(path);
    GAME::SAVE_FILE intact;
    // A null reason pointer is allowed when the caller does not want the text.
    ASSERT_TRUE(GAME::ReadSaveFile(path, intact, nullptr));
    int refused = 0;
    for (const testsupport::Variant& v : testsupport::TextVariants(original, 24, {16, 40, 8, 4, 2000})) {
        SCOPED_TRACE(v.name);
        testsupport::HangGuard guard(v);
        testsupport::WriteVariant(path, v.bytes);
        GAME::SAVE_FILE s;
        std::string reason;
        // An accepted file must hold only rebuildable values; a refused one must give a reason.
        if (GAME::ReadSaveFile(path, s, &reason)) {
            ExpectRebuildable(s);
        } else {
            EXPECT_FALSE(reason.empty());
            ++refused;
        }
    }
    // At least one damaged copy has to be refused.
    EXPECT_GT(refused, 0);
}

TEST_F(SaveFileRobust, NumbersNoGameReachesAreRefused) {
    ASSERT_TRUE(GAME::WriteSaveFile(path, Played()));
    const std::string original = ReadBytes(path);
    const auto with = [&](const std::string& attribute, const std::string& value) {
        std::string text = original;
        // The value starts after the space, name, '=' and quote, hence the + 3; only the first
        // occurrence is changed, so for posx only the first piece moves.
        const std::size_t at = text.find(" " + attribute + "=\"") + attribute.size() + 3;
        return text.replace(at, text.find('"', at) - at, value);
    };
    const struct {
        const char* what;
        std::string file;
        const char* reason;
    } cases[] = {
        {"a piece count the board does not cut", with("Min", "100"), "Неверные\nнастройки"},
        {"a piece count beyond int", with("Min", "2147483647"), "Неверные\nнастройки"},
        {"a negative play time", with("regTa", "-1"), "Неверное\nвремя"},
        {"a play time that is no number", with("regTa", "nan"), "Неверное\nвремя"},
        {"a time since the last join beyond any game", with("regT", "1e300"), "Неверное\nвремя"},
        {"hints at the top of int", with("regH", "2147483647"), "Неверный\nсчёт сборки"},
        {"framed pieces at the bottom of int", with("regFinishP", "-2147483648"), "Неверный\nсчёт сборки"},
        {"a negative score", with("regSc", "-5"), "Неверный\nсчёт сборки"},
        {"a last group at the top of int", with("cstr", "2147483647"), "Неверный\nсчёт сборки"},
        {"a piece far off any table", with("posx", "1e30"), "Кусочек\nвне стола"},
        {"a picture name longer than a file name", with("ImgAdr", std::string(1200, 'a')), "Неверная\nкартинка"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, c.file);
        GAME::SAVE_FILE s;
        std::string reason;
        EXPECT_FALSE(GAME::ReadSaveFile(path, s, &reason));
        // The reason is the exact two-line text the player sees.
        EXPECT_EQ(reason, c.reason);
    }
}

TEST_F(SaveFileRobust, ASaveThatIsNoFileIsRefusedAtOnce) {
    for (const testsupport::NoFile& n : testsupport::NoFiles()) {
        SCOPED_TRACE(n.name);
        testsupport::HangGuard guard({n.name, ""});
        fs::remove_all(path);
        ASSERT_TRUE(n.make(path));
        GAME::SAVE_FILE s;
        std::string reason;
        EXPECT_FALSE(GAME::ReadSaveFile(path, s, &reason));
        // Every kind of non-file gets the same reason.
        EXPECT_EQ(reason, "Файл\nповреждён");
    }
}

// A save the reader would refuse must not be written, and the good file already at the path must
// stay byte for byte.
TEST_F(SaveFileRobust, APuzzleTheReaderWouldRefuseIsNeverWrittenOverAGoodOne) {
    ASSERT_TRUE(GAME::WriteSaveFile(path, Played()));
    const std::string good = ReadBytes(path);
    const auto with = [](auto change) {
        GAME::SAVE_FILE s = Played();
        change(s);
        return s;
    };
    const struct {
        const char* what;
        GAME::SAVE_FILE save;
    } cases[] = {
        {"the picture whole", with([](GAME::SAVE_FILE& s) {
             // Every piece in one group means the picture is whole, and such a puzzle is not
             // written as a save.
             for (GAME::SAVED_PIECE& p : s.pieces) p.group = 1;
         })},
        {"a negative score", with([](GAME::SAVE_FILE& s) { s.regScore = -1; })},
        {"a score beyond any game", with([](GAME::SAVE_FILE& s) { s.regScore = GAME::kMaxSaveCount + 1; })},
        {"a place that is no number", with([](GAME::SAVE_FILE& s) { s.pieces[3].x = std::nanf(""); })},
        {"a turn of five quarters", with([](GAME::SAVE_FILE& s) { s.pieces[3].turn = 5; })},
        {"a negative group", with([](GAME::SAVE_FILE& s) { s.pieces[0].group = s.pieces[1].group = -3; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(GAME::WriteSaveFile(path, c.save));
        EXPECT_EQ(ReadBytes(path), good);
    }
    // Counts the pieces contradict are written as the pieces tell them.
    GAME::SAVE_FILE lying = Played();
    lying.regF = 2;
    lying.regCg = 0;
    lying.cstr = 0;
    // Counts that contradict the pieces do not block the write; the reader then gets the counts
    // the pieces give.
    ASSERT_TRUE(GAME::WriteSaveFile(path, lying));
    GAME::SAVE_FILE read;
    ASSERT_TRUE(GAME::ReadSaveFile(path, read, nullptr));
    EXPECT_EQ(read.regF, 36);
    EXPECT_EQ(read.regCg, 12);
    EXPECT_EQ(read.cstr, 12);
}
