// Writes the puzzle in play aside on a thread of its own, so the frame never
// waits for the disk. The main thread hands over a finished snapshot; turning
// it into the file's bytes and writing them (temporary file, flush, rename)
// happen here. A snapshot still waiting when a newer one comes is replaced:
// only the newest state is worth the disk's time.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"

namespace GAME {

class RECOVERY_WRITER {
public:
    RECOVERY_WRITER();
    // Finishes what it was given before it goes.
    ~RECOVERY_WRITER();
    RECOVERY_WRITER(const RECOVERY_WRITER&) = delete;
    RECOVERY_WRITER& operator=(const RECOVERY_WRITER&) = delete;

    void Write(std::string path, SAVE_FILE snapshot);
    // Waits until everything handed over is on disk (or failed).
    void Flush();
    // How the writes finished since the last call went: nothing yet, all well,
    // or false when any of them failed.
    std::optional<bool> TakeResult();

private:
    struct Job {
        std::string path;
        SAVE_FILE snapshot;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;
    bool busy_ = false;
    bool stop_ = false;
    std::optional<bool> result_;
    std::thread thread_;  // last: it starts once everything above is made
};

}  // namespace GAME
