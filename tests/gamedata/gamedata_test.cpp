// The generated game directory, read back through the game's own loaders: every
// picture the tables name opens from its pack with the pack's password and
// decodes at its size, every sound decodes, every font parses, every puzzle of
// the list has its picture and thumbnail.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "Fonts.h"
#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/PackScope.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "InterfaceArt.h"
#include "ST/ST_GAME.h"
#include "ST/iFile.h"
#include "ST/platform/PlatformHeadless.h"
#include "gfx/HELPERS/ZFONT.h"
#include "tests/gamedata/GameFolder.h"

using namespace ZOT;

namespace {

// Suite-wide fixture: one generated game folder and one initialised ST_GAME serve every test, and
// the helpers below decode pictures through that game's own renderer.
class GameDataTest : public ::testing::Test {
protected:
    // The order matters: the headless platform comes first, then the folder and config, and only
    // then the game. It is stored in ZGAMENAME before Init, which Decode relies on.
    static void SetUpTestSuite() {
        platform::UseHeadless();
        folder = new testsupport::GameFolder(false);
        LoadConfig();
        ZGAMENAME = new ST_GAME();
        ZGAMENAME->Init("Тест", "Данные");
    }
    // The game is destroyed before the folder it was built over, and ZGAMENAME is reset so no
    // later code sees a freed game.
    static void TearDownTestSuite() {
        delete ZGAMENAME;
        ZGAMENAME = nullptr;
        delete folder;
    }

    // The pack's path in the generated directory, as the game's tables give it.
    static std::string Pack(const std::string& key) { return std::string(ZOT_GAME_DATA_DIR) + "/DATA/" + key; }
    // Only the key "music" gets the music pack's password; every other key, including an unknown
    // one, gets the default password.
    static const char* Password(const std::string& key) {
        return key == "music" ? kDefaultMusicPackPassword : kDefaultPackPassword;
    }

    // Loads a picture the way sprites do; the size it decoded at, or (-1, -1).
    static ZST::iPOINT Decode(const std::string& pack, const std::string& name) {
        ZOTGFX* gfx = ZGAMENAME->GetGfx();
        // The pack key is recovered from the path's last component, e.g. ".../DATA/menu" gives
        // "menu". That key chooses the password.
        const ZOTTEX tex = gfx->TextureLoadZip(pack.c_str(), name.c_str(), Password(pack.substr(pack.rfind('/') + 1)));
        // Both a zero handle and the renderer's default texture count as a failed load. The (-1,
        // -1) result then fails every size or positivity check below.
        if (tex == 0 || tex == gfx->defaultTexture) return {-1, -1};
        const ZST::iPOINT size = gfx->GetTextureWH(tex);
        // Each texture is freed once measured, so the loops over hundreds of pictures do not keep
        // them all loaded.
        gfx->TextureFree(tex);
        return size;
    }

    // Owned raw pointer, created in SetUpTestSuite and deleted in TearDownTestSuite.
    static testsupport::GameFolder* folder;
};

testsupport::GameFolder* GameDataTest::folder = nullptr;

}  // namespace

// Specs with an empty pack are loose files, so only their existence is checked. Packed ones must
// decode at exactly their listed width and height. Only packed pictures are counted, and more than
// 100 of them are required, so an empty or shrunken list cannot pass.
TEST_F(GameDataTest, EveryInterfacePictureDecodesFromItsPack) {
    int checked = 0;
    for (const assetgen::ui::PictureSpec& spec : assetgen::ui::InterfacePictures()) {
        if (spec.pack.empty()) {
            EXPECT_TRUE(std::filesystem::exists(std::string(ZOT_GAME_DATA_DIR) + "/" + spec.name)) << spec.name;
            continue;
        }
        EXPECT_EQ(Decode(Pack(spec.pack), spec.name), ZST::iPOINT(spec.width, spec.height))
            << spec.pack << "/" << spec.name;
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

// Only the decoded width is checked. A name missing from its pack decodes as (-1, -1) and fails.
TEST_F(GameDataTest, TheTablesNamesAreAllInThePacksTheScreensSelect) {
    // A sample of names straight from the resource table, each in the pack its
    // screen makes current when loading it.
    struct Case {
        const char* pack;
        const char* name;
    };
    const Case cases[] = {
        {"menu", chMAIN_MENU_LENOLIUM}, {"menu", chCURNAME},     {"menu", chMAIN_MENU_BORDER},
        {"loading", chLOADBACK},        {"book", chBOOK_3_2},   {"gui", chSTBACK},
        {"level", chGAME_PLAY_PANEL},   {"pocket", chPOCKETFIX}, {"effects", chPARTIC_SNOW_CURSOR},
        {"gui", chTROFEIPIC},           {"menu", chROT_YES},    {"gui", chPTNS_GM_CHBOX},
    };
    for (const Case& c : cases) {
        const ZST::iPOINT size = Decode(Pack(c.pack), c.name);
        EXPECT_GT(size.x, 0) << c.pack << "/" << c.name;
    }
}

TEST_F(GameDataTest, EverySoundOfTheTableDecodes) {
    const std::string music = Pack("music");
    // The scope keeps the music pack open while GetSound reads each name from it.
    GAME::PackScope pack(music.c_str(), kDefaultMusicPackPassword);
    const char* names[] = {chSND_BUTTON_DISABLED, chSND_BUTTON_OVER, chSND_BUTTON_PLAY, chSND_BUTTON,
                           chSND_CLOSE_POCKET, chSND_EL_ARRIVE, chSND_CON_HI, chSND_CON_MID, chSND_CON_LOW,
                           chSND_EL_PICK_UP, chSND_EL_PUT, chSND_EL_ROTATION, chSND_EL_ROTAION_WRONG,
                           chSND_BACK_1, chSND_BACK_2, chSND_GROUP_ARRIVE, chSND_GUI_CLICK, chSND_LEVEL_WIN,
                           chSND_PUZZLE_OVER, chSND_PUZZLE_SELECTION, chSND_TOOL_HINT, chSND_TOOL_SORT,
                           chSND_USE_POCKET, chSND_WINDOW_CLOSE, chSND_WINDOW_OPEN, chSND_TOOL_ON, chSND_TOOL_OFF};
    for (const char* name : names) {
        // The test owns each returned sound; ASSERT stops before sound->music could be read
        // through a null pointer.
        std::unique_ptr<ST_A> sound(ZGAMENAME->GetSound(name));
        ASSERT_NE(sound, nullptr) << name;
        EXPECT_NE(sound->music, nullptr) << name;
    }
}

// Each font is read from the fonts pack held open by the scope. It needs more than 150 glyphs, and
// the sample line must measure over 100 pixels. That line holds Cyrillic letters and "№", so those
// must be covered.
TEST_F(GameDataTest, EveryFontParsesFromTheFontsPack) {
    const std::string fonts = Pack("fonts");
    GAME::PackScope pack(fonts.c_str(), kDefaultPackPassword);
    for (const char* name : {static_cast<const char*>(chFONT_BIG), static_cast<const char*>(chFONT_COMIX),
                             static_cast<const char*>(chFONT_EXPENSE), "Tahtah.fnt"}) {
        ZFONT font(name, 0);
        EXPECT_GT(font.count, 150) << name;
        EXPECT_GT(font.GetStringLenght("Съешь же ещё этих мягких булок №5"), 100) << name;
    }
}

// In pzls.xml the root's children are categories, and their children are puzzles. adrFm names the
// full picture in "low" and adrSm the thumbnail in "pre". The full picture must be 480 to 824
// (1024 - 200) wide and at most 640 (768 - 128) high. Its thumbnail must decode and be narrower.
TEST_F(GameDataTest, EveryPuzzleHasItsPictureAndThumbnail) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((std::string(ZOT_GAME_DATA_DIR) + "/pzls.xml").c_str()));
    int categories = 0, pictures = 0;
    for (pugi::xml_node category : doc.first_child().children()) {
        ++categories;
        for (pugi::xml_node p : category.children()) {
            ++pictures;
            const ZST::iPOINT full = Decode(Pack("low"), p.attribute("adrFm").as_string());
            const ZST::iPOINT thumb = Decode(Pack("pre"), p.attribute("adrSm").as_string());
            EXPECT_GE(full.x, 480) << p.attribute("adrFm").as_string();
            EXPECT_LE(full.x, 1024 - 200);
            EXPECT_LE(full.y, 768 - 128);
            EXPECT_GT(thumb.x, 0) << p.attribute("adrSm").as_string();
            EXPECT_LT(thumb.x, full.x);
        }
    }
    EXPECT_EQ(categories, 5);
    EXPECT_GE(pictures, 40);
}
