#pragma once

#include <cstddef>
#include <vector>

namespace assetgen::audio {

constexpr int kRate = 22050;  // the game's mixer rate: no resampling on playback

using Mono = std::vector<float>;

// Two channels of float samples at kRate, nominally within [-1, 1].
struct Stereo {
    std::vector<float> left, right;

    explicit Stereo(size_t frames = 0) : left(frames, 0.f), right(frames, 0.f) {}
    size_t Frames() const { return left.size(); }

    // Mixes a mono sound in at `seconds` with equal-power panning
    // (-1 left .. 1 right). Grows the buffer as needed, or, when `wrap` is
    // set, folds anything past the end back to the start (seamless loops).
    void Add(const Mono& sound, double seconds, float gain, float pan = 0.f, bool wrap = false);

    float Peak() const;
    // Scales so the loudest sample sits at `dbfs` (e.g. -1).
    void NormalisePeak(float dbfs);
};

inline size_t ToFrames(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

} // namespace assetgen::audio
