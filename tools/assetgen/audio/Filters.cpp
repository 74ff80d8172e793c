/*
 * Implements the voices' two filters. Biquad recomputes its normalised coefficients in Tune but
 * keeps two samples of input and output history across Process calls, so retuning mid-sound sweeps
 * smoothly without resetting. OnePole moves its output a fixed fraction toward each input.
 */
#include "Filters.h"

#include "Stereo.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

void Biquad::Tune(double hz, double q)
{
    // Clamping keeps w at or below 0.9π, under the Nyquist angle.
    hz = std::clamp(hz, 10.0, kRate * 0.45);
    const double w = 2.0 * 3.141592653589793 * hz / kRate;
    const double alpha = std::sin(w) / (2.0 * q), cw = std::cos(w);
    const double a0 = 1.0 + alpha;
    switch (kind_) {
    case Kind::LowPass:
        b0_ = (1.0 - cw) / 2.0;
        b1_ = 1.0 - cw;
        b2_ = b0_;
        break;
    case Kind::BandPass:
        b0_ = alpha;
        b1_ = 0.0;
        b2_ = -alpha;
        break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * cw / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Biquad::Process(float x)
{
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void OnePole::Tune(double hz)
{
    a_ = static_cast<float>(1.0 - std::exp(-2.0 * 3.141592653589793 * hz / kRate));
}

} // namespace assetgen::audio
