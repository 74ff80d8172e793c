// A particle emitter whose new particles start anywhere on a disc instead of at
// one point: glue sparks around a joint, a glow around a hinted piece.
#pragma once

#include "gfx/HELPERS/PARTICLE.h"

class PARTIC_CIRCLE : public ZOT::PARTIC {
public:
    PARTIC_CIRCLE(const char* adr, ZOT::ZENUM::IMGTYPE type, int max);

    // On the disc of `radius` around (x, y).
    void ShootAt(int n, int x, int y) override;
    // On the disc of `radius` around (x0, y0), with PARTIC's timing and limit.
    void Emission() override;
    // The disc of continuous emission and the radius of every burst.
    void SetZone(int x, int y, int r);

    int x0 = 0, y0 = 0, radius = 0;

private:
    void NewParticleOnDisc(int cx, int cy);
};
