// Every reader the game hands a file name to, with things at that name that
// are no file: each is refused at once (a pipe nobody writes to must not stop
// the game), and a real file of the game at the same place is still taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/KEEPING/OWN_PICTURES.h"
#include "GAME/PackScope.h"
#include "ST/SmallFile.h"
#include "ST/ST_A.h"
#include "ST/iFile.h"
#include "gfx/HELPERS/FontDescription.h"
#include "tests/gfx/HeadlessGame.h"
#include "tests/support/Malformed.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string Entry(const char* pack, const char* name, const char* password) {
    ZOT::iFile f;
    const std::string path = std::string(ZOT_GAME_DATA_DIR) + "/DATA/" + pack;
    EXPECT_EQ(f.ZipLoad(path.c_str(), name, password), ZOT::iFile::ZipResult::Ok) << name;
    std::string bytes(f.zipdata ? f.zipdata : "", f.ZipDataSize());
    f.ZipClearData();
    return bytes;
}

struct Reader {
    const char* what;
    std::string good;                             // a real file it reads
    std::function<bool(const std::string&)> read;  // whether it took the file at the path
};

class ByNameTest : public ::testing::Test {
protected:
    std::vector<Reader> Readers() {
        const std::string png = Entry("effects", "1trackbar_but.png", kDefaultPackPassword);
        return {
            {"the reading routine", "any bytes",
             [](const std::string& p) {
                 std::string out;
                 return ZOT::ReadRegularFile(p, 1 << 20, out) == ZOT::FileRead::Ok;
             }},
            {"a picture", png,
             [this](const std::string& p) {
                 const ZOT::ZOTTEX t = game.zot().TextureLoad(p.c_str());
                 const bool taken = t != game.zot().defaultTexture;
                 game.zot().TextureFree(t);
                 return taken;
             }},
            {"a font description", Entry("fonts", "PuzzleComix.fnt", kDefaultPackPassword),
             [](const std::string& p) {
                 ZOT::FontDescription d;
                 return ZOT::ReadFontDescription(p.c_str(), d).empty();
             }},
            {"a pack", ReadBytes(std::string(ZOT_GAME_DATA_DIR) + "/DATA/effects"),
             [](const std::string& p) {
                 ZOT::iFile f;
                 const bool taken = f.ZipLoad(p.c_str(), "1trackbar_but.png", kDefaultPackPassword) ==
                                    ZOT::iFile::ZipResult::Ok;
                 f.ZipClearData();
                 return taken;
             }},
            {"a sound", Entry("music", "button_disabled.ogg", kDefaultMusicPackPassword),
             [](const std::string& p) { return ZOT::ST_A(p.c_str()).music != nullptr; }},
            {"an own picture", testsupport::ReadBytes(MadePng()),
             [this](const std::string& p) {
                 return GAME::AddOwnPicture(dir / "player/", p, ZST::iPOINT(800, 600), nullptr) ==
                        GAME::OwnAdd::Added;
             }},
        };
    }

    static std::string ReadBytes(const std::string& path) { return testsupport::ReadBytes(path); }
    // A picture large enough to be kept as an own picture: the game's own
    // pictures are all smaller, so one is taken from the pack of big ones.
    std::string MadePng() {
        const std::string path = dir / "big.png";
        testsupport::WriteBytes(path, Entry("low", "landscape_lake.png", kDefaultPackPassword));
        return path;
    }

    HeadlessGame game{1024, 768, false};
    testsupport::TempDir dir;
};

}  // namespace

TEST_F(ByNameTest, OnlyARegularFileIsReadAndNothingElseStopsTheGame) {
    ASSERT_TRUE(game.game->sound.inited) << "the dummy sound driver decodes samples";
    std::vector<testsupport::NoFile> things = testsupport::NoFiles();
    things.push_back({"nothing at all", [](const std::string&) { return true; }});
    for (const Reader& r : Readers()) {
        SCOPED_TRACE(r.what);
        const std::string path = dir / "named";
        for (const testsupport::NoFile& n : things) {
            SCOPED_TRACE(n.name);
            testsupport::HangGuard guard({std::string(r.what) + ", " + n.name, ""});
            fs::remove_all(path);
            ASSERT_TRUE(n.make(path));
            EXPECT_FALSE(r.read(path));
        }
        fs::remove_all(path);
        testsupport::WriteBytes(path, r.good);
        EXPECT_TRUE(r.read(path)) << "a real file at the same place";
    }
}
