// Sounds on SDL_mixer with the dummy audio driver.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ST/ST_GAME.h"
#include "ST/ST_SS.h"
#include "ST/iFile.h"
#include "ST/platform/PlatformHeadless.h"
#include "tests/support/DebugLog.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavFixture.h"
#include "tools/packwriter/PackWriter.h"

using namespace ZOT;

// Each test gets its own ST_SS; SetUp stops if the dummy driver did not start.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sys.inited) << "dummy audio driver expected";
        // The mixer marks a paused channel with the SDL tick count, which is still 0
        // during the first millisecond after SDL starts.
        SDL_Delay(2);
        // -1 means every channel: all earlier sounds are halted and any pause lifted, so no test
        // sees another's channels.
        Mix_HaltChannel(-1);
        Mix_Resume(-1);
    }
    // Builds a WAV of the given length in memory; the returned sound is owned by the caller.
    std::unique_ptr<ST_A> Make(int ms) {
        std::string wav = testsupport::MakeWav(ms);
        return std::unique_ptr<ST_A>(sys.GetSound(wav.data(), static_cast<unsigned>(wav.size())));
    }
    ST_SS sys;
};

TEST_F(SoundTest, VolumeIsAFractionOfTheMixerScale) {
    auto s = Make(50);
    ASSERT_NE(s->music, nullptr);
    struct Case {
        float v;
        int mixer;
    };
    // The mixer's scale runs 0 to 128, so 0.3 gives 38.4, stored as 38, and 0.5 gives 64.
    for (const Case c : {Case{0.3f, 38}, Case{1.0f, 128}, Case{0.0f, 0}, Case{0.5f, 64}}) {
        s->setVolume(c.v);
        // A volume of -1 reads the chunk's volume without changing it.
        EXPECT_EQ(Mix_VolumeChunk(s->music, -1), c.mixer) << c.v;
    }
}

TEST_F(SoundTest, SingleAndMultistreamPlays) {
    auto loop = Make(200);
    loop->setRepeat(true);
    EXPECT_EQ(loop->Render(0), 0);
    const int first = loop->m_channel;
    // m_channel keeps only the newest voice, so Stop halts that one and the first keeps playing.
    EXPECT_EQ(loop->Render(0), 0);  // a second voice; the channel follows the newest
    EXPECT_NE(loop->m_channel, first);
    EXPECT_EQ(Mix_Playing(-1), 2);
    loop->Stop();
    EXPECT_EQ(Mix_Playing(first), 1);
    EXPECT_EQ(Mix_Playing(loop->m_channel), 0);

    auto multi = Make(200);
    multi->setMultistriam(true);
    EXPECT_EQ(multi->Render(0), 0);
    EXPECT_EQ(multi->Render(0), 0);
    // Both multistream voices play beside the looping voice left from above, three in all.
    EXPECT_EQ(Mix_Playing(-1), 3);
    multi->setMultistriam(false);
    EXPECT_EQ(multi->Render(0), 1);  // refused once multistream has played
}

TEST_F(SoundTest, NeverPlayedSoundPausesAndResumesEveryChannel) {
    auto music = Make(300);
    music->setRepeat(true);
    music->Render(0);
    auto effect = Make(300);
    effect->Render(0);
    auto idle = Make(50);
    // Never rendered, the sound has no channel, and Pause and Resume then act on every channel.
    ASSERT_EQ(idle->m_channel, -1);
    idle->Pause();
    EXPECT_EQ(Mix_Paused(music->m_channel), 1);
    EXPECT_EQ(Mix_Paused(effect->m_channel), 1);
    idle->Resume();
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(SoundTest, UndecodableDataMakesASilentSound) {
    std::string junk = "OggS but not really a sound at all";
    std::unique_ptr<ST_A> s(sys.GetSound(junk.data(), static_cast<unsigned>(junk.size())));
    ASSERT_NE(s, nullptr);
    // Undecodable data still gives an object, with no chunk; every call on it succeeds or does
    // nothing, and nothing plays.
    EXPECT_EQ(s->music, nullptr);
    EXPECT_EQ(s->Render(0), 0);
    s->setVolume(1);
    s->Pause();
    EXPECT_EQ(Mix_Playing(-1), 0);
    std::unique_ptr<ST_A> missing(sys.GetSound("/no/such/sound.ogg"));
    EXPECT_EQ(missing->music, nullptr);
}

TEST(GameSound, LoadsFromTheCurrentPackOrLogsWhy) {
    testsupport::TempDir dir;
    const std::string pack = dir / "music";
    ASSERT_TRUE(packwriter::WritePack(pack, {{"click.ogg", testsupport::MakeWav(40)}}, "lyric.wav"));
    platform::UseHeadless();
    auto game = std::make_unique<ST_GAME>();

    // GetSound reads from the pack and password held in the global ifile; they are cleared at the
    // end because this pointer dies with the local string.
    ifile.ZipCurrentPack = pack.c_str();
    ifile.ZipCurrentPass = "lyric.wav";
    std::unique_ptr<ST_A> s(game->GetSound("click.ogg"));
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->music, nullptr);
    EXPECT_EQ(s->Render(0), 0);

    struct Case {
        const char* pack;
        const char* pass;
        const char* name;
        const char* log;
    };
    const std::string missing = dir / "none";
    // Each case fails at a different step and prints its own message, which is searched for in the
    // captured output.
    const Case cases[] = {
        {missing.c_str(), "lyric.wav", "click.ogg", "ZipSound error open sound"},
        {pack.c_str(), "lyric.wav", "Click.ogg", "ZIP ERROR FIND FILE"},
        {pack.c_str(), "tqmv8", "click.ogg", "ZIP error read file"},
    };
    testsupport::DebugLog trace;
    for (const Case& c : cases) {
        ifile.ZipCurrentPack = c.pack;
        ifile.ZipCurrentPass = c.pass;
        testing::internal::CaptureStdout();
        EXPECT_EQ(game->GetSound(c.name), nullptr);
        EXPECT_NE(testing::internal::GetCapturedStdout().find(c.log), std::string::npos) << c.log;
    }
    ifile.ZipCurrentPack = nullptr;
    ifile.ZipCurrentPass = nullptr;
}
