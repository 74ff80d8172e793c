// Damaged copies of a real font description of the game through the engine's
// font: it is taken whole or refused with a log line, never half-read, and no
// number in it, nor any spacing the game sets, makes measuring or drawing text
// overflow.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/PackScope.h"
#include "ST/iFile.h"
#include "gfx/HELPERS/FontDescription.h"
#include "gfx/HELPERS/ZFONT.h"
#include "tests/gfx/HeadlessGame.h"
#include "tests/support/Malformed.h"

using ZOT::ZFONT;

namespace {

// Every glyph of the font: its printable ASCII and Cyrillic.
const char* const kSample = "Съешь же ещё этих мягких булок, да выпей чаю! 0123456789 The quick brown fox №5";

class FontRobust : public ::testing::Test {
protected:
    void SetUp() override {
        ZOT::iFile f;
        ASSERT_EQ(f.ZipLoad(fonts.c_str(), "PuzzleComix.fnt", kDefaultPackPassword), ZOT::iFile::ZipResult::Ok);
        original.assign(f.zipdata, f.ZipDataSize());
        f.ZipClearData();
    }

    // The description `text` read from the disk, its page from the fonts pack as
    // the game has it; what the font said while loading.
    std::unique_ptr<ZFONT> Load(const std::string& text, std::string& log) {
        const std::string path = (game.dir() / "variant.fnt").string();
        testsupport::WriteVariant(path, text);
        GAME::PackScope pack(fonts.c_str(), kDefaultPackPassword);
        testing::internal::CaptureStdout();
        auto font = std::make_unique<ZFONT>(path.c_str(), 0);
        log = testing::internal::GetCapturedStdout();
        return font;
    }

    // The real description with the first value of `attribute` (of the first
    // glyph, for a glyph's attribute) replaced.
    std::string Edited(const std::string& attribute, const std::string& value) const {
        std::string text = original;
        const std::size_t at = text.find(" " + attribute + "=\"", text.find(attribute == "id" ? "<char " : ""));
        EXPECT_NE(at, std::string::npos) << attribute;
        const std::size_t from = at + attribute.size() + 3;
        return text.replace(from, text.find('"', from) - from, value);
    }

    static void ExpectRefused(const ZFONT& f, const std::string& log) {
        EXPECT_NE(log.find(" refused: "), std::string::npos) << log;
        EXPECT_EQ(log.find("fontLoaded"), std::string::npos) << log;
        EXPECT_EQ(f.count, 0);
        EXPECT_EQ(f.letter, nullptr);
        EXPECT_EQ(f.size, 0);
    }

    HeadlessGame game{1024, 768, false};
    const std::string fonts = std::string(ZOT_GAME_DATA_DIR) + "/DATA/fonts";
    std::string original;
};

}  // namespace

TEST_F(FontRobust, EveryDamagedCopyOfARealFontIsRefusedOrTakenWhole) {
    std::string log;
    const int glyphs = Load(original, log)->count;
    ASSERT_GT(glyphs, 150);
    for (const testsupport::Variant& v : testsupport::TextVariants(original, 61, {32, 150, 24, 8, 2000})) {
        SCOPED_TRACE(v.name);
        testsupport::HangGuard guard(v);
        const std::unique_ptr<ZFONT> f = Load(v.bytes, log);
        if (log.find(" refused: ") != std::string::npos) {
            ExpectRefused(*f, log);
            continue;
        }
        EXPECT_EQ(f->count, glyphs) << "a font is whole or nothing";
        EXPECT_GE(f->size, 1);
        EXPECT_LE(f->size, ZOT::kMaxFontSize);
        for (const ZOT::ZOTLETTER* l = f->letter; l; l = l->next) {
            EXPECT_LE(std::abs(l->pixoffsety), ZOT::kMaxFontSize) << l->id;
            for (float t : {l->x, l->y, l->w, l->h}) EXPECT_TRUE(t >= 0 && t <= 1) << l->id;
        }
        EXPECT_GE(f->GetStringLenght(kSample), 0);
        f->spot = ZOT::ZENUM::MID;
        f->Rende(512, 384, kSample);
    }
}

TEST_F(FontRobust, ANumberTheFontCannotUseOrAShortDescriptionIsRefused) {
    // Cut just after a whole glyph, halfway through the list.
    const std::size_t half = original.find("/>", original.find("<char id=\"1040\"")) + 2;
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a huge size", Edited("size", "2147483647")},
        {"a negative size", Edited("size", "-24")},
        {"no size", Edited("size", "0")},
        {"a size with a unit", Edited("size", "24px")},
        {"a size larger than any screen", Edited("size", std::to_string(ZOT::kMaxFontSize + 1))},
        {"a huge yoffset", Edited("yoffset", "2000000000")},
        {"a huge negative yoffset", Edited("yoffset", "-2147483648")},
        {"a huge xoffset", Edited("xoffset", "2147483647")},
        {"a negative width", Edited("width", "-19")},
        {"a negative height", Edited("height", "-6")},
        {"a width beyond int", Edited("width", "99999999999")},
        {"an id beyond Unicode", Edited("id", "1114112")},
        {"a count one short", Edited("count", "177")},
        {"a huge count", Edited("count", "2147483647")},
        {"a description cut after a glyph", original.substr(0, half)},
        {"a description cut in a glyph", original.substr(0, half - 10)},
        {"a description without its last byte", original.substr(0, original.find("</font>") + 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string log;
        const std::unique_ptr<ZFONT> f = Load(c.text, log);
        ExpectRefused(*f, log);
        EXPECT_EQ(f->letterspace, 0);
        EXPECT_EQ(f->GetStringLenght(kSample), 0) << "an empty font measures nothing";
    }
}

TEST_F(FontRobust, MeasuringAndDrawingSaturateWhateverSpacingAndSizeTheGameSets) {
    std::string log;
    const std::unique_ptr<ZFONT> f = Load(original, log);
    ASSERT_GT(f->count, 150);
    // The spacing comes from resource.xml as any whole number.
    const std::string longLine(5000, 'W');
    for (const int space : {INT_MAX, INT_MAX / 2, INT_MIN, INT_MIN / 2}) {
        SCOPED_TRACE(space);
        f->letterspace = space;
        EXPECT_EQ(f->GetStringLenght(longLine.c_str()), space > 0 ? INT_MAX : INT_MIN);
        for (const ZOT::ZENUM::HOT_SPOT spot : {ZOT::ZENUM::MID, ZOT::ZENUM::MR, ZOT::ZENUM::UL}) {
            f->spot = spot;
            f->Rende(INT_MAX - 5, INT_MIN + 5, "Съешь\nже\nещё");
        }
    }
    f->letterspace = 6;
    f->size = INT_MAX;
    EXPECT_EQ(f->GetStringHeight("a\nb\nc"), INT_MAX);
    f->spot = ZOT::ZENUM::DR;
    f->Rende(0, 0, "a\nb");
}
