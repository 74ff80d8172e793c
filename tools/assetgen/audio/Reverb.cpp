/*
 * Adds a Schroeder-style reverb, eight parallel damped combs feeding four allpasses in series, to
 * a Stereo buffer. The right channel's delays are 12 samples longer than the left's, so the two
 * channels decorrelate. AddReverb extends the buffer by a tail before mixing. AddLoopedReverb
 * renders the loop twice and keeps the second pass, so the end's tail feeds the start and the
 * result stays periodic.
 */
#include "Reverb.h"

#include <array>
#include <vector>

namespace assetgen::audio {

namespace {

class Comb {
public:
    explicit Comb(size_t length) : buffer_(length, 0.f) {}
    float Process(float x, float feedback, float damp)
    {
        const float out = buffer_[pos_];
        // store_ is a one-pole low-pass in the feedback path: a higher damp keeps more of the
        // previous value, so highs die faster.
        store_ = out * (1.f - damp) + store_ * damp;
        buffer_[pos_] = x + store_ * feedback;
        pos_ = (pos_ + 1) % buffer_.size();
        return out;
    }

private:
    std::vector<float> buffer_;
    size_t pos_ = 0;
    float store_ = 0.f;
};

class Allpass {
public:
    explicit Allpass(size_t length) : buffer_(length, 0.f) {}
    float Process(float x)
    {
        const float b = buffer_[pos_];
        buffer_[pos_] = x + b * 0.5f;
        pos_ = (pos_ + 1) % buffer_.size();
        // Allpass with fixed 0.5 gain: the output is the delayed value minus the input.
        return b - x;
    }

private:
    std::vector<float> buffer_;
    size_t pos_ = 0;
};

// Delay lengths tuned for 44.1 kHz rooms, halved for our rate.
constexpr std::array<size_t, 8> kCombs = {558, 594, 638, 678, 711, 745, 778, 806};
constexpr std::array<size_t, 4> kAllpasses = {278, 220, 170, 113};
constexpr size_t kSpread = 12;

// Wet signal of one channel.
std::vector<float> Wet(const std::vector<float>& in, const Room& room, size_t spread)
{
    std::vector<Comb> combs;
    for (size_t len : kCombs)
        combs.emplace_back(len + spread);
    std::vector<Allpass> passes;
    for (size_t len : kAllpasses)
        passes.emplace_back(len + spread);
    // Feedback runs from 0.7 at size 0 to 0.98 at size 1, giving longer rings.
    const float feedback = 0.7f + 0.28f * room.size;
    std::vector<float> out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        // The input is scaled by 0.015 before eight combs are summed; the callers scale the wet
        // signal back up by 3·wet.
        const float x = in[i] * 0.015f;
        float sum = 0.f;
        for (Comb& c : combs)
            sum += c.Process(x, feedback, room.damping);
        for (Allpass& a : passes)
            sum = a.Process(sum);
        out[i] = sum;
    }
    return out;
}

} // namespace

void AddReverb(Stereo& sound, const Room& room, double tail)
{
    const size_t frames = sound.Frames() + ToFrames(tail);
    sound.left.resize(frames, 0.f);
    sound.right.resize(frames, 0.f);
    const std::vector<float> wl = Wet(sound.left, room, 0), wr = Wet(sound.right, room, kSpread);
    for (size_t i = 0; i < frames; ++i) {
        sound.left[i] += wl[i] * room.wet * 3.f;
        sound.right[i] += wr[i] * room.wet * 3.f;
    }
}

void AddLoopedReverb(Stereo& loop, const Room& room)
{
    const size_t n = loop.Frames();
    // In the second copy the combs are already filled by the first pass, so index n + i holds the
    // steady-state wet signal for frame i, including what the loop's end rings into.
    std::vector<float> l2(loop.left), r2(loop.right);
    l2.insert(l2.end(), loop.left.begin(), loop.left.end());
    r2.insert(r2.end(), loop.right.begin(), loop.right.end());
    const std::vector<float> wl = Wet(l2, room, 0), wr = Wet(r2, room, kSpread);
    for (size_t i = 0; i < n; ++i) {
        loop.left[i] += wl[n + i] * room.wet * 3.f;
        loop.right[i] += wr[n + i] * room.wet * 3.f;
    }
}

} // namespace assetgen::audio
