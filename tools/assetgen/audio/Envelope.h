#pragma once

namespace assetgen::audio {

// Attack-decay-sustain-release gain for a note held `held` seconds; times in
// seconds, curves exponential-ish so fades sound natural.
struct Adsr {
    double attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.2;
    float At(double t, double held) const;
    double Length(double held) const { return held + release; }
};

// Percussive gain: a short linear attack, then exponential decay with time
// constant `tau`.
float Strike(double t, double attack, double tau);

} // namespace assetgen::audio
