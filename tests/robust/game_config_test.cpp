// Damaged copies of game.xml, as the engine writes it, through its real reader:
// the window the engine keeps is always one it can make, never 0 x 0, never
// larger than the desktop, and its area never overflows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ST/ST_GAME.h"
#include "ST/platform/PlatformHeadless.h"
#include "tests/support/Malformed.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// Fake desktop size for these tests. The headless platform offers only one display mode, 1024 x
// 768, which is also the default window.
constexpr int kDesktopW = 1920, kDesktopH = 1080;

// Fixture setup: XDG_DATA_HOME is pointed at a temporary folder, so game.xml lands under it at the
// path Config() gives. The headless platform is used with a 1920 x 1080 desktop.
class GameConfigRobust : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        platform = &ZOT::platform::UseHeadless();
        platform->SetDesktop(kDesktopW, kDesktopH);
        platform->SetDisplayModes({{1024, 768, 60}});
    }
    void TearDown() override {
        // ZGAMENAME is cleared before the engine it names is destroyed, so it never points at a
        // freed engine.
        ZOT::ZGAMENAME = nullptr;
        game.reset();
    }

    // The engine started the way the program starts it, on whatever game.xml is there.
    void Start() {
        ZOT::ZGAMENAME = nullptr;
        game.reset();
        game = std::make_unique<ZOT::ST_GAME>();
        // The shared pointer is set before Init runs, in the order the program follows.
        ZOT::ZGAMENAME = game.get();
        game->Init("Студия", "Пазлы");
    }
    fs::path Config() const { return home.path() / "Студия" / "Пазлы" / "game.xml"; }

    // A usable window has both sides above 0 and within the desktop, and multyWidthHeight equals
    // their product. For example, 1024 x 768 must give 786432.
    void ExpectUsableWindow() const {
        EXPECT_GT(game->widthConf, 0);
        EXPECT_GT(game->heightConf, 0);
        EXPECT_LE(game->widthConf, kDesktopW);
        EXPECT_LE(game->heightConf, kDesktopH);
        EXPECT_EQ(game->multyWidthHeight, game->widthConf * game->heightConf);
    }

    testsupport::TempDir home;
    ZOT::platform::HeadlessPlatform* platform = nullptr;
    std::unique_ptr<ZOT::ST_GAME> game;
};

}  // namespace

TEST_F(GameConfigRobust, EveryDamagedConfigurationGivesAWindowTheEngineCanMake) {
    Start();
    // This writes a valid windowed 1280 x 720 game.xml that serves as the base for every damaged
    // copy.
    game->CreateConfig(1280, 720, false, false);
    const std::string original = ReadBytes(Config());
    for (const testsupport::Variant& v : testsupport::TextVariants(original, 13, {16, 48, 8, 8, 5000})) {
        SCOPED_TRACE(v.name);
        testsupport::HangGuard guard(v);
        testsupport::WriteVariant(Config(), v.bytes);
        // Each copy is reread by the same running engine, with no restart between copies.
        game->ReadGameConfig();
        ExpectUsableWindow();
    }
}

TEST_F(GameConfigRobust, AnUnusableSizeGivesTheDefaultWindowAndAHugeOneTheDesktop) {
    const struct {
        const char* what;
        const char* resX;
        const char* resY;
        ZST::iPOINT window;
    } cases[] = {
        {"no size at all", "0", "0", {1024, 768}},
        {"larger than the desktop", "4000", "3000", {kDesktopW, kDesktopH}},
        {"a negative side", "-1", "600", {1024, 768}},
        {"an area beyond int", "-2147483648", "-1", {1024, 768}},
        {"not a number", "abc", "768", {1024, 768}},
        {"a fraction", "800.5", "600", {1024, 768}},
        {"beyond double", "1e309", "600", {1024, 768}},
        {"beyond int", "99999999999999999999", "600", {1024, 768}},
        {"a usable size", "800", "600", {800, 600}},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Config(), std::string("<Config><Main resX=\"") + c.resX + "\" resY=\"" + c.resY +
                                 "\" support1024=\"true\" FullScreen=\"false\"/></Config>");
        testing::internal::CaptureStdout();
        game->ReadGameConfig();
        const std::string said = testing::internal::GetCapturedStdout();
        // 4000 x 3000 is clamped to the desktop's 1920 x 1080. Any value that is not a positive
        // whole int falls back to 1024 x 768.
        EXPECT_EQ(ZST::iPOINT(game->widthConf, game->heightConf), c.window);
        ExpectUsableWindow();
        const bool defaulted = c.window == ZST::iPOINT(1024, 768);
        // The log line appears exactly when the default was used. Clamping a huge size to the
        // desktop prints nothing.
        EXPECT_EQ(said.find("game.xml: no usable window size, 1024 x 768 used") != std::string::npos, defaulted)
            << said;
    }
    // The window the engine opens on the first two (each start costs the
    // sound device's shut-down).
    for (const auto& c : {cases[0], cases[1]}) {
        SCOPED_TRACE(c.what);
        WriteBytes(Config(), std::string("<Config><Main resX=\"") + c.resX + "\" resY=\"" + c.resY +
                                 "\" support1024=\"true\" FullScreen=\"false\"/></Config>");
        // A full start on the written file must open the window at the size the reader chose.
        Start();
        EXPECT_EQ(platform->GetClientSize(), c.window);
        EXPECT_EQ(game->GetScreenWidth(), c.window.x);
    }
}

TEST_F(GameConfigRobust, AConfigurationThatIsNoFileIsNeverReadAndTheWindowOpens) {
    Start();
    for (const testsupport::NoFile& n : testsupport::NoFiles()) {
        SCOPED_TRACE(n.name);
        testsupport::HangGuard guard({n.name, ""});
        // Each pass clears what the last one made, which may be a folder rather than a file.
        fs::remove_all(Config());
        ASSERT_TRUE(n.make(Config()));
        game->ReadGameConfig();
        // Reading something that is not a file leaves the engine's default 1024 x 768.
        EXPECT_EQ(game->widthConf, 1024);
        EXPECT_EQ(game->heightConf, 768);
    }
    // A folder stays in the way of the configuration the start writes.
    fs::remove_all(Config());
    // With a folder at its path, the start cannot write game.xml. It must still open the default
    // window.
    fs::create_directories(Config());
    Start();
    ExpectUsableWindow();
    EXPECT_EQ(platform->GetClientSize(), ZST::iPOINT(1024, 768));
}
