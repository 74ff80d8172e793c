// set.bin on disk: every field at its offset, the screen rule SaveSettings hands
// the engine and damaged records. (Failed writes: tests/robust/write_faults_test.cpp.)

#include <cmath>
#include <functional>
#include <limits>
#include <pugixml.hpp>

#include "GAME/GLOBAL_VARIBLES.h"
#include "tests/profile/ProfileTest.h"

using testsupport::ReadBytes;

// Every field is set to a value other than a new player's. The whole saved file is then compared
// byte for byte with a hand-built image.
TEST_F(ProfileTest, EveryFieldLandsAtItsOffset) {
    MakePlayer("Маша", NewPlayerImage().bytes);
    GAME::PROFILE& p = Start();
    GAME::PUZZLE_PLAYER_PROFILE& s = *p.GetSettings();
    s.iScreenVariant = 1920 * 1080;
    s.bFScreen = true;
    s.bFastCollector = true;
    s.color = static_cast<std::int32_t>(C_COLOR_BACKGROUND_2);
    for (int i = 0; i < 7; ++i) s.t[i] = static_cast<std::uint8_t>(i + 1);
    s.fMusicVolume = 0.25f;
    s.fSoundVolume = 0.75f;
    std::memcpy(s.name, "carried", 7);
    s.bCursor = false;
    s.bShowHelp = true;
    s.itime = 3600;
    s.nCompleted = 12;
    s.score = 123456;
    s.pieces = 789;
    s.diference = 0x0A;  // last, so the stored 0x0D 0x0A shifts no other field
    p.SaveSettings();

    // Record layout: mode at 0, flags at 4 and 5, colour at 8, the seven t bytes at 12 to 18,
    // volumes at 20 and 24, and name at 28. The bytes at 48 and 49 are the cursor and help flags.
    // Time, completed count, score and pieces follow at 52, 56, 60 and 64.
    RecordImage r;
    r.Put<std::int32_t>(0, 1920 * 1080)
        .Put<std::uint8_t>(4, 1)
        .Put<std::uint8_t>(5, 1)
        .Put<std::uint32_t>(8, 0xFF95ABFDu)
        .Put<float>(20, 0.25f)
        .Put<float>(24, 0.75f)
        .Put<std::uint8_t>(48, 0)
        .Put<std::uint8_t>(49, 1)
        .Put<std::int32_t>(52, 3600)
        .Put<std::int32_t>(56, 12)
        .Put<std::uint32_t>(60, 123456)
        .Put<std::uint32_t>(64, 789);
    for (int i = 0; i < 7; ++i) r.Put<std::uint8_t>(12 + i, static_cast<std::uint8_t>(i + 1));
    std::memcpy(&r.bytes[28], "carried", 7);
    // The file holds the first 72 bytes, then diference's 0x0A written as 0x0D 0x0A, then three
    // zero bytes. That makes 77 bytes on disk for the 76-byte record in memory.
    EXPECT_EQ(ReadBytes(SetBin("Маша")), r.bytes.substr(0, 72) + "\x0D\x0A" + std::string(3, '\0'));
}

// SaveSettings turns the record's mode into game.xml's resX, resY and FullScreen. The engine's
// answer is written back into the in-memory flag.
TEST_F(ProfileTest, SavingHandsTheEngineTheChosenScreen) {
    struct Case {
        std::int32_t variant;
        bool fullScreen;
        int resX, resY;
        bool configFullScreen;  // also the record's flag afterwards
    };
    const Case cases[] = {
        {0, false, 1920, 1080, true},           // the desktop's own size is always full screen
        {1024 * 768, true, 1024, 768, true},    // a fixed mode keeps the player's flag
        {1440 * 900, false, 1440, 900, false},
        {1920 * 1080, true, 1920, 1080, true},
        {12345, true, 1024, 768, false},        // no mode: the engine's configuration stays
    };
    MakePlayer("Маша", NewPlayerImage().bytes);
    GAME::PROFILE& p = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        p.GetSettings()->iScreenVariant = c.variant;
        p.GetSettings()->bFScreen = c.fullScreen;
        p.SaveSettings();
        // The in-memory flag takes the configuration's value. For example, variant 0 with windowed
        // chosen comes back true.
        EXPECT_EQ(p.GetSettings()->bFScreen, c.configFullScreen);
        // The file keeps the flag as the player left it.
        EXPECT_EQ(RecordImage{ReadBytes(SetBin("Маша"))}.Get<std::uint8_t>(4), c.fullScreen ? 1 : 0);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((GameDir() / "game.xml").c_str()));
        // game.xml is a Config root holding one Main element, so Main is the first child of the
        // first child.
        const pugi::xml_node main = doc.first_child().first_child();
        EXPECT_EQ(main.attribute("resX").as_int(), c.resX);
        EXPECT_EQ(main.attribute("resY").as_int(), c.resY);
        EXPECT_EQ(main.attribute("FullScreen").as_bool(), c.configFullScreen);
        // Back to the windowed 1024 x 768 the unknown mode falls back to.
        game.game->CreateConfig(1024, 768, false, false);
    }
}

// Each case writes a file, starts the profile and compares the 76 loaded bytes with good after the
// case's expect edit. Anything the file cannot hold comes back as the listed default.
TEST_F(ProfileTest, DamagedRecordLoadsWithDefaultsForWhatNoSettingCanHold) {
    RecordImage good = NewPlayerImage();
    // good sets the volumes exactly at the range ends 0.0 and 1.0. The intact case therefore shows
    // both ends are accepted as they are.
    good.Put<std::uint8_t>(5, 1)
        .Put<std::uint32_t>(8, 0xFFD4FFC3u)  // the second swatch
        .Put<float>(20, 0.0f)
        .Put<float>(24, 1.0f)
        .Put<std::uint32_t>(60, 4242);
    using Edit = std::function<void(RecordImage&)>;
    struct Case {
        const char* what;
        std::function<std::string()> file;
        Edit expect;  // applied to `good`
    };
    // with(edit) returns a file maker that copies good, applies edit and returns the copy's bytes.
    // The edit is copied into the maker.
    auto with = [&](Edit edit) {
        return [=] {
            RecordImage r = good;
            edit(r);
            return r.bytes;
        };
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"intact", with([](RecordImage&) {}), [](RecordImage&) {}},
        {"short file: the rest stays zero",
         [&] { return good.bytes.substr(0, 10); },
         [](RecordImage& r) {
             // A 10-byte file fills bytes 0 to 9 only, so the colour at 8 is cut in half. It comes
             // back as 0xFFFFFFFF, the same value a colour that is not opaque gets.
             RecordImage cut;
             std::memcpy(cut.bytes.data(), r.bytes.data(), 10);
             cut.Put<std::uint32_t>(8, 0xFFFFFFFFu);
             r = cut;
         }},
        {"long file", [&] { return good.bytes + std::string(30, '\x5A'); }, [](RecordImage&) {}},
        {"music volume above 1", with([](RecordImage& r) { r.Put<float>(20, 1.5f); }),
         [](RecordImage& r) { r.Put<float>(20, 0.3f); }},
        {"sound volume below 0", with([](RecordImage& r) { r.Put<float>(24, -0.1f); }),
         [](RecordImage& r) { r.Put<float>(24, 0.3f); }},
        {"music volume NaN", with([&](RecordImage& r) { r.Put<float>(20, nan); }),
         [](RecordImage& r) { r.Put<float>(20, 0.3f); }},
        {"sound volume infinite", with([&](RecordImage& r) { r.Put<float>(24, inf); }),
         [](RecordImage& r) { r.Put<float>(24, 0.3f); }},
        // The options window shows such a colour with no swatch marked; it stays the player's.
        {"colour none of the swatches", with([](RecordImage& r) { r.Put<std::uint32_t>(8, 0xFF345678u); }),
         [](RecordImage& r) { r.Put<std::uint32_t>(8, 0xFF345678u); }},
        {"colour that is not opaque", with([](RecordImage& r) { r.Put<std::uint32_t>(8, 0x12345678u); }),
         [](RecordImage& r) { r.Put<std::uint32_t>(8, 0xFFFFFFFFu); }},
        {"bool bytes that are no bool",
         with([](RecordImage& r) {
             // Byte 5 at 0x37 comes back 0, while bytes 48 at 0xFF and 49 at 2 come back 1. Byte 4
             // needs no expected edit because the engine's value replaces it below.
             r.Put<std::uint8_t>(4, 7).Put<std::uint8_t>(5, 0x37).Put<std::uint8_t>(48, 0xFF).Put<std::uint8_t>(49, 2);
         }),
         [](RecordImage& r) { r.Put<std::uint8_t>(5, 0).Put<std::uint8_t>(48, 1).Put<std::uint8_t>(49, 1); }},
        {"unknown screen mode", with([](RecordImage& r) { r.Put<std::int32_t>(0, 999); }), [](RecordImage&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakePlayer("Маша", c.file());
        GAME::PROFILE& p = Start();
        RecordImage expected = good;
        c.expect(expected);
        // The mode and byte 4 always follow the engine's 1024 x 768 windowed configuration,
        // whatever the file held. That is why the unknown-mode case expects no edit.
        expected.Put<std::int32_t>(0, 1024 * 768).Put<std::uint8_t>(4, 0);  // from the engine
        // The whole 76-byte struct is compared raw, including any bytes between fields.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.GetSettings()), 76), expected.bytes);
    }
}
