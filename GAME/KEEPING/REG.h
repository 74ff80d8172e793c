// The statistics of one won puzzle: when it was won, how long it took, what it
// was worth and the trophy levels it brought. The win dialog shows it.
#pragma once

#include <cstdint>

namespace GAME {

struct REG {
    std::int32_t d = 0;      // day of the month of the win
    std::int32_t mount = 0;  // month of the win, 1-12
    std::int32_t y = 0;      // year of the win
    std::int32_t h = 0;      // play time: hours, minutes, seconds
    std::int32_t mo = 0;
    std::int32_t s = 0;
    std::int32_t countPiece = 0;
    std::int32_t score = 0;
    std::int32_t pafos = 0;
    std::int32_t help = 0;  // hints used
    std::int32_t rot = 0;   // pieces could be turned: 0 or 1
    std::int32_t t[7] = {};  // by TROFEIS: the level this win set, 0 for none
};

}  // namespace GAME
