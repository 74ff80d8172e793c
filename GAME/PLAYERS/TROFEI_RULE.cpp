#include "GAME/PLAYERS/TROFEI_RULE.h"

#include <cstdint>
#include <initializer_list>
#include <limits>

#include "GAME/GLOBAL_VARIBLES.h"

namespace GAME {

namespace {

// A total kept in the player's file must not wrap into a small number after
// years of play or a damaged set.bin, nor pass what is shown of it.
template <typename T>
void AddSaturating(T& total, long long add, long long most = std::numeric_limits<T>::max()) {
    if (add <= 0) return;
    const long long room = most - static_cast<long long>(total);
    total = add >= room ? static_cast<T>(most) : static_cast<T>(static_cast<long long>(total) + add);
}

// Whole seconds of play; nothing for a negative or broken clock.
long long WholeSeconds(float seconds) {
    if (!(seconds >= 1.0f)) return 0;
    if (seconds >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<long long>(seconds);
}

// How many of the thresholds `value` reaches.
template <typename T>
int Reached(T value, std::initializer_list<T> thresholds) {
    int level = 0;
    for (const T t : thresholds) level += value >= t ? 1 : 0;
    return level;
}

// The totals are unsigned in the player's file, so their thresholds are too.
std::uint32_t U(int threshold) { return static_cast<std::uint32_t>(threshold); }

void SetLevel(PUZZLE_PLAYER_PROFILE& p, REG& reg, TROFEIS k, int level) {
    p.t[k] = static_cast<std::uint8_t>(level);
    reg.t[k] = level;
}

// Levels that follow a total: they move, either way, whenever the total or the
// thresholds say so.
void Follow(PUZZLE_PLAYER_PROFILE& p, REG& reg, TROFEIS k, int level) {
    if (level != p.t[k]) SetLevel(p, reg, k, level);
}

// Levels earned by a single game: a smaller game later never takes them away.
void Raise(PUZZLE_PLAYER_PROFILE& p, REG& reg, TROFEIS k, int level) {
    if (level > p.t[k]) SetLevel(p, reg, k, level);
}

}  // namespace

void ApplyTrophyRule(PUZZLE_PLAYER_PROFILE& p, const GAME_RESULT& g, REG& reg) {
    AddSaturating(p.pieces, g.piecesCredited);
    Follow(p, reg, COLLECTOR,
           Reached(p.pieces, {U(COLLECTOR_1), U(COLLECTOR_2), U(COLLECTOR_3), U(COLLECTOR_4), U(COLLECTOR_5)}));

    AddSaturating(p.score, g.score, kMaxTotalScore);
    Follow(p, reg, JIGSAW_MASTER, Reached(p.score, {U(JIGSAW_MASTER_1), U(JIGSAW_MASTER_2), U(JIGSAW_MASTER_3)}));

    const int n = g.countPiece;
    Raise(p, reg, ENDURANCE, Reached(n, {ENDURANCE_1, ENDURANCE_2, ENDURANCE_3, ENDURANCE_4}));

    AddSaturating(p.itime, WholeSeconds(g.seconds));
    Follow(p, reg, MEDITATION, Reached(p.itime, {MEDITATION_1, MEDITATION_2, MEDITATION_3, MEDITATION_4}));

    AddSaturating(p.nCompleted, 1);
    Follow(p, reg, BICH, Reached(p.nCompleted, {BICH_1, BICH_2, BICH_3, BICH_4}));

    Raise(p, reg, SAGE, Reached(g.fastGlue, {SAGE_1, SAGE_2, SAGE_3, SAGE_4, SAGE_5, SAGE_6}));

    // The clean large game: at least 200 pieces without any of the aids.
    if (n >= 200 && !g.pocketUsed && g.hints == 0 && !g.sortUsed && p.t[OVERLORD] != 1) SetLevel(p, reg, OVERLORD, 1);
}

}  // namespace GAME
