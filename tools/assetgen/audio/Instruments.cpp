/*
 * Synthesises each mono voice sample by sample into a buffer sized with ToFrames, taking time from
 * the sample index. Tonal voices combine FM phases, Oscillator objects or a Karplus-Strong delay
 * line with Strike or Adsr gains. Noise voices pass NoiseSource output through a Biquad that is
 * retuned every few samples. Oscillator, filter and noise state is created inside each call, so
 * voices do not share state, and with the same seed a voice renders the same samples.
 */
#include "Instruments.h"

#include "Filters.h"
#include "Oscillators.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

namespace {

constexpr double kTwoPi = 6.283185307179586;

double Seconds(size_t i) { return static_cast<double>(i) / kRate; }

} // namespace

Mono Bell(double hz, double seconds, float brightness)
{
    Mono out(ToFrames(seconds));
    double pc = 0.0, pm = 0.0, pm2 = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // The modulation index starts at 2.5·brightness and settles to 0.3·brightness, which
        // darkens the bell as it rings.
        const double index = brightness * (2.2 * std::exp(-t * 3.0) + 0.3);
        // Phases are accumulated in cycles. The modulator ratios of 3.5 and 7.1 to the carrier
        // give the inharmonic spectrum.
        pm += hz * 3.5 / kRate;
        pm2 += hz * 7.1 / kRate;
        pc += hz / kRate;
        const double mod = std::sin(kTwoPi * pm) * index + std::sin(kTwoPi * pm2) * index * 0.2;
        // The 2.76 partial is a scaled carrier phase and fades faster than the main tone (e^-4t).
        const double v = std::sin(kTwoPi * pc + mod) + 0.25 * std::sin(kTwoPi * pc * 2.76) * std::exp(-t * 4.0);
        // The decay scales with length; for example, a 2 s bell has tau 0.56 s.
        out[i] = static_cast<float>(v * Strike(t, 0.002, seconds * 0.28));
    }
    return out;
}

Mono ElectricPiano(double hz, double seconds)
{
    Mono out(ToFrames(seconds));
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        phase += hz / kRate;
        // Carrier and modulator share one phase: a 1:1 FM ratio.
        const double index = 1.6 * std::exp(-t * 5.0) + 0.15;
        const double v = std::sin(kTwoPi * phase + std::sin(kTwoPi * phase) * index);
        // The last factor fades to zero at `seconds` at a rate of 40/s, so the buffer ends without
        // a click; with 0.1 s left it is about 0.98.
        out[i] = static_cast<float>(v * Strike(t, 0.004, seconds * 0.35) * (1.0 - std::exp(-(seconds - t) * 40.0)));
    }
    return out;
}

Mono Pluck(double hz, double seconds, uint64_t seed, float brightness)
{
    // The delay line length is the period in samples, rounded and at least 2 so each sample has a
    // neighbour to average. The pitch is therefore kRate / period.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / hz + 0.5));
    std::vector<float> line(period);
    NoiseSource noise(seed);
    // The cutoff runs from 600 Hz at brightness 0 to 6600 Hz at brightness 1 and colours the
    // initial noise burst.
    OnePole soften(600.0 + 6000.0 * brightness);
    for (float& s : line)
        s = soften.Process(noise.Next());
    Mono out(ToFrames(seconds));
    size_t pos = 0;
    const float decay = 0.996f;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t next = (pos + 1) % period;
        const float v = line[pos];
        // Each pass averages neighbours and scales by 0.996, which low-passes and shortens the
        // string, so the tone dulls as it decays.
        line[pos] = (v + line[next]) * 0.5f * decay;
        // This end fade works like the piano's, with rate 30/s.
        out[i] = v * (1.f - static_cast<float>(std::exp(-(seconds - Seconds(i)) * 30.0)));
        pos = next;
    }
    return out;
}

Mono Marimba(double hz, double seconds)
{
    Mono out(ToFrames(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // Partials at ratios 3.93 and 9.2 each have their own Strike. The time constants are 0.45,
        // 0.05 and 0.015 s, so the upper partials vanish first.
        const double v = std::sin(kTwoPi * hz * t) * Strike(t, 0.003, 0.45) +
                         0.35 * std::sin(kTwoPi * hz * 3.93 * t) * Strike(t, 0.001, 0.05) +
                         0.12 * std::sin(kTwoPi * hz * 9.2 * t) * Strike(t, 0.001, 0.015);
        out[i] = static_cast<float>(v * (1.0 - std::exp(-(seconds - t) * 30.0)));
    }
    return out;
}

Mono Pad(const std::vector<double>& hz, double held, const Adsr& envelope, double cutoff)
{
    // Voices are summed into one buffer of held plus release, and each is divided by the voice
    // count so a bigger chord is not louder.
    Mono out(ToFrames(envelope.Length(held)));
    static constexpr double kDetune[3] = {-0.006, 0.0, 0.0065};
    for (size_t v = 0; v < hz.size(); ++v) {
        // Start phases are offset by voice index so stacked voices do not begin in step.
        Oscillator saws[3] = {Oscillator(Wave::Saw, 0.13 * v), Oscillator(Wave::Saw, 0.41 + 0.07 * v),
                              Oscillator(Wave::Saw, 0.77 + 0.11 * v)};
        Biquad tone(Biquad::Kind::LowPass, cutoff, 0.7);
        // Retuning every 64 samples is enough for a slow swell. The cutoff swings between 0.55×
        // and 1.05× `cutoff`, offset per voice by v.
        for (size_t i = 0; i < out.size(); ++i) {
            float s = 0.f;
            for (int k = 0; k < 3; ++k)
                s += saws[k].Next(hz[v] * (1.0 + kDetune[k]));
            // A slow swell in the filter keeps the pad breathing.
            if (i % 64 == 0)
                tone.Tune(cutoff * (0.8 + 0.25 * std::sin(Seconds(i) * 0.9 + v)), 0.7);
            out[i] += tone.Process(s / 3.f) * envelope.At(Seconds(i), held) / static_cast<float>(hz.size());
        }
    }
    return out;
}

Mono SoftBass(double hz, double held)
{
    // A 40 ms attack and a 0.4 s release, so the output is held + 0.4 s long.
    const Adsr env{0.04, 0.3, 0.75, 0.4};
    Mono out(ToFrames(env.Length(held)));
    Oscillator sine(Wave::Sine), tri(Wave::Triangle);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = (sine.Next(hz) * 0.8f + tri.Next(hz) * 0.2f) * env.At(Seconds(i), held);
    return out;
}

Mono Brass(double hz, double held)
{
    const Adsr env{0.05, 0.25, 0.8, 0.35};
    Mono out(ToFrames(env.Length(held)));
    Oscillator a(Wave::Saw), b(Wave::Saw, 0.3);
    Biquad tone(Biquad::Kind::LowPass, hz * 2.0, 1.0);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // The cutoff is hz·(2.5 + 4·(1-e^-12t)·e^-1.5t). It starts at 2.5·hz, rises as the attack
        // opens, then sinks back toward 2.5·hz.
        if (i % 32 == 0)
            tone.Tune(hz * (1.5 + 4.0 * (1.0 - std::exp(-t * 12.0)) * std::exp(-t * 1.5) + 1.0), 1.0);
        // Vibrato of ±0.4% at 5.5 Hz fades in over the first third of a second.
        const float vib = static_cast<float>(1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t * 3.0));
        out[i] = tone.Process((a.Next(hz * vib) + b.Next(hz * 1.003 * vib)) * 0.5f) * env.At(t, held);
    }
    return out;
}

Mono Swish(double seconds, double fromHz, double toHz, double q, uint64_t seed)
{
    Mono out(ToFrames(seconds));
    NoiseSource noise(seed);
    Biquad band(Biquad::Kind::BandPass, fromHz, q);
    for (size_t i = 0; i < out.size(); ++i) {
        // t is normalised to 0..1 over the sound, so the sweep and the swell fit any length.
        const double t = Seconds(i) / seconds;
        if (i % 16 == 0)
            band.Tune(fromHz * std::pow(toHz / fromHz, t), q);
        // The 0.8 power moves the sin² peak earlier, to where t^0.8 = 0.5, about t = 0.42.
        const double shape = std::sin(3.141592653589793 * std::pow(t, 0.8));
        out[i] = band.Process(noise.Next()) * static_cast<float>(shape * shape);
    }
    return out;
}

Mono Click(double seconds, double hz, uint64_t seed)
{
    Mono out(ToFrames(seconds));
    NoiseSource noise(seed);
    Biquad band(Biquad::Kind::BandPass, hz * 3.0, 1.2);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double body = std::sin(kTwoPi * hz * t) * Strike(t, 0.0005, seconds * 0.25);
        // A 4 ms noise burst boosted 2.5× sits over a body whose decay lasts a quarter of the
        // sound.
        const double tick = band.Process(noise.Next()) * Strike(t, 0.0003, 0.004) * 2.5;
        out[i] = static_cast<float>(body * 0.7 + tick);
    }
    return out;
}

Mono Blip(double fromHz, double toHz, double seconds, double cutoff)
{
    Mono out(ToFrames(seconds));
    Oscillator tri(Wave::Triangle), sine(Wave::Sine);
    OnePole tone(cutoff);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i) / seconds;
        // The glide completes at two thirds of the length (t·1.5 reaches 1) and then holds toHz.
        const double hz = fromHz * std::pow(toHz / fromHz, std::min(1.0, t * 1.5));
        // Gain ramps up over the first 4% and then falls as (1 - t)², reaching zero at the end.
        const float env = static_cast<float>(std::min(1.0, t * 25.0) * std::pow(1.0 - t, 2.0));
        out[i] = tone.Process(tri.Next(hz) * 0.5f + sine.Next(hz) * 0.5f) * env;
    }
    return out;
}

Mono Thump(double hz, double seconds)
{
    Mono out(ToFrames(seconds));
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        // The frequency starts at 1.4·hz and drops toward 0.6·hz with a 40 ms time constant.
        phase += hz * (0.6 + 0.8 * std::exp(-t * 25.0)) / kRate;
        out[i] = static_cast<float>(std::sin(kTwoPi * phase) * Strike(t, 0.002, seconds * 0.3));
    }
    return out;
}

} // namespace assetgen::audio
