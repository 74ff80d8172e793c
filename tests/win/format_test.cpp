// Texts of strings.xml that the game fills like printf: a player's text is used
// only when it asks for exactly the values of the built-in one.
#include <regex>
#include <string>

#include "GAME/FormatCheck.h"
#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "tests/win/WinTest.h"

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Only the sequence of conversions counts, each compared whole: %d differs from %i, a length, %n
// or a position breaks a match, %% is a literal, and a trailing lone % is an unfinished
// conversion.
TEST(FormatCheck, SameConversionsInTheSameOrder) {
    struct Case {
        const char* text;
        const char* format;
        bool same;
    };
    // Each case is a player's text, the built-in format it must match, and whether it does.
    const Case cases[] = {
        {"score: %i", "счёт: %i", true},
        {"%i очков", "счёт: %i", true},
        {"счёт", "счёт: %i", false},
        {"счёт: %i %i", "счёт: %i", false},
        {"счёт: %s", "счёт: %i", false},
        {"счёт: %d", "счёт: %i", false},
        {"счёт: %li", "счёт: %i", false},
        {"счёт: %n%i", "счёт: %i", false},
        {"счёт: %1$i", "счёт: %i", false},
        {"%s, привет!", "Добро пожаловать, %s!", true},
        {"Собрано %i%%", "\nСобрано:\t\t\t%i%%", true},
        {"100%% и %i", "%i", true},
        {"Собрано %i%", "\nСобрано:\t\t\t%i%%", false},  // an unfinished conversion at the end
        {"%0*i:%0*i", "Время:\t\t%0*i:%0*i", true},
        {"%02i:%02i", "Время:\t\t%0*i:%0*i", false},  // '*' takes an argument of its own
        {"%0*i:%0*i", "Время:\t\t%0*i:%0*i:%0*i", false},
        {"Поворот", "Поворот", true},
    };
    // The text is printed so a failing case can be told apart.
    for (const Case& c : cases) EXPECT_EQ(SameConversions(c.text, c.format), c.same) << c.text;
}

// Edits strings.xml, removes one key, then loads it: rejected texts and the missing key must come
// back as the built-in ones, each named once in the log.
TEST_F(TablesTest, StringsThatDoNotTakeTheValuesFallBackToTheBuiltInText) {
    std::string strings = ReadBytes("strings.xml");
    const auto set = [&](const std::string& key, const std::string& value) {
        // Rewrites the var attribute of the tag named key; key goes into the pattern as written.
        const std::string edited = std::regex_replace(strings, std::regex("<" + key + " var=\"[^\"]*\""),
                                                      "<" + key + " var=\"" + value + "\"");
        // A tag that was not found records a failure here instead of leaving a case that tests
        // nothing.
        ASSERT_NE(edited, strings) << key;
        strings = edited;
    };
    set("score_up", "Счёт: %s");
    set("change_screen_count", "%i кусочков");
    set("frame_compleat", "Готово на %i%");
    set("exit_game", "Выйти на 100%?");  // not a format: taken as written
    // Removing the whole tab-led line drops change_screen_distort from the file.
    WriteBytes("strings.xml", std::regex_replace(strings, std::regex("\t<change_screen_distort [^\n]*\n"), ""));

    // The log is what LoadConfig prints to stdout.
    testing::internal::CaptureStdout();
    LoadConfig();
    const std::string log = testing::internal::GetCapturedStdout();

    // "Счёт: %s" asks for a string where the built-in asks for %i, so it is refused.
    EXPECT_STREQ(chTEXT_PUZZLE_SCORE_UP, "счёт: %i");
    EXPECT_STREQ(chTEXT_IMG_CHANGE_SCREEN_COUNT, "%i кусочков");
    // "%i%" ends on an unfinished conversion.
    EXPECT_STREQ(chTEXT_FRAME_COMPLEAT, "\nСобрано:\t\t\t%i%%");
    EXPECT_STREQ(chTEXT_IMG_CHANGE_SCREEN_DISTORT, "Искажение %i") << "a missing format is the built-in one";
    EXPECT_STREQ(chTEXT_EXIT_GAME, "Выйти на 100%?");
    // change_screen_count and exit_game are accepted, so only the two refused keys and the missing
    // one are expected in the log.
    for (const char* key : {"score_up", "frame_compleat", "change_screen_distort"}) {
        // ECMAScript ^ matches only at the start of the input, hence the \n alternative for later
        // lines; each match is one whole line naming the key.
        const std::regex line(std::string("(^|\n)[^\n]*") + key + "[^\n]*");
        EXPECT_EQ(std::distance(std::sregex_iterator(log.begin(), log.end(), line), std::sregex_iterator()), 1)
            << key << "\n" << log;
    }
}
