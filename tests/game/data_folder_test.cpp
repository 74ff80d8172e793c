// Where the game reads its data: a folder named for tests, the installed data
// beside the binary, or the current folder of a build.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "GAME/GameDataFolder.h"
#include "ST/platform/PlatformHeadless.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

// The named folder wins when non-empty; otherwise the relative path is taken from the binary's
// folder only if pzls.xml lies there; otherwise the result is empty. The installed case compares
// equal to prefix/share/jigsaw, so the ".." from bin is resolved away in the returned path.
TEST(GameDataFolder, NamedThenBesideTheBinaryThenTheCurrentFolder) {
    testsupport::TempDir dir;
    const fs::path prefix = dir.path() / "usr";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share/jigsaw");
    testsupport::WriteBytes(prefix / "share/jigsaw/pzls.xml", "<pzls/>");
    fs::create_directories(dir.path() / "build/GAME");
    // The folder exists, so the build case's empty result shows that pzls.xml, not the folder,
    // decides.
    fs::create_directories(dir.path() / "build/share/jigsaw");  // a folder, but no puzzle list in it

    struct Case {
        const char* what;
        const char* named;
        fs::path binary;
        fs::path data;
    } cases[] = {
        {"installed", nullptr, prefix / "bin/jigsaw", prefix / "share/jigsaw"},
        {"named wins", "/elsewhere", prefix / "bin/jigsaw", "/elsewhere"},
        {"named but empty", "", prefix / "bin/jigsaw", prefix / "share/jigsaw"},
        {"a build's binary", nullptr, dir.path() / "build/GAME/jigsaw", ""},
        {"binary unknown", nullptr, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindGameData(c.named, c.binary, "../share/jigsaw"), c.data) << c.what;
}

class EnterGameDataTest : public ::testing::Test {
protected:
    // EnterGameData changes the process's current folder and the tests set JIGSAW_DATA_DIR, so
    // both are saved here and restored in TearDown.
    void SetUp() override {
        platform = &ZOT::platform::UseHeadless();
        old = fs::current_path();
        if (const char* named = std::getenv("JIGSAW_DATA_DIR")) oldNamed = named;
    }
    void TearDown() override {
        fs::current_path(old);
        if (oldNamed)
            setenv("JIGSAW_DATA_DIR", oldNamed->c_str(), 1);
        else
            unsetenv("JIGSAW_DATA_DIR");
    }

    testsupport::TempDir dir;
    ZOT::platform::HeadlessPlatform* platform = nullptr;
    fs::path old;
    std::optional<std::string> oldNamed;
};

TEST_F(EnterGameDataTest, TheNamedFolderIsEntered) {
    setenv("JIGSAW_DATA_DIR", dir.path().c_str(), 1);
    // The named folder is entered with no check for pzls.xml.
    EXPECT_EQ(EnterGameData("../share/jigsaw"), GameData::Found);
    EXPECT_EQ(fs::current_path(), dir.path());
}

TEST_F(EnterGameDataTest, AFolderThatCannotBeEnteredIsToldAndTheCurrentFolderKept) {
    setenv("JIGSAW_DATA_DIR", (dir.path() / "missing").c_str(), 1);
    EXPECT_EQ(EnterGameData("../share/jigsaw"), GameData::Missing);
    EXPECT_EQ(fs::current_path(), old);
    // Exactly one message box, naming the folder that could not be entered.
    ASSERT_EQ(platform->MessageBoxes().size(), 1u);
    EXPECT_NE(platform->MessageBoxes()[0].find((dir.path() / "missing").string()), std::string::npos);
}

// This test's own binary lies in a build, with no installed data beside it.
TEST_F(EnterGameDataTest, WithoutDataBesideTheBinaryTheCurrentFolderIsTheData) {
    unsetenv("JIGSAW_DATA_DIR");
    EXPECT_EQ(EnterGameData("../share/jigsaw"), GameData::Current);
    EXPECT_EQ(fs::current_path(), old);
}
