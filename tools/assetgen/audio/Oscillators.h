#pragma once

#include "../Rng.h"

#include <cstdint>

namespace assetgen::audio {

enum class Wave { Sine, Triangle, Saw };

// A phase-accumulating oscillator; the saw is band-limited with PolyBLEP so
// high notes do not alias into hiss.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
    float Next(double hz);

private:
    Wave wave_;
    double phase_;  // in cycles, 0..1
};

// White noise from our own generator, so every run sounds the same.
class NoiseSource {
public:
    explicit NoiseSource(uint64_t seed) : rng_(seed) {}
    float Next() { return rng_.RangeF(-1.0, 1.0); }

private:
    Rng rng_;
};

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);
// "C4", "F#5", "Bb3" -> MIDI number.
int NoteNumber(const char* name);

} // namespace assetgen::audio
