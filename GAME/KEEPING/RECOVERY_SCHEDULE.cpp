#include "GAME/KEEPING/RECOVERY_SCHEDULE.h"

namespace GAME {

bool RECOVERY_SCHEDULE::Tick(double now, bool joined, bool moved) {
    if (joined && joinAt_ < 0) joinAt_ = now;
    if ((moved || joined) && movedAt_ < 0) movedAt_ = now;
    if (now - lastWrite_ < kMinGap) return false;
    const bool join = joinAt_ >= 0 && now - joinAt_ >= kAfterJoin;
    const bool move = movedAt_ >= 0 && now - movedAt_ >= kMaxGap;
    if (!join && !move) return false;
    lastWrite_ = now;
    joinAt_ = movedAt_ = -1;
    return true;
}

void RECOVERY_SCHEDULE::Failed(double now) {
    // Not at once again: a disk that is full now is full in two seconds too.
    if (movedAt_ < 0) movedAt_ = now;
}

}  // namespace GAME
