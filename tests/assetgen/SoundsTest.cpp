#include "Sounds.h"
#include "audio/Effects.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace assetgen;

namespace {

const std::vector<SoundAsset>& AllSounds()
{
    static const std::vector<SoundAsset> sounds = MakeSounds();
    return sounds;
}

struct Decoded {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<float> left, right;
};

struct Source {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

size_t ReadBytes(void* out, size_t size, size_t count, void* source)
{
    auto* s = static_cast<Source*>(source);
    const size_t n = std::min(size * count, s->bytes->size() - s->at);
    std::memcpy(out, s->bytes->data() + s->at, n);
    s->at += n;
    return size ? n / size : 0;
}

// Decodes with libvorbisfile, the same library the game's mixer uses.
Decoded Decode(const std::vector<uint8_t>& bytes)
{
    Decoded d;
    Source source{&bytes};
    OggVorbis_File file;
    const ov_callbacks callbacks{ReadBytes, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0)
        return d;
    const vorbis_info* info = ov_info(&file, -1);
    d.channels = info->channels;
    d.rate = info->rate;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&file);
            return d;
        }
        if (n == 0)
            break;
        d.left.insert(d.left.end(), pcm[0], pcm[0] + n);
        d.right.insert(d.right.end(), pcm[d.channels > 1 ? 1 : 0], pcm[d.channels > 1 ? 1 : 0] + n);
    }
    ov_clear(&file);
    d.ok = true;
    return d;
}

double Rms(const std::vector<float>& s, size_t from, size_t count)
{
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / count);
}

} // namespace

TEST(Sounds, AreTheTwentySevenTheGameLoads)
{
    // The resource table's sound entries in order; files are name + ".ogg".
    const char* expected[] = {
        "button_disabled", "button_over", "button_play_press", "button_press", "close_pocket",
        "element_arrive", "element_connection_high", "element_connection_med", "element_connection_low",
        "element_pickup", "element_put", "element_rotation", "element_rotation_wrong", "game_01", "game_02",
        "groups_arrive", "gui_click", "level_win", "puzzle_over", "puzzle_selection", "tools_hint", "tools_sort",
        "use_pocket", "window_close", "window_open", "tools_on", "tools_off",
    };
    const std::vector<SoundAsset>& sounds = AllSounds();
    ASSERT_EQ(sounds.size(), std::size(expected));
    for (size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_EQ(sounds[i].name, expected[i]);
        EXPECT_EQ(sounds[i].file, std::string(expected[i]) + ".ogg");
        EXPECT_EQ(sounds[i].music, sounds[i].name == "game_01" || sounds[i].name == "game_02") << sounds[i].name;
    }
}

TEST(Sounds, DecodeAsStereoVorbisAtTheMixerRateWithoutClipping)
{
    for (const SoundAsset& s : AllSounds()) {
        SCOPED_TRACE(s.name);
        const Decoded d = Decode(s.ogg);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.channels, 2);
        EXPECT_EQ(d.rate, 22050);
        ASSERT_FALSE(d.left.empty());
        float peak = 0.f;
        for (size_t i = 0; i < d.left.size(); ++i)
            peak = std::max({peak, std::fabs(d.left[i]), std::fabs(d.right[i])});
        // Loud enough to hear, and clear of full scale even after lossy coding.
        EXPECT_GT(peak, 0.25f);
        EXPECT_LT(peak, 0.985f);
        if (s.music)
            EXPECT_GE(d.left.size(), 40u * 22050u);
        else
            EXPECT_LT(d.left.size(), 5u * 22050u);
    }
}

TEST(Sounds, MusicLoopsWithoutAClick)
{
    for (const SoundAsset& s : AllSounds()) {
        if (!s.music)
            continue;
        SCOPED_TRACE(s.name);
        const Decoded d = Decode(s.ogg);
        ASSERT_TRUE(d.ok);
        const size_t n = d.left.size();
        for (const std::vector<float>* ch : {&d.left, &d.right}) {
            const std::vector<float>& x = *ch;
            // The step from the last sample back to the first must look like
            // any other step of the tune...
            std::vector<float> steps(n - 1);
            for (size_t i = 0; i + 1 < n; ++i)
                steps[i] = std::fabs(x[i + 1] - x[i]);
            std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
            const float typical = steps[steps.size() * 99 / 100];
            EXPECT_LE(std::fabs(x[0] - x[n - 1]), typical);
            // ...and the level must carry on: no fade in or out at the ends.
            const double whole = Rms(x, 0, n);
            const size_t second = 22050;
            for (const double end : {Rms(x, 0, second), Rms(x, n - second, second)})
                EXPECT_LT(std::fabs(20.0 * std::log10(end / whole)), 8.0);
        }
    }
}

TEST(Sounds, EffectsRenderIdenticallyEveryTime)
{
    for (const char* name : {"element_connection_high", "level_win", "tools_sort"}) {
        const audio::Stereo a = audio::MakeEffect(name), b = audio::MakeEffect(name);
        EXPECT_TRUE(a.left == b.left && a.right == b.right) << name;
    }
}
