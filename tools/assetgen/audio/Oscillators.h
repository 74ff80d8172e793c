#pragma once

#include <cstdint>

namespace assetgen::audio {

enum class Wave { Sine, Triangle, Saw, Square };

// A phase-accumulating oscillator; saw and square are band-limited with
// PolyBLEP so high notes do not alias into hiss.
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
    explicit NoiseSource(uint64_t seed) : state_(seed) {}
    float Next();

private:
    uint64_t state_;
};

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);
// "C4", "F#5", "Bb3" -> MIDI number.
int NoteNumber(const char* name);

} // namespace assetgen::audio
