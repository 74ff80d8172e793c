/*
 * Pins ST_RANDOM's stateless hash and its seeded generator to exact values, and checks that
 * ST_TIMER turns the headless platform's millisecond clock into step lengths in seconds, clipped
 * to the limit given at construction. The platform's clock is set and advanced by hand, so each
 * Update sees a known step.
 */
#include <gtest/gtest.h>

#include "ST/STIMER.h"
#include "ST/ST_RANDOM.h"
#include "ST/platform/PlatformHeadless.h"

using namespace ZOT;

TEST(Random, StatelessHashKnownValues) {
    struct Case {
        int n, expected;
    };
    // Exact outputs, so any change to the hash shows here.
    for (const Case c : {Case{0, 0}, Case{1, 16838}, Case{2, 909}, Case{-1, 15930}, Case{12345, 21469}}) {
        EXPECT_EQ(ST_RANDOM::Rand(c.n), c.expected) << c.n;
    }
    EXPECT_FALSE(ST_RANDOM::RandB(1));
    EXPECT_TRUE(ST_RANDOM::RandB(2));
}

TEST(Random, SeededDrawsFollowTheLinearCongruence) {
    ST_RANDOM r;
    // seed 0 -> 1 -> 1*214013 + 2531011 = 2745024; v = seed ^ (seed >> 15)
    const std::uint32_t s1 = 2745024u;
    // 2745024 >> 15 is 83; 0x29E2C0 ^ 0x53 is 0x29E293 = 2744979; modulo the range width 100 gives
    // 79.
    EXPECT_EQ(r.GetRandomI(0, 99, 0), static_cast<int>((s1 ^ (s1 >> 15)) % 100));
    EXPECT_EQ(r.seed, s1);

    // A constant range still advances the state.
    const std::uint32_t before = r.seed;
    EXPECT_EQ(r.GetRandomI(5, 5, 0), 5);
    EXPECT_NE(r.seed, before);

    // A non-zero seed restarts the sequence: same value every call.
    const int a = r.GetRandomI(-50, 50, 777);
    r.GetRandomF(0, 1, 0);
    EXPECT_EQ(r.GetRandomI(-50, 50, 777), a);
    const float f = r.GetRandomF(2.0f, 3.0f, 99);
    EXPECT_EQ(r.GetRandomF(2.0f, 3.0f, 99), f);
}

TEST(Random, FloatsReachBothEnds) {
    ST_RANDOM r;
    // The top 16 bits of the state pick the value; find seeds that give 0 and 65535.
    bool sawMin = false, sawMax = false;
    // Stops once both ends are seen; the ends must be hit exactly, not only approached.
    for (unsigned s = 1; s < 400000 && !(sawMin && sawMax); ++s) {
        const float v = r.GetRandomF(10.0f, 20.0f, s);
        ASSERT_GE(v, 10.0f);
        ASSERT_LE(v, 20.0f);
        sawMin |= v == 10.0f;
        sawMax |= v == 20.0f;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
}

TEST(Random, SeedTruncatesTowardZero) {
    ST_RANDOM r;
    r.Seed(12345.9f);
    EXPECT_EQ(r.seed, 12345u);
    // -2.5 truncates to -2, which as a 32-bit unsigned value is 0xFFFFFFFE.
    r.Seed(-2.5f);
    EXPECT_EQ(r.seed, 0xFFFFFFFEu);
}

TEST(Timer, ClipsLongStepsAndSurvivesClockWrap) {
    auto& hp = platform::UseHeadless();
    hp.SetClock(0xFFFFFF00u);
    ST_TIMER t(0.18f);
    hp.AdvanceClock(50);  // crosses the 32-bit wrap
    // 50 ms of clock becomes 0.05 s.
    t.Update();
    EXPECT_FLOAT_EQ(t.GetDelta(), 0.05f);
    hp.AdvanceClock(1000);
    // A 1000 ms step is clipped to the 0.18 s limit, and the iteration count shows the same
    // clipped value.
    t.Update();
    EXPECT_FLOAT_EQ(t.GetDelta(), 0.18f);
    EXPECT_FLOAT_EQ(t.GetIterCount(), 0.18f);
    // No clock movement since the last Update gives a zero step.
    t.Update();
    EXPECT_FLOAT_EQ(t.GetDelta(), 0.0f);

    // A limit of 0 turns clipping off, so 2500 ms comes through as 2.5 s.
    ST_TIMER unclipped(0);
    hp.AdvanceClock(2500);
    unclipped.Update();
    EXPECT_FLOAT_EQ(unclipped.GetDelta(), 2.5f);
}
