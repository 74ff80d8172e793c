// The real start-up on the headless platform with the generated data: the loading
// thread fills the game's objects while the main loop shows the loading screen,
// then the menu comes up.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "GAME/GameGlobals.h"
#include "GAME/GameMain.h"
#include "GAME/MENU/PUZZLE.h"
#include "GAME/MENU/PUZZLE_LOADING.h"
#include "ST/platform/PlatformHeadless.h"
#include "gfx/HELPERS/ZMOUSEBASE.h"
#include "gfx/ZOTGL/RecordingDevice.h"
#include "tests/gamedata/GameFolder.h"

using namespace ZOT;

TEST(Startup, LoadsEverythingShowsProgressAndReachesTheMenu) {
    testsupport::GameFolder folder(false);
    // One sound the pack does not hold: it is logged and skipped.
    const std::string table = testsupport::ReadBytes("resource.xml");
    testsupport::WriteBytes("resource.xml",
                            std::regex_replace(table, std::regex("\"tools_off.ogg\""), "\"missing.ogg\""));
    platform::HeadlessPlatform& hp = platform::UseHeadless();
    hp.SetDesktop(1280, 1024);
    hp.SetDisplayModes({{1024, 768, 60}, {1280, 1024, 60}});

    testing::internal::CaptureStdout();
    GameSetUp();
    ASSERT_GT(Game->Inloading, 0);
    std::vector<int> seen;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (int step = 0; Game->Inloading > 0 && std::chrono::steady_clock::now() < deadline; ++step) {
        // The player switches windows while the game loads.
        if (step == 3) hp.Push(platform::MsgType::KillFocus);
        if (step == 6) hp.Push(platform::MsgType::SetFocus);
        hp.AdvanceClock(20);
        Game->Iterate();
        {
            std::lock_guard<std::recursive_mutex> lock(cs);
            if (loading && (seen.empty() || seen.back() != loading->_percent)) seen.push_back(loading->_percent);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(Game->Inloading, 0) << "loading did not finish";
    for (int i = 0; i < 5; ++i) {
        hp.AdvanceClock(20);
        Game->Iterate();
    }
    const std::string log = testing::internal::GetCapturedStdout();

    // Progress only moves forward through the values start-up sets.
    const std::set<int> allowed = {0, 5, 12, 38, 42, 54, 66, 79, 93, 99, 100};
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    for (int p : seen) EXPECT_TRUE(allowed.count(p)) << p;
    EXPECT_FALSE(seen.empty());

    EXPECT_NE(log.find("DATA/music/tools_off.ogg not load"), std::string::npos);
    // The default level keeps the start quiet: warnings only, no trace.
    EXPECT_EQ(log.find("Init Complete"), std::string::npos) << log;
    EXPECT_LE(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_EQ(eToolOff, nullptr);
    for (ST_A** sound : kEffectSounds) {
        if (sound != &eToolOff) {
            EXPECT_NE(*sound, nullptr);
        }
    }
    EXPECT_NE(eBack1, nullptr);
    EXPECT_NE(eBack2, nullptr);
    EXPECT_TRUE(ePuzzleSelection->multistriam);
    for (ZFONT* font : {comix, big, loadingFont, expenseFont}) ASSERT_NE(font, nullptr);
    EXPECT_EQ(loading, nullptr);
    EXPECT_EQ(Game->LoadingScreen, nullptr);

    // The first frame applied the preferences and laid the menu out for the
    // configured screen: 1024 x 768 in full screen on this 1280 x 1024 desktop,
    // scaled by 1.25 with bars of 32 pixels above and below.
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->Settings, nullptr);
    EXPECT_EQ(puzzle->ScrW, 1024);
    EXPECT_EQ(puzzle->ScrH, 768);
    EXPECT_EQ(Game->zot.shiftHeight, 32);
    EXPECT_EQ(Game->zot.shiftWidth, 0);
    EXPECT_EQ(Mouse->HotSpot, ZST::iPOINT(0, 0));

    // A drawn menu frame: the table, decorations and cursor reach the renderer.
    auto& recorder = static_cast<RecordingDevice&>(*Game->zot.Device());
    recorder.Clear();
    for (int i = 0; i < 3; ++i) {
        hp.AdvanceClock(20);
        Game->Iterate();
    }
    EXPECT_GT(recorder.Primitives().size(), 8u);

    // Closing the window ends the loop normally.
    hp.Push(platform::MsgType::Close);
    EXPECT_EQ(Game->Run(), ZENUM::COOL);
}

TEST(Startup, ClosingDuringTheLogoEndsTheProgram) {
    testsupport::GameFolder folder(true);
    platform::HeadlessPlatform& hp = platform::UseHeadless();
    GameSetUp();
    // The logo is up; the virtual clock stands still, so it would never end by
    // itself.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        {
            std::lock_guard<std::recursive_mutex> lock(cs);
            if (loading && loading->splashtime > 0) break;
        }
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the logo never came up";
        Game->Iterate();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    hp.Push(platform::MsgType::Close);
    // A hang shows as a failure here rather than as a stuck test run.
    auto run = std::async(std::launch::async, [] { return Game->Run(); });
    ASSERT_EQ(run.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "Run did not end";
    EXPECT_EQ(run.get(), ZENUM::COOL);
    EXPECT_EQ(puzzle, nullptr);  // start-up stopped instead of building the menu
}
