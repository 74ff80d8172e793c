#include "ST/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ZOT {

namespace {
// The loading thread logs while the main thread may switch the level.
std::atomic<LogLevel> level{LogLevel::Normal};
}  // namespace

void SetLogLevel(LogLevel l) { level = l; }
LogLevel GetLogLevel() { return level; }

void LogLevelFromEnvironment() {
    const char* wanted = std::getenv("JIGSAW_LOG");
    if (wanted && std::strcmp(wanted, "debug") == 0) SetLogLevel(LogLevel::Debug);
}

void LogDebug(const char* format, ...) {
    if (level != LogLevel::Debug) return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

}  // namespace ZOT
