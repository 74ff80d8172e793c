/*
 * Flies the trail ball straight from start toward fin, puffing particles from the shared emitter
 * as it goes, until it lies in the box above fin's line; Render draws the shared sprite at pos.
 */
#include "GAME/BOARD/PARTICLE_BULLET.h"

#include <algorithm>

#include "GAME/GameGlobals.h"
#include "gfx/HELPERS/PARTICLE.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

PARTICLE_BULLET::PARTICLE_BULLET(ZOT::PARTIC* particle_, ZSPRITE* sphere, ZST::iPOINT start_, ZST::iPOINT fin_)
    : x0(-1000),
      x1(Game->GetScreenWidth() + 1000),
      y0(-1000),
      y1(fin_.y),
      particle(particle_),
      eSphere(sphere),
      start(start_),
      fin(fin_) {
    pos = ZST::fPOINT(static_cast<float>(start.x), static_cast<float>(start.y));
}

ZOT::ZENUM::MSG PARTICLE_BULLET::Update() {
    const float dt = Game->GetDt();
    meter += dt;
    const auto inside = [](float v, int a, int b) {
        return static_cast<float>(std::min(a, b)) < v && v < static_cast<float>(std::max(a, b));
    };
    // Checked before moving, so the step that finds the ball past the line neither moves it nor
    // puffs; the test is strict, so a ball exactly on fin.y lives one more step.
    if (inside(pos.x, x0, x1) && inside(pos.y, y0, y1)) return ZOT::ZENUM::KILLME;
    // Twice the whole way per second: the flight takes half a second.
    pos.x += 2 * dt * static_cast<float>(fin.x - start.x);
    pos.y += 2 * dt * static_cast<float>(fin.y - start.y);
    // At most one puff per step, so when steps are longer than 0.01 s every step puffs.
    if (meter > 0.01f) {
        particle->ShootAt(5, static_cast<int>(pos.x), static_cast<int>(pos.y));
        meter = 0;
    }
    return ZOT::ZENUM::NOTHING;
}

void PARTICLE_BULLET::Render() { eSphere->Render(pos.x, pos.y); }

}  // namespace GAME
