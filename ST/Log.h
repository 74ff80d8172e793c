// The game's lines on standard output. By default only the start line,
// warnings and errors are printed; the step-by-step trace (loading, resets,
// keys, drops) is for whoever is chasing a fault and comes with --verbose or
// JIGSAW_LOG=debug.
#pragma once

namespace ZOT {

enum class LogLevel { Normal, Debug };

void SetLogLevel(LogLevel level);
LogLevel GetLogLevel();

// JIGSAW_LOG=debug switches the trace on; anything else leaves the default.
void LogLevelFromEnvironment();

// A trace line, printed only at the debug level.
void LogDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ZOT
