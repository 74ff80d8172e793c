// The whole chain at once on the real backend: sprites and Russian text read from
// a password-protected pack, drawn into a letterboxed full-screen window, saved
// as a screenshot (kept as showcase.bmp beside the test for a look).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "ST/iFile.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gfx/FontMaker.h"
#include "tests/gfx/GlGame.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/TempDir.h"
#include "tools/packwriter/PackWriter.h"

using namespace ZOT;
namespace fs = std::filesystem;

namespace {

// A sky-to-meadow gradient, and a puzzle-piece-like tile with a dark rim.
std::vector<std::uint32_t> Gradient(int w, int h) {
    std::vector<std::uint32_t> p;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // t runs from 0 on the top row to 255 on the bottom, so h must be above 1; the top is
            // (60, 140, 230) and the bottom (145, 225, 39).
            const std::uint32_t t = static_cast<std::uint32_t>(255 * y / (h - 1));
            p.push_back(0xFF000000u | (60 + t / 3) << 16 | (140 + t / 3) << 8 | (230 - t * 3 / 4));
        }
    return p;
}

std::vector<std::uint32_t> Tile(int n) {
    std::vector<std::uint32_t> p;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // A 4-texel rim, and inside it 16-texel squares alternating between two oranges; at
            // (48, 48) the sum 3 + 3 is even, giving 0xE08030.
            const bool rim = x < 4 || y < 4 || x >= n - 4 || y >= n - 4;
            const bool check = ((x / 16) + (y / 16)) % 2 == 0;
            p.push_back(rim ? 0xFF402010u : check ? 0xFFE08030u : 0xFFF0C060u);
        }
    return p;
}

}  // namespace

TEST(Showcase, SpritesAndRussianTextFromAPackInALetterboxedWindow) {
    if (!BootGlGame()) GTEST_SKIP() << "no display";
    // The process id keeps this directory apart from that of any other run at the same time.
    const fs::path dir = fs::temp_directory_path() / ("zot-showcase-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_TRUE(WritePng(dir / "bg.png", 256, 192, Gradient(256, 192)));
    ASSERT_TRUE(WritePng(dir / "tile.png", 96, 96, Tile(96)));
    // 6 marks, 10 digits, the question mark and 52 Latin letters, then 66 Cyrillic letters with
    // the numero sign and the dash: 137 characters, the count checked below.
    const MadeFont font = MakeFont(
        " !,.-:0123456789?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
        "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя№—",
        "DejaVu Sans", 30, "fonts/comix.png");
    const std::string pack = (dir / "data").string();
    ASSERT_TRUE(packwriter::WritePack(pack,
                                      {{"bg.png", testsupport::ReadBytes(dir / "bg.png")},
                                       {"tile.png", testsupport::ReadBytes(dir / "tile.png")},
                                       {"fonts/comix.fnt", font.fnt},
                                       {"fonts/comix.png", font.page}},
                                      "tqmv8"));

    ST_GAME* game = GetGame();
    ZOTGFX* zot = game->GetGfx();
    game->ChangeResolution(1024, 768, true);
    zot->ClColor = 0xFF000000u;

    // Loading reads pack and password from these globals, so they are set before the sprites and
    // font are made, then cleared so nothing later reads from this pack.
    ifile.ZipCurrentPack = pack.c_str();
    ifile.ZipCurrentPass = "tqmv8";
    ZSPRITE bg("bg.png");
    ZSPRITE tile("tile.png");
    ZFONT comix("fonts/comix.fnt", 0);
    ifile.ZipCurrentPack = nullptr;
    ifile.ZipCurrentPass = nullptr;
    // Not the default texture: the background got a texture from the pack.
    ASSERT_NE(bg.GetTexture(), zot->defaultTexture);
    ASSERT_EQ(comix.count, 137);
    EXPECT_EQ(comix.letterspace, comix.size / 4);
    comix.letterspace = 1;  // as the game sets it after loading

    bg.CalculateHotSpot(ZENUM::UL);
    bg.size = ZST::fPOINT(4, 4);
    zot->SetAnisotropic(true);
    const auto frame = [&] {
        zot->BeginFrame();
        bg.Render(0);
        for (int i = 0; i < 5; ++i) {
            tile.SetColor(i == 2 ? 0xFFFFFFFFu : 0xC0FFFFFFu);
            // Tiles stand 150 apart from 212 to 812; only the middle one is fully opaque, and the
            // third argument runs from -0.5 to 0.5, zero for the middle.
            tile.Render(212.0f + 150 * i, 560.0f, 0.25f * (i - 2));
        }
        comix.SetSize(2);
        comix.SetColor(static_cast<int>(0xFFFFE040u));
        comix.spot = ZENUM::MID;
        comix.Rende(512, 130, "Книга пазлов");
        comix.SetSize(1);
        comix.SetColor(static_cast<int>(0xFFFFFFFFu));
        comix.spot = ZENUM::MID;
        // Render fills in its format, here 48 for %d; Rende takes its text as it is.
        comix.Render(512, 300, "Собери картинку из %d кусочков!\nЁлка, ёжик и № 7 — всё на месте.", 48);
        zot->EndFrame();
        zot->BeginPostFrame();
        comix.Rende(20, 720, "Снимок экрана");
        zot->EndPostFrame();
    };
    frame();
    frame();

    const fs::path cwd = fs::current_path();
    // The screenshot is written as screenshot.bmp into the current directory, so the directory is
    // switched to the temporary one and back before the copy.
    fs::current_path(dir);
    ASSERT_EQ(zot->GetScreenShot(), 0);
    fs::current_path(cwd);
    fs::copy_file(dir / "screenshot.bmp", cwd / "showcase.bmp", fs::copy_options::overwrite_existing);

    Screen s;
    ASSERT_TRUE(zot->Device()->ReadScreen(s.w, s.h, s.pixels));
    const int left = zot->shiftWidth, right = zot->shiftWidth + zot->widthNew;
    const double scale = zot->percentCompressionX;
    // Logical coordinates through the letterbox: on a 1920 x 1080 desktop, scale 1.40625 and left
    // 240 take (512, 560) to pixel (960, 787).
    const auto logical = [&](int x, int y) {
        return s.At(left + static_cast<int>(x * scale), zot->shiftHeight + static_cast<int>(y * scale));
    };
    // Bars exist only when the fit leaves room at the sides; at their middle they show the black
    // clear colour.
    if (left > 0) {
        EXPECT_EQ(Lum(s.At(left / 2, s.h / 2)), 0) << "left bar";
        EXPECT_EQ(Lum(s.At((right + s.w) / 2, s.h / 2)), 0) << "right bar";
    }
    // The title's yellow strokes cross the row through its middle.
    int yellow = 0;
    for (int x = 200; x < 824; ++x) {
        const std::uint32_t c = logical(x, 130);
        // Counts pixels near the title's 0xFFE040: strong red and green, little blue.
        yellow += ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) > 180 && (c & 0xFF) < 140;
    }
    EXPECT_GT(yellow, 20);
    // The tiles sit on the meadow; the middle one is opaque (smoothly scaled).
    const std::uint32_t tileCentre = logical(512, 560);
    EXPECT_NEAR(static_cast<int>((tileCentre >> 16) & 0xFF), 0xE0, 8);
    EXPECT_NEAR(static_cast<int>((tileCentre >> 8) & 0xFF), 0x80, 8);
    EXPECT_NEAR(static_cast<int>(tileCentre & 0xFF), 0x30, 8);
    // Not reached when an ASSERT above stops the test.
    fs::remove_all(dir);
}
