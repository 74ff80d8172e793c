#pragma once

#include "Envelope.h"
#include "Stereo.h"

#include <cstdint>
#include <vector>

// Mono voices built from the oscillators, envelopes and filters.
namespace assetgen::audio {

// FM bell: inharmonic partials that ring and slowly darken.
Mono Bell(double hz, double seconds, float brightness = 1.f);
// Soft electric piano: FM with a quickly fading index.
Mono ElectricPiano(double hz, double seconds);
// Plucked string (Karplus-Strong); brightness 0..1.
Mono Pluck(double hz, double seconds, uint64_t seed, float brightness = 0.5f);
// Wooden bar: fundamental plus a fast-dying fourth partial.
Mono Marimba(double hz, double seconds);
// Warm pad of detuned saws through a low-pass, one voice per frequency.
Mono Pad(const std::vector<double>& hz, double held, const Adsr& envelope, double cutoff);
// Round bass: sine with a little triangle.
Mono SoftBass(double hz, double held);
// Brass-like voice: saws whose filter opens with the attack.
Mono Brass(double hz, double held);

// Noise through a band-pass swept from `fromHz` to `toHz`, shaped to swell
// and fade: whooshes, swishes, paper.
Mono Swish(double seconds, double fromHz, double toHz, double q, uint64_t seed);
// A very short filtered noise tick with a small tonal body at `hz`.
Mono Click(double seconds, double hz, uint64_t seed);
// A pitched blip gliding from `fromHz` to `toHz`.
Mono Blip(double fromHz, double toHz, double seconds, double cutoff);
// Low thud that drops in pitch.
Mono Thump(double hz, double seconds);

} // namespace assetgen::audio
