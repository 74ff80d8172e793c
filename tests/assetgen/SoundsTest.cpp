/*
 * Checks the generated sound assets against the game's resource table and the mixer's format.
 * TableSounds expands the table's X-macros to collect the sound section in order, and AllSounds
 * caches one MakeSounds run for every test. Decode feeds each asset's Ogg bytes through
 * libvorbisfile with an in-memory read callback and returns per-channel float samples. The tests
 * compare names and files, check rate, channels, peak level and length, check that music wraps
 * from its end to its start without a jump, and check that effects render the same way twice.
 */
#include "Sounds.h"
#include "audio/Effects.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace assetgen;

namespace {

// The sound section of the game's default resource table: entry name and file,
// in the table's order.
std::vector<std::pair<std::string, std::string>> TableSounds()
{
    std::vector<std::pair<std::string, std::string>> sounds;
    std::string section;
// Only RES_SECTION, RES_ENTRY and RES_END expand to code. An entry is kept while the last section
// seen is "sound", and RES_END clears the section so later entries are not taken.
#define RES_ROOT(element, def, global)
#define RES_FONT(element, def, space, global, spaceGlobal)
#define RES_SECTION(name) section = #name;
#define RES_ENTRY(element, def, global) \
    if (section == "sound")             \
        sounds.emplace_back(#element, def);
#define RES_END() section.clear();
#include "GAME/RESOURCE_TABLE.inc"
#undef RES_ROOT
#undef RES_FONT
#undef RES_SECTION
#undef RES_ENTRY
#undef RES_END
    return sounds;
}

const std::vector<SoundAsset>& AllSounds()
{
    static const std::vector<SoundAsset> sounds = MakeSounds();
    return sounds;
}

// ok stays false unless the stream decodes to its end. left and right always grow by the same
// count, so they can be indexed together.
struct Decoded {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<float> left, right;
};

// A read cursor over a borrowed byte vector; at is the next byte to hand out.
struct Source {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

size_t ReadBytes(void* out, size_t size, size_t count, void* source)
{
    auto* s = static_cast<Source*>(source);
    // The read is clamped to the bytes left, so at the end reads come back short and then return
    // 0, which libvorbisfile takes as end of stream. For example, size 1 and count 4096 with 100
    // bytes left returns 100. A zero size returns 0 instead of dividing.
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
    // Only the read callback is given, so the stream cannot seek and libvorbisfile never closes
    // the source, which lives on this stack frame.
    const ov_callbacks callbacks{ReadBytes, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0)
        return d;
    const vorbis_info* info = ov_info(&file, -1);
    d.channels = info->channels;
    d.rate = info->rate;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns up to 4096 samples per channel. A negative result is an error and zero means the
        // end; both are handled below before any samples are copied.
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&file);
            return d;
        }
        if (n == 0)
            break;
        d.left.insert(d.left.end(), pcm[0], pcm[0] + n);
        // A mono stream copies channel 0 into right as well, so the stereo loops later can read
        // right[i] for every i.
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
    const std::vector<std::pair<std::string, std::string>> expected = TableSounds();
    // Pins the table's sound count, so adding or removing a sound in the table fails here until
    // the generator follows.
    ASSERT_EQ(expected.size(), 27u);
    const std::vector<SoundAsset>& sounds = AllSounds();
    ASSERT_EQ(sounds.size(), expected.size());
    for (size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_EQ(sounds[i].name, expected[i].first);
        EXPECT_EQ(sounds[i].file, expected[i].second);
        EXPECT_EQ(sounds[i].file, expected[i].first + ".ogg");
        // Exactly game_01 and game_02 must be flagged as music; every other entry must be an
        // effect.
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
            // Takes the 99th percentile of the absolute sample-to-sample steps. With n samples
            // there are n-1 steps, and nth_element puts the value at index (n-1)*99/100 in place
            // without a full sort.
            std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
            const float typical = steps[steps.size() * 99 / 100];
            EXPECT_LE(std::fabs(x[0] - x[n - 1]), typical);
            // ...and the level must carry on: no fade in or out at the ends.
            const double whole = Rms(x, 0, n);
            // One second at 22050 Hz is taken at each end. Its RMS must be within 8 dB of the
            // whole track: an end at half the overall RMS is about -6 dB and passes, while a
            // quarter is about -12 dB and fails.
            const size_t second = 22050;
            for (const double end : {Rms(x, 0, second), Rms(x, n - second, second)})
                EXPECT_LT(std::fabs(20.0 * std::log10(end / whole)), 8.0);
        }
    }
}

TEST(Sounds, EffectsRenderIdenticallyEveryTime)
{
    for (const char* name : {"element_connection_high", "level_win", "tools_sort"}) {
        // Two separate renders of one effect must match sample for sample on both channels.
        const audio::Stereo a = audio::MakeEffect(name), b = audio::MakeEffect(name);
        EXPECT_TRUE(a.left == b.left && a.right == b.right) << name;
    }
}
