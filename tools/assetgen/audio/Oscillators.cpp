#include "Oscillators.h"

#include "Stereo.h"

#include <cmath>

namespace assetgen::audio {

namespace {

constexpr double kTwoPi = 6.283185307179586;

double PolyBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

float Oscillator::Next(double hz)
{
    const double dt = hz / kRate;
    double v = 0.0;
    switch (wave_) {
    case Wave::Sine: v = std::sin(kTwoPi * phase_); break;
    case Wave::Triangle: v = 1.0 - 4.0 * std::fabs(phase_ - 0.5); break;
    case Wave::Saw: v = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt); break;
    case Wave::Square: {
        v = phase_ < 0.5 ? 1.0 : -1.0;
        v += PolyBlep(phase_, dt);
        double t2 = phase_ + 0.5;
        t2 -= std::floor(t2);
        v -= PolyBlep(t2, dt);
        break;
    }
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(v);
}

float NoiseSource::Next()
{
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(static_cast<double>(z >> 11) * 0x1.0p-52 - 1.0);
}

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

int NoteNumber(const char* name)
{
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int n = kSemitone[name[0] - 'A'];
    const char* p = name + 1;
    if (*p == '#') {
        ++n;
        ++p;
    } else if (*p == 'b') {
        --n;
        ++p;
    }
    const int octave = *p - '0';
    return 12 * (octave + 1) + n;
}

} // namespace assetgen::audio
