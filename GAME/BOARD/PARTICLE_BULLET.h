// A small glowing ball that flies from a joint to the score at the top of the
// screen in half a second, leaving a trail of particles, and vanishes once it
// has passed the top line.
#pragma once

#include "ST/ST_E.h"

class ZSPRITE;
namespace ZOT {
class PARTIC;
}

namespace GAME {

class PARTICLE_BULLET : public ZST::STE {
public:
    // Neither the trail emitter nor the ball's sprite is owned: all bullets share them.
    PARTICLE_BULLET(ZOT::PARTIC* particle, ZSPRITE* sphere, ZST::iPOINT start, ZST::iPOINT fin);

    // KILLME at the first step after it has passed above `fin`.
    ZOT::ZENUM::MSG Update() override;
    void Render() override;

    // The bullet dies inside this box: everything above the target line.
    int x0, x1, y0, y1;
    ZOT::PARTIC* particle;
    ZSPRITE* eSphere;
    ZST::iPOINT start, fin;
    float meter = 0;  // time since the last puff of trail
};

}  // namespace GAME
