// Switches the game's trace lines on for a test that reads them, and back off.
#pragma once

#include "ST/Log.h"

namespace testsupport {

struct DebugLog {
    DebugLog() { ZOT::SetLogLevel(ZOT::LogLevel::Debug); }
    ~DebugLog() { ZOT::SetLogLevel(ZOT::LogLevel::Normal); }
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;
};

}  // namespace testsupport
