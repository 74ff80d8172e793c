// Textures as ARGB words: creating, locking, freeing, and loading pictures from
// files and packs with every fallback the loaders have.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "ST/iFile.h"
#include "tests/gfx/HeadlessGame.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/TempDir.h"
#include "tools/packwriter/PackWriter.h"

using namespace ZOT;
namespace fs = std::filesystem;

namespace {

class TextureTest : public ::testing::Test {
protected:
    ZOTGFX& zot() { return game.zot(); }
    // Copies width x height words, since locked rows lie the texture's width apart with no
    // padding.
    std::vector<DWORD> Read(ZOTTEX t) {
        const ZST::iPOINT wh = zot().GetTextureWH(t);
        const DWORD* p = zot().TextureLock(t);
        std::vector<DWORD> out(p, p + wh.x * wh.y);
        zot().TextureUnlock(t);
        return out;
    }
    HeadlessGame game{1024, 768, false};
};

// 3 x 2, every pixel different, alpha included.
const std::vector<std::uint32_t> kPicture = {0xFFFF0000u, 0x8000FF00u, 0x000000FFu,
                                             0xFF102030u, 0xFFFFFFFFu, 0x40404040u};

}  // namespace

TEST_F(TextureTest, CreatedTexturesReadAsZeroAndKeepWhatIsWritten) {
    // A fresh texture is zero-filled, and creating it records its size in lastTextureInfo.
    const ZOTTEX t = zot().TextureCreate(5, 3);
    ASSERT_NE(t, 0u);
    EXPECT_EQ(zot().lastTextureInfo, ZST::iPOINT(5, 3));
    EXPECT_EQ(zot().GetTextureWH(t), ZST::iPOINT(5, 3));
    EXPECT_EQ(Read(t), std::vector<DWORD>(15, 0u));

    DWORD* p = zot().TextureLock(t);
    // Row 2, column 4 is 2 * 5 + 4 = 14, the last of the 15 words.
    p[2 * 5 + 4] = 0x80FF8000u;  // rows are the texture's width apart
    EXPECT_EQ(zot().TextureUnlock(t), 0);
    EXPECT_EQ(Read(t)[14], 0x80FF8000u);

    // Creating a 7 x 9 texture sets lastTextureInfo to 7 x 9, and the lock that follows must set
    // it back to 5 x 3.
    zot().TextureCreate(7, 9);
    zot().TextureLock(t);
    EXPECT_EQ(zot().lastTextureInfo, ZST::iPOINT(5, 3)) << "a lock reports the locked texture's size";
    zot().TextureUnlock(t);

    // Zero width, negative height and a side of 16385 are refused with handle 0. A side of 16384
    // loads further down.
    for (const ZST::iPOINT bad : {ZST::iPOINT(0, 4), ZST::iPOINT(4, -1), ZST::iPOINT(16385, 1)})
        EXPECT_EQ(zot().TextureCreate(bad.x, bad.y), 0u) << bad.x << "x" << bad.y;
    // 424242 names no texture, so the size queries give -1, lock gives null and unlock gives -1.
    EXPECT_EQ(zot().GetTextureW(424242), -1);
    EXPECT_EQ(zot().GetTextureH(424242), -1);
    EXPECT_EQ(zot().TextureLock(424242), nullptr);
    EXPECT_EQ(zot().TextureUnlock(424242), -1);
}

TEST_F(TextureTest, DefaultTextureAndScreenPictureAreNeverFreed) {
    const ZOTTEX def = zot().defaultTexture;
    ASSERT_NE(def, 0u);
    // The default texture is 8 x 8 opaque white, 64 words.
    EXPECT_EQ(Read(def), std::vector<DWORD>(64, 0xFFFFFFFFu));
    EXPECT_EQ(zot().TextureFree(def), -1);
    EXPECT_EQ(zot().GetTextureWH(def), ZST::iPOINT(8, 8));

    // Neither the default texture nor the screen picture can be freed; the screen picture reports
    // the game's 1024 x 768.
    EXPECT_EQ(zot().TextureFree(zot().GetScreen()), -1);
    EXPECT_EQ(zot().GetTextureWH(zot().GetScreen()), ZST::iPOINT(1024, 768));
    EXPECT_EQ(zot().TextureLock(zot().GetScreen()), nullptr) << "the screen picture lives on the device";

    const ZOTTEX t = zot().TextureCreate(2, 2);
    EXPECT_EQ(zot().TextureFree(t), 0);
    EXPECT_EQ(zot().TextureFree(t), -1) << "a second free finds nothing";
    EXPECT_EQ(zot().GetTextureW(t), -1);
}

TEST_F(TextureTest, PicturesLoadAsArgbWordsAndBadOnesFallBackToTheDefault) {
    const fs::path dir = game.dir();
    ASSERT_TRUE(WritePng(dir / "pic.png", 3, 2, kPicture));
    ASSERT_TRUE(WriteJpeg(dir / "pic.jpg", 4, 4, Solid(4, 4, 0xFF2060A0u)));
    const std::string png = testsupport::ReadBytes(dir / "pic.png");
    // half.png is the first half of a valid PNG, and text.png is plain text.
    std::ofstream(dir / "half.png", std::ios::binary) << png.substr(0, png.size() / 2);
    std::ofstream(dir / "text.png") << "not a picture at all";
    // A real header announcing 20000 x 2 pixels, nothing behind it.
    std::string huge = png.substr(0, 33);
    huge[16] = 0, huge[17] = 0, huge[18] = 0x4E, huge[19] = 0x20;
    std::ofstream(dir / "huge.png", std::ios::binary) << huge;
    ASSERT_TRUE(WritePng(dir / "wide.png", 16384, 1, Solid(16384, 1, 0xFF00FF00u)));

    const ZOTTEX png3x2 = zot().TextureLoad((dir / "pic.png").c_str());
    EXPECT_EQ(zot().lastTextureInfo, ZST::iPOINT(3, 2));
    // zot().texture holds the handle of the last picture loaded.
    EXPECT_EQ(zot().texture, png3x2);
    EXPECT_EQ(Read(png3x2), kPicture);

    const ZOTTEX jpg = zot().TextureLoad((dir / "pic.jpg").c_str());
    ASSERT_EQ(zot().GetTextureWH(jpg), ZST::iPOINT(4, 4));
    // JPEG is lossy, so red and blue may be off by up to 4; alpha must be exactly 0xFF.
    const DWORD corner = Read(jpg)[0];
    EXPECT_EQ(corner >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>((corner >> 16) & 0xFF), 0x20, 4);
    EXPECT_NEAR(static_cast<int>(corner & 0xFF), 0xA0, 4);

    EXPECT_EQ(zot().GetTextureWH(zot().TextureLoad((dir / "wide.png").c_str())), ZST::iPOINT(16384, 1));

    // A file that was read but is no picture the game takes, or that is no
    // file at all, says why first (after its name, for what is no file).
    const struct {
        const char* name;
        const char* why;
    } bads[] = {{"missing.png", ""},
                {"half.png", "Picture refused: PNG chunk at byte 33 claims 33 bytes, past the end of the file\n"},
                {"text.png", "Picture refused: no whole PNG or JPEG header\n"},
                {"huge.png", "Picture refused: 20000 x 2 pixels is not a size the game can show\n"},
                {"", " refused: not a regular file\n"}};
    for (const auto& bad : bads) {
        const std::string path = (dir / bad.name).string();
        const std::string why = bad.why[0] == ' ' ? path + bad.why : bad.why;
        // Preset to a size no load here produces, so an untouched value shows that the failed load
        // left it alone.
        zot().lastTextureInfo = ZST::iPOINT(11, 22);
        testing::internal::CaptureStdout();
        EXPECT_EQ(zot().TextureLoad(path.c_str()), zot().defaultTexture) << bad.name;
        // Each failure prints its reason, two newlines, then a line naming the path. A missing
        // file still gets the two newlines, after an empty reason.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), why + "\n\nTextue not load " + path + "\n");
        EXPECT_EQ(zot().lastTextureInfo, ZST::iPOINT(11, 22)) << "a failed load leaves the last size";
    }
}

TEST_F(TextureTest, ColourKeyedLoadClearsAlphaNearTheTopLeftColour) {
    // The top-left key is 0x64 in red, green and blue. The second pixel has 0x69, 0x6D, 0x6D, each
    // below 0x6E, so it goes clear. The third has red 0x6E, so it stays.
    const std::vector<std::uint32_t> pixels = {0xFF646464u, 0xFF696D6Du, 0xFF6E6464u, 0xFF000000u,
                                               0x80646E64u, 0xFFFFFFFFu};
    ASSERT_TRUE(WritePng(game.dir() / "key.png", 3, 2, pixels));
    const ZOTTEX t = zot().TextureLoadZA((game.dir() / "key.png").c_str());
    EXPECT_EQ(zot().lastTextureInfo, ZST::iPOINT(3, 2));
    // Blue, green and red each below the key's + 10: transparent; one at +10: kept.
    const std::vector<DWORD> expected = {0x00646464u, 0x00696D6Du, 0xFF6E6464u, 0x00000000u,
                                         0x80646E64u, 0xFFFFFFFFu};
    EXPECT_EQ(Read(t), expected);

    testing::internal::CaptureStdout();
    EXPECT_EQ(zot().TextureLoadZA("nowhere.png"), zot().defaultTexture);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Textue not load nowhere.png\n");
    EXPECT_EQ(zot().TextureLoadZA("nowhere.png", 7), zot().defaultTexture);
}

TEST_F(TextureTest, WithoutDefaultTextureAFailedLoadAsksAndGivesNothing) {
    // A ZOTGFX that was never initialised has no default texture, so a failed load returns 0 and
    // the platform records one message box.
    ZOTGFX bare;  // never initialised
    EXPECT_EQ(bare.TextureLoad("missing.png"), 0u);
    ASSERT_EQ(game.platform->MessageBoxes().size(), 1u);
    EXPECT_EQ(game.platform->MessageBoxes()[0], "errrrrror: defaultTexture not exist!!!");
}

TEST_F(TextureTest, PacksYieldTheirPicturesAndEveryFailureTheDefault) {
    ASSERT_TRUE(WritePng(game.dir() / "pic.png", 3, 2, kPicture));
    const std::string pack = (game.dir() / "pics").string();
    ASSERT_TRUE(packwriter::WritePack(
        pack, {{"menu/pic.png", testsupport::ReadBytes(game.dir() / "pic.png")}, {"menu/notes.txt", "plain text"}}, "tqmv8"));

    const ZOTTEX t = zot().TextureLoadZip(pack.c_str(), "menu/pic.png", "tqmv8");
    EXPECT_EQ(zot().lastTextureInfo, ZST::iPOINT(3, 2));
    EXPECT_EQ(Read(t), kPicture);

    struct Case {
        std::string pack, name, password, log;
    };
    const std::string missing = (game.dir() / "nopack").string();
    // The cases cover a missing pack, a name differing only in case, an entry that is not a
    // picture, and a wrong password. The wrong password's empty fragment matches any log.
    const Case cases[] = {
        {missing, "menu/pic.png", "tqmv8",
         "Zip open failed zip " + missing + " ! name menu/pic.png ! pas tqmv8\nZip textue not load 1 menu/pic.png\n"},
        {pack, "menu/PIC.png", "tqmv8", "Zip textue not load 3 menu/PIC.png\n"},
        {pack, "menu/notes.txt", "tqmv8", "Zip textue not load 2 menu/notes.txt\n"},
        {pack, "menu/pic.png", "wrong", ""},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(zot().TextureLoadZip(c.pack.c_str(), c.name.c_str(), c.password.c_str()), zot().defaultTexture)
            << c.name;
        const std::string log = testing::internal::GetCapturedStdout();
        // The log is searched rather than compared, so other lines may surround the expected
        // fragment.
        EXPECT_NE(log.find(c.log), std::string::npos) << log;
        // Whatever failed, the pack was closed: the next load works.
        EXPECT_EQ(zot().GetTextureWH(zot().TextureLoadZip(pack.c_str(), "menu/pic.png", "tqmv8")), ZST::iPOINT(3, 2));
    }
}

TEST_F(TextureTest, TheLoadingThreadFillsTexturesWhileTheMainThreadDraws) {
    std::mutex handedOver;
    std::vector<ZOTTEX> loaded, unwanted;  // under handedOver
    std::atomic<bool> done{false};
    // The loader creates 2000 textures and puts each i divisible by 3 into unwanted: 0, 3, ...,
    // 1998, which is 667 handles.
    std::thread loader([&] {
        for (int i = 0; i < 2000; ++i) {
            const ZOTTEX t = zot().TextureCreate(4, 4);
            DWORD* p = zot().TextureLock(t);
            for (int k = 0; k < 16; ++k) p[k] = static_cast<DWORD>(i);
            zot().TextureUnlock(t);
            // The handle is handed over only after its pixels are written and it is unlocked.
            std::lock_guard<std::mutex> lock(handedOver);
            (i % 3 == 0 ? unwanted : loaded).push_back(t);
        }
        done = true;
    });
    const ZOT4 q{{{0, 0, 0, 0}, {0, 8, 0, 1}, {8, 8, 1, 1}, {8, 0, 1, 0}}, zot().defaultTexture,
                 ZENUM::BLEND_NORMAL, 50, 0xFFFFFFFFu};
    // The recording backend never looks at textures, so each frame does what a
    // drawing frame does to the store: it looks up every loaded texture and frees
    // the ones the game no longer wants, while the loader goes on.
    std::vector<ZOTTEX> freed;
    const auto frame = [&] {
        zot().BeginFrame();
        zot().RenderZOT4(&q, 10, 10, 1, 1, 0, 0, 0);
        std::vector<ZOTTEX> drawn, gone;
        {
            std::lock_guard<std::mutex> lock(handedOver);
            // loaded is copied but unwanted is swapped out, so each unwanted handle is freed
            // exactly once.
            drawn = loaded;
            gone.swap(unwanted);
        }
        // ASSERT inside the lambda leaves only that frame, not the test.
        for (const ZOTTEX t : drawn) ASSERT_EQ(zot().GetTextureWH(t), ZST::iPOINT(4, 4));
        for (const ZOTTEX t : gone) ASSERT_EQ(zot().TextureFree(t), 0);
        freed.insert(freed.end(), gone.begin(), gone.end());
        zot().EndFrame();
        zot().BeginPostFrame();
        zot().EndPostFrame();
    };
    while (!done) frame();
    loader.join();
    // The loader's last handover can land after the final loop frame, so one more frame frees what
    // it left.
    frame();  // what the loader handed over last

    EXPECT_EQ(freed.size(), 667u);
    for (const ZOTTEX t : freed) EXPECT_EQ(zot().GetTextureW(t), -1);
    EXPECT_EQ(std::set<ZOTTEX>(loaded.begin(), loaded.end()).size(), loaded.size()) << "every texture its own handle";
    // loaded skips multiples of 3, so its entry k comes from i = k + k / 2 + 1. For k = 100 that
    // is 100 + 50 + 1 = 151.
    EXPECT_EQ(Read(loaded[100]), std::vector<DWORD>(16, 151u));
}
