/*
 * Spreads new particles over a disc instead of starting them at one point. Each one gets a random
 * angle and a random whole distance up to `radius`, and the resulting point goes to PARTIC's
 * NewParticle. Continuous emission reuses PARTIC's due check and restarts the emission timer
 * itself.
 */
#include "gfx/HELPERS/PARTICLE_CIRCLE.h"

#include <cmath>
#include <numbers>

#include "ST/ST_GAME.h"

using namespace ZOT;

PARTIC_CIRCLE::PARTIC_CIRCLE(const char* adr, ZENUM::IMGTYPE type, int max) : PARTIC(adr, type, max) {}

void PARTIC_CIRCLE::SetZone(int x, int y, int r) {
    x0 = x;
    y0 = y;
    radius = r;
}

void PARTIC_CIRCLE::NewParticleOnDisc(int cx, int cy) {
    ST_RANDOM& rnd = GetGame()->jrand;
    const float a = rnd.GetRandomF(0, 2 * std::numbers::pi_v<float>, 0);
    const float d = static_cast<float>(rnd.GetRandomI(0, radius, 0));
    NewParticle(static_cast<float>(cx) + std::cos(a) * d, static_cast<float>(cy) + std::sin(a) * d);
}

void PARTIC_CIRCLE::ShootAt(int n, int x, int y) {
    for (int i = 0; i < n; ++i) NewParticleOnDisc(x, y);
}

void PARTIC_CIRCLE::Emission() {
    if (!EmissionDue()) return;
    NewParticleOnDisc(x0, y0);
    // Restarting emTime begins the next interval that EmissionDue measures.
    emTime = 0;
}
