// Damaged copies of the generated strings.xml, config.xml and pzls.xml through
// their real readers: nothing crashes or hangs, and what the game keeps is
// always something it can use, the built-in value where the file's is not.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "GAME/FormatCheck.h"
#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/KEEPING/PICTURE_NAME.h"
#include "GAME/KEEPING/PUZZLEOPT.h"
#include "GAME/KEEPING/PUZZLE_LIST.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_NAME.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "ST/platform/PlatformHeadless.h"
#include "tests/gamedata/GameFolder.h"
#include "tests/support/Malformed.h"
#include "tests/support/TempDir.h"

using testsupport::HangGuard;
using testsupport::ReadBytes;
using testsupport::Variant;
using testsupport::WriteBytes;

namespace {

// Every text of the string table with its built-in value.
struct Text {
    // Element name made by stringizing the table macro's first argument; it labels each failure.
    const char* element;
    // The table's default text; its printf conversions are the ones a loaded text must keep.
    const char* builtin;
    // Address of the game's global that the loader fills, so each check reads what the game reads
    // after a load.
    char** global;
};
// Built by expanding STRING_TABLE.inc: STR and STR_NAME entries become rows, while STR_OPTIONAL
// and STR_WRITE_ONLY expand to nothing, so those texts are not checked here.
const Text kTexts[] = {
#define STR(element, def, global) {#element, def, &global},
#define STR_NAME(element, def, global) {#element, def, &global},
#define STR_OPTIONAL(element, global)
#define STR_WRITE_ONLY(element, def)
#include "GAME/STRING_TABLE.inc"
#undef STR
#undef STR_NAME
#undef STR_OPTIONAL
#undef STR_WRITE_ONLY
};

// Every number of the configuration table with the range the game can use.
struct Number {
    const char* element;
    double min, max;
    // Exactly one of whole and real is set in a row: CFG_INT rows fill whole and CFG_FLOAT rows
    // fill real.
    const int* whole;
    const float* real;
};
// Only CFG_INT and CFG_FLOAT entries of CONFIG_TABLE.inc become rows; texts, colours, groups and
// end markers expand to nothing, so they get no range check here.
const Number kNumbers[] = {
#define CFG_TEXT(element, global)
#define CFG_INT(element, def, min, max, global) {#element, min, max, &global, nullptr},
#define CFG_COLOR(element, def, global)
#define CFG_FLOAT(element, def, min, max, global) {#element, min, max, nullptr, &global},
#define CFG_GROUP(name)
#define CFG_END()
#include "GAME/CONFIG_TABLE.inc"
#undef CFG_TEXT
#undef CFG_INT
#undef CFG_COLOR
#undef CFG_FLOAT
#undef CFG_GROUP
#undef CFG_END
};

class TablesRobust : public ::testing::Test {
protected:
    // Runs before each test, so every loader call meets the headless platform.
    void SetUp() override { ZOT::platform::UseHeadless(); }

    // The table as the game's data has it, with the first `pattern` replaced.
    static std::string Edited(const char* file, const std::string& pattern, const std::string& with) {
        // Reads from the game's own data directory, not from the copy the test writes, so each
        // case starts from the unedited table.
        std::string text = ReadBytes(std::string(ZOT_GAME_DATA_DIR) + "/" + file);
        const std::size_t at = text.find(pattern);
        // A pattern that is not found fails the test but returns the file unchanged, so a case
        // whose edit no longer applies is reported instead of passing on intact data.
        EXPECT_NE(at, std::string::npos) << pattern;
        if (at != std::string::npos) text.replace(at, pattern.size(), with);
        return text;
    }

    // Loads the tables with `text` as `file`; what the loader said.
    static std::string Load(const char* file, const std::string& text) {
        // The file is written under its bare name; capture starts before LoadConfig, so every line
        // the loader prints ends up in the returned text.
        WriteBytes(file, text);
        testing::internal::CaptureStdout();
        LoadConfig();
        return testing::internal::GetCapturedStdout();
    }
    static void LoadQuietly(const char* file, const std::string& text) {
        // Writes through WriteVariant and captures nothing, since the damaged-file sweeps judge
        // only the values that are kept.
        testsupport::WriteVariant(file, text);
        LoadConfig();
    }

    testsupport::GameFolder folder{false};
};

// ASSERT stops this helper at the first null global, so the later checks never dereference one.
void ExpectUsableTexts() {
    for (const Text& t : kTexts) {
        ASSERT_NE(*t.global, nullptr) << t.element;
        // A text filled like printf asks for exactly the values the game gives.
        if (!FormatConversions(t.builtin).empty()) {
            EXPECT_TRUE(SameConversions(*t.global, t.builtin)) << t.element << " = " << *t.global;
        }
    }
    // The default player's name is his folder's.
    EXPECT_TRUE(GAME::IsSafePlayerName(chTEXT_DEFAULT_NAME)) << chTEXT_DEFAULT_NAME;
}

void ExpectUsableNumbers() {
    for (const Number& n : kNumbers) {
        // An int is widened to double so one range test serves both kinds of row.
        const double v = n.whole ? *n.whole : *n.real;
        // isfinite rejects NaN and infinity outright, before the bounds are compared.
        EXPECT_TRUE(std::isfinite(v) && v >= n.min && v <= n.max) << n.element << " = " << v;
    }
    // An empty product or company name is accepted; a non-empty one must pass the same test as a
    // player's folder name.
    for (const char* folder : {chTEXT_PRODUCT_NAME, chTEXT_COMPANY_NAME})
        EXPECT_TRUE(!*folder || GAME::IsSafePlayerName(folder)) << folder;
}

}  // namespace

TEST_F(TablesRobust, EveryDamagedStringsTableGivesTextsTheGameCanUse) {
    // The damaged variants are all made from this strings.xml, read by the bare name the loader
    // uses.
    const std::string original = ReadBytes("strings.xml");
    // The texts a printf-like call takes and the default player's name are
    // among the first 22 values.
    for (const Variant& v : testsupport::TextVariants(original, 14, {16, 48, 4, 22, 5000})) {
        SCOPED_TRACE(v.name);
        HangGuard guard(v);
        LoadQuietly("strings.xml", v.bytes);
        // After every variant, each text must be usable, whatever the loader kept or refused.
        ExpectUsableTexts();
    }
}

TEST_F(TablesRobust, ATextAskingForOtherValuesAndAnUnusablePlayerNameGiveTheBuiltInOnes) {
    // Each case names the edited global, the value it must hold after the load and part of the
    // expected loader line; an empty `said` means that no line naming strings.xml may be printed.
    const struct {
        const char* what;
        std::string file;
        char** global;
        const char* taken;
        const char* said;  // part of the line the loader prints
    } cases[] = {
        {"a greeting that reads and writes values it is not given",
         Edited("strings.xml", "Добро пожаловать, %s!", "%s%s%s%n%n"), &chTEXT_MAIN_HEADER,
         "Добро пожаловать, %s!", "main_header does not take the values"},
        {"a time with other conversions", Edited("strings.xml", "%0*i:%0*i\"", "%d:%d\""),
         &chTEXT_SCORE_BOARD_ITEM_TIME, "Время:\t\t%0*i:%0*i", "score_board_item_time does not take"},
        {"a score with the same value", Edited("strings.xml", "счёт: %i", "очки %i"), &chTEXT_PUZZLE_SCORE_UP,
         "очки %i", ""},
        {"a name climbing out of the profile folder",
         Edited("strings.xml", "default_player_name var=\"Игрок\"", "default_player_name var=\"../../Чужой\""),
         &chTEXT_DEFAULT_NAME, "Игрок", "default_player_name \"../../Чужой\" cannot be a player's folder"},
        {"an empty name", Edited("strings.xml", "default_player_name var=\"Игрок\"", "default_player_name var=\"\""),
         &chTEXT_DEFAULT_NAME, "Игрок", "cannot be a player's folder"},
        {"a name with a separator", Edited("strings.xml", "var=\"Игрок\"", "var=\"a\\b\""), &chTEXT_DEFAULT_NAME,
         "Игрок", "cannot be a player's folder"},
        {"a name turned around by a direction override", Edited("strings.xml", "var=\"Игрок\"", "var=\"\u202EИгрок\""),
         &chTEXT_DEFAULT_NAME, "Игрок", "cannot be a player's folder"},
        {"a name with a byte-order mark and spaces around it",
         Edited("strings.xml", "var=\"Игрок\"", "var=\"\xEF\xBB\xBF  Гость \""), &chTEXT_DEFAULT_NAME, "Гость", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Load returns what the loader printed, and the case's message is searched for in it
        // below.
        const std::string said = Load("strings.xml", c.file);
        EXPECT_STREQ(*c.global, c.taken);
        if (*c.said) {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        } else {
            // An accepted edit, such as "очки %i" keeping the built-in's single %i, must produce
            // no message about strings.xml at all.
            EXPECT_EQ(said.find("strings.xml:"), std::string::npos) << said;
        }
        // Whatever one global became, the other texts must stay usable as well.
        ExpectUsableTexts();
    }
}

TEST_F(TablesRobust, EveryDamagedConfigurationGivesNumbersTheGameCanUse) {
    const std::string original = ReadBytes("config.xml");
    // Same sweep over config.xml, with each variant's numbers checked against their table ranges.
    for (const Variant& v : testsupport::TextVariants(original, 15, {16, 48, 16, 4, 5000})) {
        SCOPED_TRACE(v.name);
        HangGuard guard(v);
        LoadQuietly("config.xml", v.bytes);
        ExpectUsableNumbers();
    }
}

TEST_F(TablesRobust, ANumberTheGameCannotUseGivesTheDefaultAndAMissingOneZero) {
    // Replaces the whole value of the first `<element var="`, up to its closing quote; for
    // example, edit("max_save", "abc") turns `<max_save var="150" />` into `<max_save var="abc"
    // />`.
    const auto edit = [](const char* element, const char* value) {
        const std::string from = std::string("<") + element + " var=\"";
        std::string text = ReadBytes(std::string(ZOT_GAME_DATA_DIR) + "/config.xml");
        const std::size_t at = text.find(from) + from.size();
        return text.replace(at, text.find('"', at) - at, value);
    };
    const struct {
        const char* what;
        std::string file;
        // A double holds both int and float expectations and is cast back to the variable's type
        // before the comparison, so 1.3f comes back exactly.
        double taken;
        const int* whole;
        const float* real;
        // True when the loader must print its "default used" line for this value.
        bool refused;
    } cases[] = {
        {"not a number", edit("max_save", "abc"), 150, &C_MAX_SAVES, nullptr, true},
        {"a fraction for a whole number", edit("count_pixel_for_frame", "1.5"), 20, &COUNTPIXELFORFRAMEONBOOK,
         nullptr, true},
        {"beyond int", edit("white_splain_extra", "2147483648"), 70, &C_WHITE_SPLAIN_EXTRA, nullptr, true},
        {"a negative threshold", edit("collector_1", "-5"), 10, &COLLECTOR_1, nullptr, true},
        {"NaN", edit("time_for_reset_video_mode", "nan"), 15, nullptr, &C_TIME_FOR_RESET_VIDEO_MODE, true},
        {"infinite", edit("frames_extra_boundbox", "inf"), 1.3f, nullptr, &C_FRAMES_EXTRA_BOUNDBOX, true},
        {"beyond double", edit("opt_size_DRX", "1e309"), 0.9f, nullptr, &BOOKOPTSIZEDRX, true},
        {"outside the screen", edit("opt_size_ULY", "-0.5"), 0.15f, nullptr, &BOOKOPTSIZEULY, true},
        {"a countdown of no time", edit("time_for_reset_video_mode", "0"), 15, nullptr, &C_TIME_FOR_RESET_VIDEO_MODE,
         true},
        {"in range", edit("offset_from_page", "-30"), -30, &offsetfrompage, nullptr, false},
        {"missing: 0, as ever", Edited("config.xml", "<max_save var=\"150\" />", ""), 0, &C_MAX_SAVES, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string said = Load("config.xml", c.file);
        // A set `whole` marks an int row; otherwise the float variable is compared with
        // EXPECT_FLOAT_EQ.
        if (c.whole) {
            EXPECT_EQ(*c.whole, static_cast<int>(c.taken));
        } else {
            EXPECT_FLOAT_EQ(*c.real, static_cast<float>(c.taken));
        }
        // The refusal line must appear for exactly the refused cases; a value in range and a
        // missing element print none, and a missing element leaves the variable at 0, not at the
        // default.
        EXPECT_EQ(said.find("is not a number the game can use, default used") != std::string::npos, c.refused) << said;
        ExpectUsableNumbers();
    }
}

TEST_F(TablesRobust, ProductAndCompanyNamesThatLeaveTheirFolderAreEmpty) {
    for (const char* name : {"../..", "a/b", ".", "\u202Eигры"}) {
        SCOPED_TRACE(name);
        // Replaces the first `var="Уютные игры"`; as the expectations show, the company name is
        // emptied while the product name keeps "Уютные пазлы", and the output mentions the
        // company.
        std::string text = Edited("config.xml", "var=\"Уютные игры\"", std::string("var=\"") + name + "\"");
        const std::string said = Load("config.xml", text);
        EXPECT_STREQ(chTEXT_COMPANY_NAME, "");
        EXPECT_STREQ(chTEXT_PRODUCT_NAME, "Уютные пазлы");
        EXPECT_NE(said.find("company"), std::string::npos) << said;
    }
}

TEST_F(TablesRobust, EveryDamagedPuzzleListGivesPicturesTheBookCanShow) {
    const std::string original = ReadBytes("pzls.xml");
    for (const Variant& v : testsupport::TextVariants(original, 16, {16, 48, 8, 8, 5000})) {
        SCOPED_TRACE(v.name);
        HangGuard guard(v);
        testsupport::WriteVariant("pzls.xml", v.bytes);
        // The 5 caps how many categories are kept; a damaged list may give fewer or none.
        const std::vector<GAME::PUZZLE_CATEGORY> list = GAME::ReadPuzzleList("pzls.xml", 5);
        EXPECT_LE(list.size(), 5u);
        for (const GAME::PUZZLE_CATEGORY& category : list) {
            EXPECT_LE(category.size(), GAME::kMaxCategoryPictures);
            for (const GAME::PUZZLE_ITEM& p : category) {
                // Each kept picture needs both names accepted by IsPictureName and a count from 0
                // to kMaxMinCount squared inclusive.
                EXPECT_TRUE(GAME::IsPictureName(p.adrSm) && GAME::IsPictureName(p.adrFm)) << p.adrSm;
                EXPECT_TRUE(p.amount >= 0 && p.amount <= GAME::kMaxMinCount * GAME::kMaxMinCount) << p.amount;
            }
        }
    }
}

TEST_F(TablesRobust, APictureTheBookCannotShowIsLeftOutAndAnUncuttableCountChosenByTheThumbnail) {
    // Builds one picture element with the given thumbnail name and count; its full image is always
    // lake.png.
    const auto picture = [](const std::string& sm, const std::string& amount) {
        return "<p adrSm=\"" + sm + "\" adrFm=\"lake.png\" amount=\"" + amount + "\"/>";
    };
    std::string many;
    // Six hundred copies, more than a category may hold: the case expects the category cut to
    // kMaxCategoryPictures, with a message.
    for (int i = 0; i < 600; ++i) many += picture("lake_pre.png", "48");
    // sizes lists each kept category's picture count, amount is checked only when a first picture
    // is kept, and told says whether a line naming pzls.xml must be printed.
    const struct {
        const char* what;
        std::string list;
        std::vector<std::size_t> sizes;
        int amount;  // of the first picture kept
        bool told;
    } cases[] = {
        {"a count beyond any cut", "<l><c>" + picture("lake_pre.png", "2147483647") + "</c></l>", {1}, 0, true},
        {"a negative count", "<l><c>" + picture("lake_pre.png", "-3") + "</c></l>", {1}, 0, true},
        {"the largest count", "<l><c>" + picture("lake_pre.png", "9801") + "</c></l>", {1}, 9801, false},
        {"a name reaching outside the pack",
         "<l><c>" + picture("../../etc/passwd", "48") + picture("lake_pre.png", "35") + "</c></l>", {1}, 35, true},
        {"a missing name", "<l><c><p amount=\"48\"/>" + picture("lake_pre.png", "35") + "</c></l>", {1}, 35, true},
        {"a name longer than a file name", "<l><c>" + picture(std::string(1200, 'a'), "48") + "</c></l>", {0}, 0,
         true},
        {"more pictures than a category shows", "<l><c>" + many + "</c></l>", {GAME::kMaxCategoryPictures}, 48, true},
        {"more categories than the book has tabs", "<l><a/><b/><c/><d/><e/><f/><g/></l>", {0, 0, 0, 0, 0}, 0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("pzls.xml", c.list);
        testing::internal::CaptureStdout();
        // For example, seven empty categories come back as five empty ones with nothing printed,
        // and a count of 2147483647 or -3 keeps the picture with amount 0 and a message.
        const std::vector<GAME::PUZZLE_CATEGORY> list = GAME::ReadPuzzleList("pzls.xml", 5);
        const std::string said = testing::internal::GetCapturedStdout();
        std::vector<std::size_t> sizes;
        for (const GAME::PUZZLE_CATEGORY& category : list) sizes.push_back(category.size());
        EXPECT_EQ(sizes, c.sizes);
        // Guarded because a case may keep no picture, as the 1200-character name leaves one empty
        // category.
        if (!list.empty() && !list[0].empty()) {
            EXPECT_EQ(list[0][0].amount, c.amount);
        }
        EXPECT_EQ(said.find("pzls.xml:") != std::string::npos, c.told) << said;
    }
}
