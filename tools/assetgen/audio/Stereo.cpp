/*
 * Mixes mono sounds into the two-channel float buffer, measures its peak and normalises to a peak
 * level. Add writes left and right together, so both vectors keep the length that Frames reports.
 */
#include "Stereo.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

void Stereo::Add(const Mono& sound, double seconds, float gain, float pan, bool wrap)
{
    const size_t start = ToFrames(seconds);
    // Maps pan -1..1 onto 0..π/2. With the √2 factor below, a centred sound keeps its gain on each
    // channel (cos(π/4)·√2 = 1), while pan -1 gives the left √2·gain and the right nothing.
    const float angle = (std::clamp(pan, -1.f, 1.f) + 1.f) * 0.785398f;
    const float gl = std::cos(angle) * gain * 1.4142f, gr = std::sin(angle) * gain * 1.4142f;
    if (!wrap && start + sound.size() > Frames()) {
        left.resize(start + sound.size(), 0.f);
        right.resize(start + sound.size(), 0.f);
    }
    const size_t n = Frames();
    for (size_t i = 0; i < sound.size(); ++i) {
        // Without wrap the buffer was just grown to fit, so the modulo is the identity. With wrap,
        // frames past the end fold round, more than once if the sound is longer than the buffer.
        const size_t at = (start + i) % n;
        left[at] += sound[i] * gl;
        right[at] += sound[i] * gr;
    }
}

float Stereo::Peak() const
{
    float peak = 0.f;
    for (size_t i = 0; i < Frames(); ++i)
        peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    return peak;
}

void Stereo::NormalisePeak(float dbfs)
{
    const float peak = Peak();
    // A silent or empty buffer is left as it is instead of being divided by a zero peak.
    if (peak <= 0.f)
        return;
    // For example, a target of -1 dBFS gives 0.891, so a peak of 0.5 is scaled by about 1.78.
    const float k = std::pow(10.f, dbfs / 20.f) / peak;
    for (size_t i = 0; i < Frames(); ++i) {
        left[i] *= k;
        right[i] *= k;
    }
}

} // namespace assetgen::audio
