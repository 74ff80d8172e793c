/*
 * Darkens the canvas toward its corners and adds grain drawn from its own seeded Rng. d2 is 1 at a
 * corner, so corners keep 1 - vignette. The same grain value goes to all three channels, so it
 * never tints.
 */
#include "Finish.h"

#include "../Rng.h"

namespace assetgen {

void FinishPicture(Canvas& canvas, float grain, float vignette, uint64_t seed)
{
    Rng rng(seed);
    const float cx = canvas.Width() * 0.5f, cy = canvas.Height() * 0.5f;
    const float inv = 1.f / (cx * cx + cy * cy);
    canvas.Rework([&](float x, float y, Rgb c) {
        const float d2 = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) * inv;
        const float dark = 1.f - vignette * d2 * d2;
        const float g = static_cast<float>(rng.Uniform() - 0.5) * grain;
        return Rgb{c.r * dark + g, c.g * dark + g, c.b * dark + g};
    });
}

} // namespace assetgen
