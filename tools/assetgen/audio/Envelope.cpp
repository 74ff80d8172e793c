/*
 * Computes gain curves over time in seconds. Adsr::At rises linearly, decays exponentially toward
 * sustain, and after `held` fades from whatever level it had reached, so an early release does not
 * jump. Strike gives percussive linear-then-exponential hits.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

float Adsr::At(double t, double held) const
{
    auto level = [this](double u) {
        if (u < attack)
            return u / attack;
        // The decay is three time constants long: at u = attack + decay the level is sustain plus
        // about 5% of (1 - sustain).
        const double d = (u - attack) / std::max(1e-6, decay);
        return sustain + (1.0 - sustain) * std::exp(-d * 3.0);
    };
    if (t < 0.0)
        return 0.f;
    if (t < held)
        return static_cast<float>(level(t));
    const double r = (t - held) / std::max(1e-6, release);
    if (r >= 1.0)
        return 0.f;
    // Exponential fall that still reaches zero exactly at the end.
    const double fall = (std::exp(-r * 4.0) - std::exp(-4.0)) / (1.0 - std::exp(-4.0));
    return static_cast<float>(level(held) * fall);
}

float Strike(double t, double attack, double tau)
{
    if (t < 0.0)
        return 0.f;
    if (t < attack)
        return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / tau));
}

} // namespace assetgen::audio
