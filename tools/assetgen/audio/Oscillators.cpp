/*
 * Generates oscillator samples from a phase held in cycles, and converts note names and MIDI
 * numbers to frequencies. Each Next call reads the waveform at the current phase, then advances it
 * by hz / kRate and wraps it into [0, 1).
 */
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
        // This is the PolyBLEP correction around the saw's jump: -1 just after the wrap and +1
        // just before it, falling to 0 one sample away, so the subtraction smooths the step.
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
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(v);
}

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

int NoteNumber(const char* name)
{
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // Letters index from 'A', so "C4" gives 12·5 + 0 = 60 and "Bb3" gives 12·4 + 10 = 58.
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
