/*
 * Checks the global log level: LogDebug prints to stdout only at the Debug level, and
 * LogLevelFromEnvironment switches to Debug only when JIGSAW_LOG is exactly debug.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "ST/Log.h"

namespace {

using ZOT::LogLevel;

// Restores Normal and clears JIGSAW_LOG when a test ends, even after a failed assertion, so no
// later test starts in Debug.
struct LevelGuard {
    ~LevelGuard() {
        ZOT::SetLogLevel(LogLevel::Normal);
        unsetenv("JIGSAW_LOG");
    }
};

TEST(LogLevel, TraceLinesOnlyAtTheDebugLevel) {
    LevelGuard guard;
    ZOT::SetLogLevel(LogLevel::Normal);
    testing::internal::CaptureStdout();
    ZOT::LogDebug("drop %d did not join\n", 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    ZOT::SetLogLevel(LogLevel::Debug);
    testing::internal::CaptureStdout();
    ZOT::LogDebug("drop %d did not join\n", 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "drop 3 did not join\n");
}

TEST(LogLevel, TheEnvironmentSwitchesOnlyTheWordDebug) {
    LevelGuard guard;
    struct Case {
        std::optional<std::string> value;
        LogLevel level;
    };
    const Case cases[] = {
        {std::nullopt, LogLevel::Normal},
        {"debug", LogLevel::Debug},
        {"", LogLevel::Normal},
        {"DEBUG please", LogLevel::Normal},
        {"info", LogLevel::Normal},
    };
    for (const Case& c : cases) {
        // Reset first, so a Debug left by the previous case cannot make an unmatched value look
        // accepted.
        ZOT::SetLogLevel(LogLevel::Normal);
        if (c.value)
            setenv("JIGSAW_LOG", c.value->c_str(), 1);
        else
            unsetenv("JIGSAW_LOG");
        ZOT::LogLevelFromEnvironment();
        EXPECT_EQ(ZOT::GetLogLevel(), c.level) << (c.value ? *c.value : "(unset)");
    }
}

}  // namespace
