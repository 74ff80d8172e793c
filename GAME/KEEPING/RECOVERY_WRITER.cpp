/*
 * Runs one worker thread that writes the newest snapshot handed over, calling WriteSaveFile
 * outside the lock. A mutex guards the state the worker shares with callers: the waiting job, the
 * busy and stop flags, and the combined result. changed_ wakes the worker when new work arrives or
 * it must stop, and wakes Flush after each write.
 */
#include "GAME/KEEPING/RECOVERY_WRITER.h"

#include <utility>

namespace GAME {

RECOVERY_WRITER::RECOVERY_WRITER() : thread_([this] { Run(); }) {}

RECOVERY_WRITER::~RECOVERY_WRITER() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void RECOVERY_WRITER::Write(std::string path, SAVE_FILE snapshot) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Replaces any job still waiting that the worker has not yet taken.
        waiting_ = Job{std::move(path), std::move(snapshot)};
    }
    changed_.notify_all();
}

void RECOVERY_WRITER::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !busy_; });
}

std::optional<bool> RECOVERY_WRITER::TakeResult() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(result_, std::nullopt);
}

void RECOVERY_WRITER::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || waiting_; });
        // Stopping still writes what was handed over: it is the newest state.
        if (!waiting_) return;
        Job job = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        lock.unlock();
        const bool ok = WriteSaveFile(job.path, job.snapshot);
        lock.lock();
        busy_ = false;
        // Once any write fails the result stays false until TakeResult clears it.
        result_ = result_.value_or(true) && ok;
        changed_.notify_all();
    }
}

}  // namespace GAME
