// When the puzzle in play is written aside for a crash, a kill or a power cut:
// soon after every join, and at least every half minute while anything on the
// table moved, but never more often than every two seconds, so a busy player
// does not keep the disk busy too. Pure timing, so it can be tested alone.
#pragma once

namespace GAME {

class RECOVERY_SCHEDULE {
public:
    static constexpr double kAfterJoin = 0.5;  // a join is kept this soon
    static constexpr double kMinGap = 2;       // between two writes at least
    static constexpr double kMaxGap = 30;      // a move waits at most this long

    // One frame at `now` seconds: whether a join happened and whether anything
    // moved since the last frame. True when the puzzle is to be written now;
    // what it waited for then counts as kept.
    bool Tick(double now, bool joined, bool moved);
    // The write begun at the last true Tick failed: what it was to keep waits
    // again, and is tried once the longest gap has passed or a new join comes.
    void Failed(double now);

private:
    double lastWrite_ = -1e9;
    double joinAt_ = -1;   // the oldest join not yet written, or -1
    double movedAt_ = -1;  // the oldest move not yet written, or -1
};

}  // namespace GAME
