// Writes that fail part-way, as on a full disk, and a save cut off by killing
// the game: the file on disk is always a whole one, the previous or the new,
// and it loads. (A save that meets a full disk is played through the menu in
// tests/menu/save_failure_test.cpp.)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE_FILE.h"
#include "GAME/KEEPING/PUZZLE_PROGRESS.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "tests/gamedata/GameFolder.h"
#include "tests/profile/ProfileTest.h"
#include "tests/support/FileSizeLimit.h"

namespace fs = std::filesystem;
using testsupport::ReadBytes;

TEST_F(ProfileTest, AWriteThatFailsPartWayLeavesThePreviousFileWholeAndLoadable) {
    const std::string progress = (PlayerDir("Маша") / "Progress.xml").string();
    const GAME::PROGRESS_ITEM lake{"landscape_lake_pre.png", 1250, 48, false, 3725.5f};
    struct Case {
        const char* what;
        std::string path;
        std::function<void(GAME::PROFILE&)> write;
        std::function<void(GAME::PROFILE&)> expectPrevious;  // read back through the game's reader
    };
    const Case cases[] = {
        {"set.bin", SetBin("Маша"),
         [](GAME::PROFILE& p) {
             p.GetSettings()->score = 100;
             p.SaveSettings();
         },
         [&](GAME::PROFILE&) {
             GAME::PUZZLE_PLAYER_PROFILE r;
             GAME::ClearRecord(r);
             ASSERT_TRUE(GAME::LoadPlayerRecord(SetBin("Маша"), r));
             EXPECT_EQ(r.score, 99u);
         }},
        {"LC.pzl", (GameDir() / "LC.pzl").string(),
         [](GAME::PROFILE& p) {
             p.name = "Борис";
             p.SetLastCharacter();
         },
         [&](GAME::PROFILE&) { EXPECT_EQ(Start().name, "Маша"); }},
        {"game.xml", (GameDir() / "game.xml").string(),
         [&](GAME::PROFILE&) { game.game->CreateConfig(800, 600, true, false); },
         [&](GAME::PROFILE&) {
             game.game->ReadGameConfig();
             EXPECT_EQ(game.game->widthConf, 1024);
             EXPECT_EQ(game.game->heightConf, 768);
             EXPECT_FALSE(game.game->fsConf);
         }},
        {"the progress file", progress,
         [&](GAME::PROFILE&) { EXPECT_FALSE(GAME::AppendProgress(progress, {"space_earth_pre.png", 3, 35, true, 1})); },
         [&](GAME::PROFILE&) {
             const std::vector<GAME::PROGRESS_ITEM> results = GAME::ReadProgress(progress);
             ASSERT_EQ(results.size(), 1u);
             EXPECT_EQ(results[0].face, lake.face);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakePlayer("Маша", NewPlayerImage().Put<std::uint32_t>(60, 99).bytes);
        ASSERT_TRUE(GAME::AppendProgress(progress, lake));
        GAME::PROFILE& p = Start();
        const std::string before = ReadBytes(c.path);
        ASSERT_FALSE(before.empty());

        {
            // Half of what is there already: the new file stops part-way.
            const testsupport::FileSizeLimit limit(before.size() / 2);
            c.write(p);
        }

        EXPECT_EQ(ReadBytes(c.path), before);
        EXPECT_FALSE(fs::exists(c.path + ".tmp"));
        c.expectPrevious(p);
        fs::remove(progress);
    }
}

namespace {

// A player's saves in a private copy of the game's data.
class KilledSave : public ::testing::Test {
protected:
    void SetUp() override {
        ZOT::platform::UseHeadless();
        LoadConfig();
        fs::create_directories(dir);
    }

    // The same puzzle after `joins` more joins: every number and place moves.
    static GAME::SAVE_FILE Puzzle(int joins) {
        GAME::SAVE_FILE s;
        s.imgAdr = "landscape_lake.png";
        s.imgSmAdr = "landscape_lake_pre.png";
        s.packAdr = C_NAME_PACK_IMAGE_SMAL;
        s.minCount = 9;
        s.regT = 0.5 + joins;
        s.regTa = 100.25 + joins;
        s.regCg = s.cstr = 10 + joins;
        s.regScore = 120 * (joins + 1);
        s.regBr = 20;
        s.regF = 108 - s.regCg;
        for (int k = 0; k < 108; ++k)
            s.pieces.push_back({static_cast<float>(k * 7 + joins), static_cast<float>(k * 3 + 2 * joins), k % 4,
                                k < s.cstr ? k + 1 : 0, 0});
        return s;
    }

    testsupport::GameFolder folder{false};
    std::string dir = (folder.Home() / "Игрок").string() + "/";
    std::string path = dir + "1.pzl";
};

}  // namespace

TEST_F(KilledSave, TheSaveOnDiskIsTheOldOrTheNewOneNeverABrokenOne) {
    // What the writer puts on disk for each state, to know a file again.
    std::set<std::string> whole;
    for (int joins = 0; joins < 2; ++joins) {
        ASSERT_TRUE(GAME::WriteSaveFile(path, Puzzle(joins)));
        whole.insert(ReadBytes(path));
    }
    for (int moment = 0; moment < 12; ++moment) {
        SCOPED_TRACE(moment);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The game saving over and over through the real writer, until killed.
            for (int n = 0;; ++n) GAME::WriteSaveFile(path, Puzzle(n % 2));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(700 * moment));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        EXPECT_EQ(whole.count(ReadBytes(path)), 1u) << "a broken save";
        GAME::SAVE_FILE loaded;
        EXPECT_TRUE(GAME::ReadSaveFile(path, loaded, nullptr));
        // A temporary file left behind is no save and takes no save's number.
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(name == "1.pzl" || name == "1.pzl.tmp") << name;
        }
        EXPECT_EQ(GAME::FreeSavePath(dir), dir + "2.pzl");
    }
    // The next save by the game replaces a left temporary file and lands whole.
    ASSERT_TRUE(GAME::WriteSaveFile(path, Puzzle(0)));
    EXPECT_TRUE(whole.count(ReadBytes(path)));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}
