// The three tables: written with their defaults when missing, read by position in
// resource.xml's sections and by name elsewhere, never falling back to a default
// for a missing entry.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "ST/platform/PlatformHeadless.h"
#include "tests/support/TempDir.h"

using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

class TablesTest : public ::testing::Test {
protected:
    // LoadConfig reads and writes the tables in the current folder, so each test runs inside its
    // own temporary folder.
    void SetUp() override {
        ZOT::platform::UseHeadless();
        old = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
    }
    void TearDown() override { std::filesystem::current_path(old); }

    // Replaces the first match of `pattern` in a table file.
    static void Edit(const char* file, const std::string& pattern, const std::string& with) {
        const std::string text = ReadBytes(file);
        const std::string edited = std::regex_replace(text, std::regex(pattern), with,
                                                      std::regex_constants::format_first_only);
        ASSERT_NE(text, edited) << pattern;
        WriteBytes(file, edited);
    }

    testsupport::TempDir dir;
    std::filesystem::path old;
};

}  // namespace

TEST_F(TablesTest, MissingFilesAreWrittenWithDefaultsAndReadBack) {
    // With no tables present, all three are written with their defaults and then read back.
    LoadConfig();
    const std::string resource = ReadBytes("resource.xml");
    const std::string config = ReadBytes("config.xml");
    const std::string strings = ReadBytes("strings.xml");
    // resource.xml starts with a UTF-8 byte order mark; config.xml, checked below, does not.
    EXPECT_EQ(resource.rfind("\xEF\xBB\xBF<?xml", 0), 0u);
    EXPECT_NE(resource.find("\n<progress_file var=\"Progress.xml\" />\n<fonts>\n<big_font var=\"Font_big.fnt\" "
                            "space=\"-8\" />"),
              std::string::npos)
        << resource.substr(0, 300);
    EXPECT_EQ(config.rfind("<?xml", 0), 0u);
    EXPECT_NE(config.find("\n\t<font_main_color var=\"-13744777\" />"), std::string::npos);
    EXPECT_NE(config.find("\n\t<button_sokand_cancel_identy var=\"0.45\" />"), std::string::npos);
    EXPECT_NE(config.find("\n\t\t<max_frame_rotation var=\"0\" />"), std::string::npos);
    EXPECT_EQ(config.find("<product"), std::string::npos);
    EXPECT_NE(strings.find("<game_fast_collector var=\"Быстрая сборка\" />"), std::string::npos);
    EXPECT_NE(strings.find("<fs1 var=\"DATA/logo1r.png\" />"), std::string::npos);

    EXPECT_STREQ(C_NAME_PROGRESS_FILE, "Progress.xml");
    EXPECT_STREQ(chFONT_COMIX, "PuzzleComix.fnt");
    EXPECT_EQ(FONT_SPACE_SMALL, -6);
    EXPECT_STREQ(C_NAME_PACK_IMAGE_MED, "DATA/mid");
    EXPECT_STREQ(chBOOK_5_3, "5-3.png");
    EXPECT_STREQ(chTEXT_TROFEI_OVERLORD_PATH, "trofi_povelitel.png");
    EXPECT_STREQ(chSND_TOOL_OFF, "tools_off.ogg");
    EXPECT_STREQ(chROTATION_TEXT, "rotation_text.png");
    // -13744777 taken as 32-bit unsigned is 4294967296 - 13744777 = 4281222519 = 0xFF2E4577.
    EXPECT_EQ(C_FONT_MAIN_COLOR, 0xFF2E4577u);
    EXPECT_EQ(BLACK_TRANSLUVENT, 0x99000010u);
    EXPECT_FLOAT_EQ(C_FRAMES_EXTRA_BOUNDBOX, 1.3f);
    EXPECT_EQ(C_COUNTPIXELFORFRAMESOFFSET, -20);
    EXPECT_EQ(SAGE_6, 100);
    // The default config.xml has no product entry, so the name reads as empty.
    EXPECT_STREQ(chTEXT_PRODUCT_NAME, "");
    EXPECT_STREQ(chTEXT_SETTINGS_GAME_FAST_COLLECTOR, "Быстрая сборка");
    EXPECT_STREQ(chTEXT_MAIN_HEADER, "Добро пожаловать, %s!");
    EXPECT_STREQ(chTEXT_FRAME_COMPLEAT, "\nСобрано:\t\t\t%i%%");
    // An entry absent from strings.xml stays null, unlike an empty value.
    EXPECT_EQ(chTEXT_COPYRIGHT1, nullptr);
}

// An installed game's data folder is not the game's to write: a table missing
// there reads as empty and nothing is written beside the others.
TEST_F(TablesTest, MissingTablesAreNotWrittenWhereTheGameMayNotWrite) {
    SaveDefaultStrings();
    // Only strings.xml exists; with false the other two tables are not written and their values
    // read as empty.
    LoadConfig(false);
    EXPECT_FALSE(std::filesystem::exists("resource.xml"));
    EXPECT_FALSE(std::filesystem::exists("config.xml"));
    EXPECT_STREQ(C_NAME_PACK_MENU, "");
    EXPECT_STREQ(chTEXT_EXIT_GAME, "Выйти?");
}

TEST_F(TablesTest, SectionsAreReadByPositionAndMissingEntriesAreEmpty) {
    SaveDefaultResource();
    // The product and company names given here are written into config.xml and read back as
    // chTEXT_PRODUCT_NAME and chTEXT_COMPANY_NAME.
    SaveDefaultConfig("config.xml", "Книга пазлов", "Уютные игры");
    SaveDefaultStrings();
    // Swap the first two packs; rename a menu entry (names inside sections do not matter).
    Edit("resource.xml", "<loading_pack var=\"DATA/loading\" />\n<menu_pack var=\"DATA/menu\" />",
         "<menu_pack var=\"DATA/menu\" />\n<loading_pack var=\"DATA/loading\" />");
    Edit("resource.xml", "<up_panel ", "<renamed ");
    // config.xml is read by name, so dropping max_save leaves C_MAX_SAVES at 0 rather than its
    // default 150.
    Edit("config.xml", "\t<max_save var=\"150\" />\n", "");
    Edit("config.xml", "<inconstancy_4 var=\"20\"", "<inconstancy_4 var=\"25\"");
    // -16777216 is 0xFF000000, opaque black.
    Edit("config.xml", "<font_main_color var=\"-13744777\"", "<font_main_color var=\"-16777216\"");
    Edit("strings.xml", "\t<exit_game var=\"Выйти\\?\" />\n", "\t<copyright1 var=\"© 2026\" />\n");
    LoadConfig();
    EXPECT_STREQ(C_NAME_PACK_LOADING, "DATA/menu");
    EXPECT_STREQ(C_NAME_PACK_MENU, "DATA/loading");
    EXPECT_STREQ(chMAIN_MENU_UP_PANELKA, "up_panel.png");
    EXPECT_EQ(C_MAX_SAVES, 0);
    EXPECT_EQ(BICH_4, 25);
    EXPECT_EQ(C_FONT_MAIN_COLOR, 0xFF000000u);
    EXPECT_STREQ(chTEXT_EXIT_GAME, "");
    EXPECT_STREQ(chTEXT_COPYRIGHT1, "© 2026");
    EXPECT_EQ(chTEXT_COPYRIGHT2, nullptr);
    EXPECT_STREQ(chTEXT_PRODUCT_NAME, "Книга пазлов");
    EXPECT_STREQ(chTEXT_COMPANY_NAME, "Уютные игры");
}

TEST_F(TablesTest, ShortSectionsAndBrokenFilesGiveEmptyValues) {
    SaveDefaultConfig();
    SaveDefaultStrings();
    // Only one entry at the top level and one font: later positions read as empty strings and a
    // missing space as 0.
    WriteBytes("resource.xml", "<resource><x var=\"p.xml\"/><fonts><a var=\"one.fnt\" space=\"3\"/></fonts></resource>");
    // Unparsable strings.xml leaves every string empty.
    WriteBytes("strings.xml", "this is <not xml");
    LoadConfig();
    EXPECT_STREQ(C_NAME_PROGRESS_FILE, "p.xml");
    EXPECT_STREQ(chFONT_BIG, "one.fnt");
    EXPECT_EQ(FONT_SPACE_BIG, 3);
    EXPECT_STREQ(chFONT_COMIX, "");
    EXPECT_EQ(FONT_SPACE_EXPENSE, 0);
    EXPECT_STREQ(chCURNAME, "");
    // Except a player's name, which must be a folder of its own.
    EXPECT_STREQ(chTEXT_DEFAULT_NAME, "Игрок");
}

TEST_F(TablesTest, PackPasswordsAreSettingsWithTheBuiltInDefaults) {
    LoadConfig();
    EXPECT_STREQ(C_PAS_MENY, "tqmv8");
    EXPECT_STREQ(C_PAS_MUSIC, "lyric.wav");
    // pack_password sets every pack's password except music, which takes music_pack_password;
    // image and fonts are checked here.
    Edit("config.xml", "<config>", "<config>\n\t<pack_password var=\"s3cret\" />\n\t<music_pack_password var=\"m\" />");
    LoadConfig();
    EXPECT_STREQ(C_PAS_IMAGE, "s3cret");
    EXPECT_STREQ(C_PAS_FONTS, "s3cret");
    EXPECT_STREQ(C_PAS_MUSIC, "m");
    // Back to the defaults for the rest of the process.
    C_PAS_LOADING = C_PAS_MENY = C_PAS_BOOK = C_PAS_LEVEL = C_PAS_POCKET = C_PAS_GUI = C_PAS_TROFEI =
        C_PAS_EFFECTS = C_PAS_FONTS = C_PAS_IMAGE = kDefaultPackPassword;
    C_PAS_MUSIC = kDefaultMusicPackPassword;
}
