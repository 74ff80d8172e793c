// Keeping the puzzle in play aside: when it is written, and that the writing
// thread leaves the earlier file whole when a write fails.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "GAME/KEEPING/RECOVERY_SCHEDULE.h"
#include "GAME/KEEPING/RECOVERY_WRITER.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

using GAME::RECOVERY_SCHEDULE;

namespace {

enum Event { kJoin, kMove, kFail };

// Frames every tenth of a second for a minute and a half; the times (in
// tenths) at which the schedule wrote. A failure is reported on the frame
// after a write.
std::vector<int> Writes(const std::multimap<int, Event>& events) {
    RECOVERY_SCHEDULE s;
    std::vector<int> writes;
    for (int tenth = 0; tenth <= 900; ++tenth) {
        const double now = tenth / 10.0;
        bool joined = false, moved = false;
        const auto [from, to] = events.equal_range(tenth);
        for (auto it = from; it != to; ++it) {
            if (it->second == kJoin) joined = true;
            if (it->second == kMove) moved = true;
            if (it->second == kFail) s.Failed(now);
        }
        if (s.Tick(now, joined, moved)) writes.push_back(tenth);
    }
    return writes;
}

TEST(RecoverySchedule, AJoinIsKeptSoonMovesWithinHalfAMinuteAndNeverTwiceInTwoSeconds) {
    const struct {
        const char* name;
        std::multimap<int, Event> events;
        std::vector<int> writes;
    } cases[] = {
        {"nothing happens", {}, {}},
        {"a join", {{10, kJoin}}, {15}},
        {"joins in a row wait for the gap", {{10, kJoin}, {16, kJoin}, {20, kJoin}}, {15, 35}},
        {"moves alone", {{10, kMove}, {50, kMove}}, {310}},
        {"a join takes the moves before it along", {{10, kMove}, {100, kJoin}}, {105}},
        {"a failed write is tried after the longest gap", {{10, kJoin}, {16, kFail}}, {15, 316}},
        {"or at the next join", {{10, kJoin}, {16, kFail}, {40, kJoin}}, {15, 45}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Writes(c.events), c.writes);
    }
}

GAME::SAVE_FILE Snapshot(int pieces) {
    GAME::SAVE_FILE s;
    s.imgAdr = "pic.png";
    s.imgSmAdr = "pic.png";
    s.minCount = 3;  // an own picture: no pack of the game's tables to name
    for (int i = 0; i < pieces; ++i) s.pieces.push_back({static_cast<float>(i), 2.0f * i, i % 4, 0, 0});
    return s;
}

TEST(RecoveryWriter, WritesTheNewestStateAndAFailedWriteLeavesTheEarlierFileWhole) {
    testsupport::TempDir dir;
    const std::string path = (dir.path() / "interrupted.pzr").string();
    GAME::RECOVERY_WRITER writer;
    EXPECT_FALSE(writer.TakeResult().has_value()) << "nothing written yet";
    writer.Write(path, Snapshot(12));
    writer.Flush();
    EXPECT_EQ(writer.TakeResult(), std::optional<bool>(true));
    const std::string first = testsupport::ReadBytes(path);
    ASSERT_NE(first.find("posx"), std::string::npos);
    {
        // As on a full disk: the temporary file cannot grow.
        testsupport::FileSizeLimit full(256);
        writer.Write(path, Snapshot(300));
        writer.Flush();
        EXPECT_EQ(writer.TakeResult(), std::optional<bool>(false));
    }
    EXPECT_EQ(testsupport::ReadBytes(path), first);
    EXPECT_FALSE(writer.TakeResult().has_value()) << "a result is told once";
    // Handed over and not yet written when the writer goes: written all the same.
    {
        GAME::RECOVERY_WRITER last;
        last.Write(path, Snapshot(40));
    }
    EXPECT_GT(testsupport::ReadBytes(path).size(), first.size());
}

}  // namespace
