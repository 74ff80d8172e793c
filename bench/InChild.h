// Runs a measurement in a fresh process: the engine is one per process, so a
// benchmark case that boots the game does it in a child and gets its result
// (a plain struct) back through a pipe.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <type_traits>

// `measure` runs in the child; nothing when the child did not report.
template <class Measure>
auto InChild(Measure measure) -> std::optional<decltype(measure())> {
    using Result = decltype(measure());
    static_assert(std::is_trivially_copyable_v<Result>);
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const Result r = measure();
        (void)!write(fds[1], &r, sizeof r);
        _exit(0);  // the engine's objects live until the process ends
    }
    close(fds[1]);
    Result r;
    const bool got = read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
    close(fds[0]);
    waitpid(child, nullptr, 0);
    if (!got) return std::nullopt;
    return r;
}
