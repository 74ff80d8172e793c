// The trophy rule with the default thresholds: totals grow with every won game,
// levels follow them or are earned by one game, and each win reports only the
// levels it changed.
#include <array>
#include <cstdint>
#include <limits>

#include "GAME/PLAYERS/TROFEI_RULE.h"
#include "tests/win/WinTest.h"

using namespace GAME;

namespace {

// The largest values the totals may reach: pieces is unsigned, the other totals signed.
constexpr std::uint32_t kU32Max = std::numeric_limits<std::uint32_t>::max();
constexpr std::int32_t kI32Max = std::numeric_limits<std::int32_t>::max();

// The profile's four counters, in the order a case lists them.
struct Totals {
    std::uint32_t pieces, score;
    std::int32_t itime, nCompleted;
};

// Levels in TROFEIS order: collector, master, endurance, meditation, inconstancy, sage, overlord.
using Levels = std::array<int, 7>;

// A clean game of n pieces: every piece credited, no aid used, nothing else earned.
GAME_RESULT Clean(int n) { return {n, 0, n, 0, 0, false, false, 0}; }

// Works on a copy, so Clean's result can be varied per case; captureless lambdas convert to the
// function pointer.
GAME_RESULT With(GAME_RESULT g, void (*change)(GAME_RESULT&)) {
    change(g);
    return g;
}

// One game applied to one profile: levels and totals before, the game, then levels, reported
// levels and totals after.
struct Case {
    const char* what;
    Levels levelsBefore;
    Totals before;
    GAME_RESULT game;
    Levels levelsAfter;
    // Holds the new level for each kind that changed and 0 for the rest: a level brought down from
    // 4 to 1 reports 1.
    Levels reported;
    Totals after;
};

class TrophyRuleTest : public TablesTest {};

}  // namespace

// Worked case: 95 + 5 pieces = 100 gives collector 2, 9990 + 10 = 10000 gives master 1, 3599 + 1 s
// = 3600 gives meditation 1, and 4 + 1 games gives inconstancy 2, while endurance stays 1 and is
// not reported.
TEST_F(TrophyRuleTest, LevelsFollowTotalsOrTheGameAndOnlyChangesAreReported) {
    const Levels none{};
    // At saturation, kU32Max - 5 + 12 pieces stops at kU32Max and kI32Max + 1 games stays at
    // kI32Max; 3599.9 s adds only 3599 whole seconds.
    const Case cases[] = {
        {"first win of 12 pieces", none, {0, 0, 0, 0}, Clean(12),
         {1, 0, 1, 0, 1, 0, 0}, {1, 0, 1, 0, 1, 0, 0}, {12, 0, 0, 1}},
        {"200 clean pieces make the overlord", {2, 0, 2, 0, 1, 0, 0}, {500, 0, 0, 3}, Clean(200),
         {2, 0, 2, 0, 1, 0, 1}, {0, 0, 0, 0, 0, 0, 1}, {700, 0, 0, 4}},
        {"199 never do", {2, 0, 2, 0, 1, 0, 0}, {500, 0, 0, 3}, Clean(199),
         {2, 0, 2, 0, 1, 0, 0}, none, {699, 0, 0, 4}},
        {"nor 200 with the pocket", {2, 0, 2, 0, 1, 0, 0}, {500, 0, 0, 3},
         With(Clean(200), [](GAME_RESULT& g) { g.pocketUsed = true; }), {2, 0, 2, 0, 1, 0, 0}, none, {700, 0, 0, 4}},
        {"nor 200 with a hint", {2, 0, 2, 0, 1, 0, 0}, {500, 0, 0, 3},
         With(Clean(200), [](GAME_RESULT& g) { g.hints = 1; }), {2, 0, 2, 0, 1, 0, 0}, none, {700, 0, 0, 4}},
        {"nor 200 sorted", {2, 0, 2, 0, 1, 0, 0}, {500, 0, 0, 3},
         With(Clean(200), [](GAME_RESULT& g) { g.sortUsed = true; }), {2, 0, 2, 0, 1, 0, 0}, none, {700, 0, 0, 4}},
        {"an overlord is not reported again", {2, 0, 2, 0, 1, 0, 1}, {500, 0, 0, 3}, Clean(300),
         {2, 0, 2, 0, 1, 0, 1}, none, {800, 0, 0, 4}},
        {"a small game keeps endurance and sage", {1, 0, 3, 0, 1, 4, 0}, {50, 0, 0, 2},
         With(Clean(12), [](GAME_RESULT& g) { g.fastGlue = 5; }), {1, 0, 3, 0, 1, 4, 0}, none, {62, 0, 0, 3}},
        {"endurance and sage rise with one game", {1, 0, 1, 0, 1, 1, 0}, {50, 0, 0, 2},
         With(Clean(1000), [](GAME_RESULT& g) { g.fastGlue = 100; g.hints = 2; }),
         {3, 0, 4, 0, 1, 6, 0}, {3, 0, 4, 0, 0, 6, 0}, {1050, 0, 0, 3}},
        {"an hour of play after 59:59 and other totals reaching thresholds", {1, 0, 1, 0, 1, 0, 0}, {95, 9990, 3599, 4},
         With(Clean(5), [](GAME_RESULT& g) { g.score = 10; g.seconds = 1.0f; }),
         {2, 1, 1, 1, 2, 0, 0}, {2, 1, 0, 1, 2, 0, 0}, {100, 10000, 3600, 5}},
        {"59:59.9 of play is not an hour", none, {0, 0, 0, 0},
         With(Clean(4), [](GAME_RESULT& g) { g.seconds = 3599.9f; }),
         {0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 1, 0, 0}, {4, 0, 3599, 1}},
        {"a level held is not reported", {1, 0, 1, 0, 1, 0, 0}, {20, 0, 0, 1}, Clean(12),
         {1, 0, 1, 0, 1, 0, 0}, none, {32, 0, 0, 2}},
        {"a level above the total comes down", {4, 0, 1, 0, 1, 0, 0}, {50, 0, 0, 1}, Clean(12),
         {1, 0, 1, 0, 1, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, {62, 0, 0, 2}},
        {"totals stop at their largest value, the score at the largest a board shows", {5, 3, 1, 4, 4, 0, 0},
         {kU32Max - 5, kI32Max - 1, kI32Max - 3, kI32Max},
         With(Clean(12), [](GAME_RESULT& g) { g.score = 1000; g.seconds = 1e12f; }),
         {5, 3, 1, 4, 4, 0, 0}, none, {kU32Max, kI32Max, kI32Max, kI32Max}},
        {"negative game values add nothing", {1, 0, 0, 0, 1, 0, 0}, {20, 500, 100, 1},
         GAME_RESULT{-30, -400, 4, -9.0f, -3, false, false, 0},
         {1, 0, 0, 0, 1, 0, 0}, none, {20, 500, 100, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PUZZLE_PLAYER_PROFILE p{};
        // The profile holds levels as bytes.
        for (int k = 0; k < 7; ++k) p.t[k] = static_cast<std::uint8_t>(c.levelsBefore[k]);
        p.pieces = c.before.pieces;
        p.score = c.before.score;
        p.itime = c.before.itime;
        p.nCompleted = c.before.nCompleted;
        // A fresh REG for each case, so it carries only the changes made by this one game.
        REG reg;
        ApplyTrophyRule(p, c.game, reg);
        Levels levels{}, reported{};
        // Copied into arrays so that each comparison checks all seven kinds at once and prints
        // them whole.
        for (int k = 0; k < 7; ++k) {
            levels[k] = p.t[k];
            reported[k] = reg.t[k];
        }
        EXPECT_EQ(levels, c.levelsAfter);
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(p.pieces, c.after.pieces);
        EXPECT_EQ(p.score, c.after.score);
        EXPECT_EQ(p.itime, c.after.itime);
        // nCompleted grows by one per game even when the negative game values leave the other
        // totals as they were.
        EXPECT_EQ(p.nCompleted, c.after.nCompleted);
    }
}
