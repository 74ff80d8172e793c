#pragma once

namespace assetgen::audio {

// RBJ biquad sections; coefficients may be changed between samples for sweeps.
class Biquad {
public:
    enum class Kind { LowPass, BandPass };
    Biquad(Kind kind, double hz, double q) : kind_(kind) { Tune(hz, q); }
    void Tune(double hz, double q);
    float Process(float x);

private:
    Kind kind_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole smoother: cheap low-pass for damping and soft tone.
class OnePole {
public:
    explicit OnePole(double hz) { Tune(hz); }
    void Tune(double hz);
    float Process(float x)
    {
        y_ += a_ * (x - y_);
        return y_;
    }

private:
    float a_ = 1.f, y_ = 0.f;
};

} // namespace assetgen::audio
