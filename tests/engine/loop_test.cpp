// The real engine loop, stepped on the headless backend with a virtual clock.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "ST/ST_GAME.h"
#include "ST/platform/PlatformHeadless.h"

using namespace ZOT;
namespace fs = std::filesystem;

namespace {

// The callbacks are plain functions, so their counts live in this one global, which SetUp resets
// for every test.
struct Calls {
    int upd = 0, rnd = 0, post = 0, kill = 0, set = 0;
    float lastDt = 0;
};
Calls calls;

int Upd() {
    ++calls.upd;
    // Keeps the step the engine handed this update, read by the focus test.
    calls.lastDt = GetGame()->GetDt();
    return 0;
}
void Rnd() { ++calls.rnd; }
void PostRnd() { ++calls.post; }
void Kill() { ++calls.kill; }
void Set() { ++calls.set; }

std::atomic<bool> releaseLoader{false};
// Used as the game's init: spins until the test releases it, then clears Inloading while holding
// cs.
void SlowLoader() {
    while (!releaseLoader) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::lock_guard<std::recursive_mutex> lock(cs);
    GetGame()->Inloading = 0;
}

class LoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls = {};
        // One folder per process and test name, so runs and tests never share a config;
        // XDG_DATA_HOME points the engine's documents folder there.
        home = fs::temp_directory_path() / ("zot-loop-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home);
        fs::create_directories(home);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        hp = &platform::UseHeadless();
        hp->SetDesktop(1920, 1080);
    }

    void TearDown() override {
        // Cleared before the game is destroyed, so the global never points at a destroyed game.
        ZGAMENAME = nullptr;
        game.reset();
        fs::remove_all(home);
    }

    // Builds the engine object the way the program entry does.
    void Start(ST_GAME::IniFunc ini = nullptr) {
        game = std::make_unique<ST_GAME>();
        ZGAMENAME = game.get();
        game->SetGameName("Тест");
        game->SetUpd(Upd);
        game->SetRnd(Rnd);
        game->SetPostRnd(PostRnd);
        game->SetKillFocusFunc(Kill);
        game->SetSetFocusFunc(Set);
        // All callbacks and the init function go in before Init runs.
        game->SetIni(ini);
        game->Init("Компания", "Игра");
        game->iRun = 1;
    }

    fs::path ConfigPath() const { return home / "Компания" / "Игра" / "game.xml"; }

    // One loop iteration after moving the virtual clock by ms, so timing is exact and repeatable.
    void Step(std::uint32_t ms) {
        hp->AdvanceClock(ms);
        game->Iterate();
    }

    fs::path home;
    platform::HeadlessPlatform* hp = nullptr;
    std::unique_ptr<ST_GAME> game;
};

}  // namespace

TEST_F(LoopTest, FirstStartWritesDefaultConfig) {
    struct Case {
        std::vector<platform::DisplayMode> modes;
        const char* res;
        const char* support;
        bool playerFolder;  // the game's folder is there, game.xml is not
    };
    // The default is 1024 x 768 only when that size is offered at 60 Hz; in the second case the 75
    // Hz mode does not count, so 1920 x 1080 is chosen and support1024 is false.
    const Case cases[] = {
        {{{800, 600, 60}, {1024, 768, 60}}, "resX=\"1024\" resY=\"768\"", "support1024=\"true\"", false},
        {{{1024, 768, 75}, {1920, 1080, 60}}, "resX=\"1920\" resY=\"1080\"", "support1024=\"false\"", false},
        {{{800, 600, 60}, {1024, 768, 60}}, "resX=\"1024\" resY=\"768\"", "support1024=\"true\"", true},
    };
    for (const Case& c : cases) {
        fs::remove_all(home);
        // A game folder with a player subfolder but no game.xml must still get a default config.
        if (c.playerFolder) fs::create_directories(ConfigPath().parent_path() / "Игрок");
        hp->SetDisplayModes(c.modes);
        Start();
        std::ifstream in(ConfigPath(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        // The file starts with a UTF-8 byte order mark and an XML declaration and is written on
        // one line.
        EXPECT_EQ(text.rfind("\xEF\xBB\xBF<?xml", 0), 0u) << text;
        EXPECT_NE(text.find(c.res), std::string::npos) << text;
        EXPECT_NE(text.find(c.support), std::string::npos) << text;
        EXPECT_NE(text.find("FullScreen=\"true\""), std::string::npos);
        EXPECT_NE(text.find("Log=\"false\""), std::string::npos);
        EXPECT_EQ(text.find('\n'), std::string::npos) << "no indentation";
        EXPECT_TRUE(hp->IsFullScreen());
        EXPECT_EQ(game->GetScreenWidth(), 1920);
    }
}

TEST_F(LoopTest, OversizedRequestIsClampedToTheDesktop) {
    fs::create_directories(ConfigPath().parent_path());
    std::ofstream(ConfigPath())
        << "<Config><Main resX=\"4000\" resY=\"3000\" support1024=\"true\" FullScreen=\"false\"/></Config>";
    Start();
    // The 4000 x 3000 request is cut to the 1920 x 1080 desktop; windowed, the client area takes
    // that size, with its middle at 960, 540.
    EXPECT_EQ(game->widthConf, 1920);
    EXPECT_EQ(game->heightConf, 1080);
    EXPECT_FALSE(hp->IsFullScreen());
    EXPECT_EQ(hp->GetClientSize(), ZST::iPOINT(1920, 1080));
    EXPECT_EQ(game->MiddleScreen, ZST::iPOINT(960, 540));
}

TEST_F(LoopTest, RendererFailureIsReportedAndExitsWithFailure) {
    hp->RefuseWindows();
    // With windows refused, Start ends the process with code 1 and writes this message to stderr,
    // which EXPECT_EXIT checks in a child process.
    EXPECT_EXIT(Start(), ::testing::ExitedWithCode(1), "Error Init Render");
}

TEST_F(LoopTest, LimiterDrawsAboutNinetyFramesPerSecond) {
    Start();
    // The first step is left out of the frame count.
    Step(5);
    const int before = calls.rnd;
    for (int i = 0; i < 200; ++i) Step(5);
    // 200 steps of 5 ms make one second: update runs every step, 201 in all, while only about 90
    // frames are drawn, each followed by one post-render call.
    EXPECT_EQ(calls.upd, 201);
    EXPECT_NEAR(calls.rnd - before, 90, 1);
    EXPECT_EQ(calls.post, calls.rnd);
}

TEST_F(LoopTest, BetweenFramesTheLoopSleepsUntilTheNextIsDue) {
    Start();
    // Steps 1 ms at a time until a frame is drawn, so the next step starts just after one.
    for (int i = 0; i < 50 && !game->FrameDrawn(); ++i) Step(1);
    ASSERT_TRUE(game->FrameDrawn());
    const std::uint32_t slept = hp->SleptMs();
    Step(1);
    ASSERT_FALSE(game->FrameDrawn());
    // A frame lasts 11.1 ms at 90 frames a second; one of them has passed, and
    // the last frame may have been drawn a little late.
    EXPECT_GE(hp->SleptMs() - slept, 9u);
    EXPECT_LE(hp->SleptMs() - slept, 11u);
}

TEST_F(LoopTest, AHiddenWindowKeepsItsLogicButDrawsNothingUntilShown) {
    Start();
    Step(20);
    hp->Push(platform::MsgType::Hidden);
    Step(20);
    const int drawn = calls.rnd, updates = calls.upd;
    const std::uint32_t slept = hp->SleptMs();
    for (int i = 0; i < 10; ++i) Step(100);
    EXPECT_EQ(calls.rnd, drawn);
    // Updates go on, one per step, and the virtual clock shows no sleep at all.
    EXPECT_EQ(calls.upd, updates + 10);
    EXPECT_EQ(hp->SleptMs(), slept) << "it waits for messages instead of napping between frames";
    hp->Push(platform::MsgType::Shown);
    Step(20);
    EXPECT_EQ(calls.rnd, drawn + 1) << "messages come first: the step that shows the window draws";
}

TEST_F(LoopTest, RenderCallbacksSeeTheTimeSinceThePreviousFrame) {
    Start();
    // The render lambda cannot capture, so it writes through a static pointer.
    float dtInRender = 0;
    static float* sink = nullptr;
    sink = &dtInRender;
    game->SetRnd([] { *sink = GetGame()->GetDt(); });
    for (int i = 0; i < 10; ++i) Step(4);  // 4 ms steps: a frame every third step
    // The last render must see about 12 ms since the previous frame, not the 4 ms of its own step.
    EXPECT_NEAR(dtInRender, 0.012f, 0.0045f);
}

TEST_F(LoopTest, FocusLossPausesAndResumesWithClampedStep) {
    Start();
    Step(10);
    hp->Push(platform::MsgType::KillFocus);
    Step(10);
    EXPECT_EQ(calls.kill, 1);
    // Losing focus calls the kill-focus callback once and pauses, so five seconds pass with no
    // update.
    EXPECT_EQ(game->state, ZENUM::PAUSE);
    const int updates = calls.upd;
    for (int i = 0; i < 5; ++i) Step(1000);
    EXPECT_EQ(calls.upd, updates);
    hp->Push(platform::MsgType::SetFocus);
    // Regaining focus gives one update whose step is clamped to 0.18 s although a whole second
    // went by.
    Step(1000);
    EXPECT_EQ(calls.set, 1);
    EXPECT_EQ(calls.upd, updates + 1);
    EXPECT_FLOAT_EQ(calls.lastDt, 0.18f);
}

TEST_F(LoopTest, DeactivationPausesAndMinimises) {
    Start();
    platform::Message m;
    m.type = platform::MsgType::Activate;
    // active 0 pauses and minimises the window once; a non-zero value, here 2, resumes play.
    m.active = 0;
    hp->Push(m);
    Step(5);
    EXPECT_EQ(game->state, ZENUM::PAUSE);
    EXPECT_EQ(hp->MinimizeCount(), 1);
    m.active = 2;
    hp->Push(m);
    Step(5);
    EXPECT_EQ(game->state, ZENUM::PLAYING);
}

TEST_F(LoopTest, CloseEndsRunWithCool) {
    Start();
    hp->Push(platform::MsgType::Close);
    // With no close function set, a close message ends Run with COOL.
    EXPECT_EQ(game->Run(), ZENUM::COOL);
}

// The window's close button and the system's end signals go to the game, which
// leaves its own way (here: counting, then ending the loop).
TEST_F(LoopTest, CloseAndEndSignalsAskTheGame) {
    static int asked = 0;
    Start();
    game->SetCloseFunc([] {
        ++asked;
        GetGame()->Off();
    });
    for (const int sig : {0, SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        asked = 0;
        if (sig == 0)
            hp->Push(platform::MsgType::Close);
        else
            hp->Push(platform::MsgType::MouseMove);  // the signal arrives while the loop runs
        if (sig != 0) std::raise(sig);
        // Each way of asking calls the close function exactly once, and its Off ends Run with
        // COOL.
        EXPECT_EQ(game->Run(), ZENUM::COOL);
        EXPECT_EQ(asked, 1);
    }
}

TEST_F(LoopTest, NoGameCallbacksWhileLoading) {
    releaseLoader = false;
    Start(SlowLoader);
    // With an init function the game stays loading, Inloading 2, until SlowLoader clears it.
    EXPECT_EQ(game->Inloading, 2);
    for (int i = 0; i < 50; ++i) Step(5);
    // Fifty steps while loading call neither update nor render.
    EXPECT_EQ(calls.upd, 0);
    EXPECT_EQ(calls.rnd, 0);
    releaseLoader = true;
    while (game->Inloading > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Step(20);
    // Once loading ends, the next step runs the game's update.
    EXPECT_EQ(calls.upd, 1);
}

TEST_F(LoopTest, MouseIsMappedFromBackBufferToLogicalPixels) {
    Start();  // full screen 1920 x 1080 desktop, 1024 x 768 logical (scale 1.40625, 240 px bars)
    ASSERT_TRUE(hp->IsFullScreen());
    game->ChangeResolution(1024, 768, true);
    // 768 * 1.40625 = 1080 and 1024 * 1.40625 = 1440, leaving (1920 - 1440) / 2 = 240 px on each
    // side.
    EXPECT_EQ(game->zot.shiftWidth, 240);
    EXPECT_EQ(game->zot.widthNew, 1440);
    // Back-buffer 960, 540 maps to (960 - 240) / 1.40625 = 512 and 540 / 1.40625 = 384, where the
    // press lands.
    hp->PushMouseMove(240 + 720, 540);
    hp->Push(platform::MsgType::LButtonDown);
    // The cursor goes on to (600 - 240) / 1.40625 = 256 and 270 / 1.40625 = 192.
    hp->PushMouseMove(240 + 360, 270);  // on before the game looks
    hp->PushKeyDown(0x41, u"ф");
    platform::Message commit;  // an input method's text, without a key press of its own
    commit.type = platform::MsgType::TextInput;
    commit.text = u"ёж";
    hp->Push(commit);
    // What the game's update sees: the messages of this step, read before it.
    struct Seen {
        int x = 0, y = 0, lkm = 0, key = 0;
        ZST::iPOINT action{0, 0};
        bool event = false;
        std::u16string typed;
    };
    // Static so the captureless update lambda can fill it.
    static Seen seen;
    game->SetUpd([] {
        ST_INPUT& in = GetGame()->INPUTNAME;
        seen = {in.GetMouseX(), in.GetMouseY(), in.Lkm(), in.Key(0x41), in.ActionPos(), in.Event(), in.Typed()};
        return 0;
    });
    Step(5);
    EXPECT_EQ(seen.x, 256);
    EXPECT_EQ(seen.y, 192);
    EXPECT_EQ(seen.lkm, 1);
    // The press keeps where it happened, mapped the same way.
    EXPECT_EQ(seen.action, ZST::iPOINT(512, 384));
    EXPECT_EQ(seen.key, 1);
    EXPECT_TRUE(seen.event);
    // The key's own text comes first, then the input method's commit, in arrival order.
    EXPECT_EQ(seen.typed, u"фёж");
}
