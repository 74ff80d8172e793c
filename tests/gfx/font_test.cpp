// Bitmap fonts: reading the description, measuring, and where each glyph lands
// for every alignment, scale and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "ST/iFile.h"
#include "gfx/HELPERS/ZFONT.h"
#include "tests/gfx/HeadlessGame.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/TempDir.h"
#include "tools/packwriter/PackWriter.h"

using namespace ZOT;

namespace {

// On a 64 x 32 page: A 10 wide (drawn 3 lower), B 12 wide, the digit 1, and
// Cyrillic Zhe last, 8 wide.
const std::vector<TestGlyph> kGlyphs = {
    {'A', 0, 0, 10, 12, 3}, {'B', 10, 0, 12, 12, 0}, {'1', 22, 0, 6, 12, 0}, {0x416, 28, 0, 8, 12, 0}};

// Each test gets a headless game with its own directory, and SetUp first writes a solid white 64 x
// 32 PNG there as the page that every description below names.
class FontTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(WritePng(game.dir() / "page.png", 64, 32, Solid(64, 32, 0xFFFFFFFFu))); }

    // The temporary ofstream is destroyed at the end of its statement, so the description is
    // flushed and closed before ZFONT opens the same path with a second argument of 0.
    std::unique_ptr<ZFONT> Load(const std::string& xml, const char* name = "test.fnt") {
        std::ofstream(game.dir() / name) << xml;
        return std::make_unique<ZFONT>((game.dir() / name).c_str(), 0);
    }
    std::unique_ptr<ZFONT> LoadTestFont() {
        // The file's letterspace would be 8 (a quarter of 32). Forcing 2 gives the numbers used
        // below, e.g. "AB" measures 10 + 2 + 12 + 2 = 26.
        auto f = Load(FntXml(32, (game.dir() / "page.png").string(), kGlyphs, 4));
        f->letterspace = 2;
        return f;
    }
    // Top-left corner of every glyph quad drawn since the last call.
    std::vector<ZST::iPOINT> Drawn() {
        std::vector<ZST::iPOINT> out;
        for (const RecordedPrimitive& p : game.recorder().Primitives())
            out.emplace_back(static_cast<int>(p.corners[0].x), static_cast<int>(p.corners[0].y));
        // Clearing the recorder makes each call report one draw, so calling Drawn() once before
        // drawing discards whatever was recorded earlier.
        game.recorder().Clear();
        return out;
    }

    // Built with the fixture, before SetUp runs, so dir() and recorder() are usable in SetUp and
    // in every helper.
    HeadlessGame game{1024, 768, false};
};

using Points = std::vector<ZST::iPOINT>;

}  // namespace

TEST_F(FontTest, DescriptionGivesSizeSpacingAndGlyphs) {
    auto f = Load(FntXml(32, (game.dir() / "page.png").string(), kGlyphs, 4));
    EXPECT_EQ(f->size, 32);
    EXPECT_EQ(f->defaultSize, 32);
    // Each line is as tall as the size, so two lines give 64.
    EXPECT_EQ(f->letterspace, 8) << "a quarter of the size";
    EXPECT_EQ(f->count, 4);
    EXPECT_EQ(f->GetStringHeight("A\nB"), 64);
    EXPECT_EQ(f->GetStringHeight("AB"), 32);
    // The list runs from the last glyph of the file to the first.
    ASSERT_NE(f->letter, nullptr);
    EXPECT_EQ(f->letter->id, 0x416);
    // Glyphs are prepended as they are read, so the head is Zhe, then '1', then 'B'.
    const ZOTLETTER& b = *f->letter->next->next;
    EXPECT_EQ(b.id, 'B');
    EXPECT_FLOAT_EQ(b.x, 10 / 64.0f);
    // w and h are the far edges as fractions of the page (10 + 12 = 22 of 64, 0 + 12 = 12 of 32),
    // not the glyph's size.
    EXPECT_FLOAT_EQ(b.w, 22 / 64.0f);
    EXPECT_FLOAT_EQ(b.h, 12 / 32.0f);
    EXPECT_EQ(b.pixwidth, 12);
    EXPECT_EQ(f->spr->HotSpot, ZST::iPOINT(0, 0));
    EXPECT_EQ(f->spr->data.layer, 100);
    EXPECT_EQ(f->spot, ZENUM::UL);
}

// Each glyph adds pixwidth + letterspace: "AXB" is 10+2 + 0+2 + 12+2 = 28. Only the text before
// the newline counts. The UTF-8 "Ж" counts as one glyph (8 + 2).
TEST_F(FontTest, MeasuringCountsSpacingAndOnlyTheFirstLine) {
    auto f = LoadTestFont();
    EXPECT_EQ(f->GetStringLenght("AB"), 26);
    EXPECT_EQ(f->GetStringLenght("AXB"), 28) << "a missing glyph counts only its spacing";
    EXPECT_EQ(f->GetStringLenght("AB\nBBBB"), 26);
    EXPECT_EQ(f->GetStringLenght("Ж"), 10);
    EXPECT_EQ(f->GetStringLenght(L"ЖЖ"), 20);
    EXPECT_EQ(f->GetLetterWidth('B'), 12);
    EXPECT_EQ(f->GetLetterWidth('Q'), 0);
}

TEST_F(FontTest, AlignmentPlacesTheFirstLineAndEveryLineStartsBelowIt) {
    auto f = LoadTestFont();
    // Discards anything recorded before the first case.
    Drawn();
    struct Case {
        ZENUM::HOT_SPOT spot;
        const char* text;
        Points glyphs;  // top-left corners, yoffset included
    };
    const Case cases[] = {
        // "AB" is 26 wide: centred at x = 100 the first glyph lands at 87.
        {ZENUM::MID, "AB", {{87, 187}, {99, 184}}},
        {ZENUM::MID, "AB\nBA", {{87, 187}, {99, 184}, {87, 216}, {101, 219}}},
        {ZENUM::UL, "AB", {{100, 203}, {112, 200}}},
        {ZENUM::UR, "AB", {{74, 202}, {86, 199}}},
        {ZENUM::DR, "AB", {{74, 171}, {86, 168}}},
        {ZENUM::ML, "AB", {{100, 187}, {112, 184}}},
        {ZENUM::MR, "AB", {{74, 187}, {86, 184}}},
        // A missing glyph draws nothing and advances like the file's last glyph (8).
        {ZENUM::UL, "AXB", {{100, 203}, {122, 200}}},
        {ZENUM::UL, "Ж1", {{100, 200}, {110, 200}}},
    };
    for (const Case& c : cases) {
        f->spot = c.spot;
        f->Rende(100, 200, c.text);
        EXPECT_EQ(Drawn(), c.glyphs) << c.text << " spot " << c.spot;
        EXPECT_EQ(f->spot, ZENUM::UL) << "alignment lasts one draw";
    }
}

TEST_F(FontTest, ScaleDoublesQuadsAndAdvanceButNotTheGlyphOffset) {
    auto f = LoadTestFont();
    f->SetSize(2);
    EXPECT_EQ(f->GetSize(), 2);
    Drawn();
    f->Rende(10, 10, "AB\nB");
    // Taken before Drawn() clears the recorder, so the reference stays valid for the checks below.
    const auto& p = game.recorder().Primitives();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].corners[2].x - p[0].corners[0].x, 20);
    EXPECT_EQ(p[0].corners[2].y - p[0].corners[0].y, 24);
    EXPECT_FLOAT_EQ(p[0].corners[2].tx, 10 / 64.0f);
    // B lands at 10 + 2 * (10 + 2) = 34, and the second line at 10 + 2 * 32 = 74. A's offset stays
    // 3, not 6.
    EXPECT_EQ(Drawn(), (Points{{10, 13}, {34, 10}, {10, 74}}));
    // Measuring stays in unscaled pixels.
    EXPECT_EQ(f->GetStringLenght("AB"), 26);
}

TEST_F(FontTest, FormattedTextIsDrawnLikePlainText) {
    auto f = LoadTestFont();
    Drawn();
    f->Render(0, 0, "%dA%s", 1, "B");
    // The formatted "1AB": '1' advances 6 + 2 = 8, so A lands at 8 (3 lower), and B at 8 + 10 + 2
    // = 20.
    EXPECT_EQ(Drawn(), (Points{{0, 0}, {8, 3}, {20, 0}}));
    f->Render(0, 0, L"%ls%d", L"Ж", 1);
    EXPECT_EQ(Drawn(), (Points{{0, 0}, {10, 0}}));
    // Far longer than the buffers: cut, never overrun.
    const std::string longText(2000, 'A');
    f->Render(0, 0, "%s", longText.c_str());
    // The narrow path draws exactly 595 of the 2000 glyphs and the wide path at most 599, so both
    // stop well short of the input.
    EXPECT_EQ(Drawn().size(), 595u);
    const std::wstring longWide(2000, L'A');
    f->Render(0, 0, L"%ls", longWide.c_str());
    EXPECT_LE(Drawn().size(), 599u);
}

TEST_F(FontTest, BadDescriptionsGiveAnEmptyOrClippedFontWithALogLine) {
    testing::internal::CaptureStdout();
    auto notXml = Load("this is { not xml", "bad.fnt");
    std::string log = testing::internal::GetCapturedStdout();
    const std::string path = (game.dir() / "bad.fnt").string();
    EXPECT_NE(log.find("Cant open file " + path + "Font not loaded \n"), std::string::npos) << log;
    EXPECT_NE(log.find("Font " + path + " refused: not a whole description\n"), std::string::npos) << log;
    EXPECT_EQ(notXml->count, 0);
    EXPECT_EQ(notXml->letterspace, 0);
    notXml->letterspace = 3;
    // An empty font still adds letterspace for each character: 2 * 3 = 6.
    EXPECT_EQ(notXml->GetStringLenght("AB"), 6);
    game.recorder().Clear();
    notXml->Rende(0, 0, "AB");
    EXPECT_TRUE(game.recorder().Primitives().empty());

    // "count" says 5, four glyphs follow: one is lost, so none is taken.
    testing::internal::CaptureStdout();
    auto miscounted = Load(FntXml(32, (game.dir() / "page.png").string(), kGlyphs, 5));
    log = testing::internal::GetCapturedStdout();
    // The count in the description has to match the glyphs that follow, otherwise the whole font
    // is refused.
    EXPECT_NE(log.find(" refused: count 5 but 4 glyphs\n"), std::string::npos) << log;
    EXPECT_EQ(miscounted->count, 0);

    // Rectangles reaching past the 64 x 32 page are cut to it.
    const std::vector<TestGlyph> outside = {
        {'A', 60, 0, 10, 12, 0}, {'B', 100, 40, 10, 12, 0}, {'C', -6, 30, 10, 12, 0}, {'D', 0, 0, 2000000000, 5, 0}};
    testing::internal::CaptureStdout();
    auto clipped = Load(FntXml(32, (game.dir() / "page.png").string(), outside, 4));
    log = testing::internal::GetCapturedStdout();
    // The log names characters by decimal code, here 'A' to 'D'.
    for (const char* id : {"65", "66", "67", "68"})
        EXPECT_NE(log.find(std::string("Char ") + id + " lies outside the font page, clipped\n"), std::string::npos)
            << id;
    // A runs from 60 to 70 and keeps 64 - 60 = 4. B starts past the page and keeps 0. C runs from
    // -6 to 4 and keeps 4. D's huge width is cut to the page's 64.
    EXPECT_EQ(clipped->GetLetterWidth('A'), 4);
    EXPECT_EQ(clipped->GetLetterWidth('B'), 0);
    EXPECT_EQ(clipped->GetLetterWidth('C'), 4);
    EXPECT_EQ(clipped->GetLetterWidth('D'), 64);
    for (const ZOTLETTER* l = clipped->letter; l; l = l->next) {
        for (float t : {l->x, l->w}) EXPECT_TRUE(t >= 0 && t <= 1) << l->id;
        for (float t : {l->y, l->h}) EXPECT_TRUE(t >= 0 && t <= 1) << l->id;
    }
}

TEST_F(FontTest, DescriptionComesFromTheCurrentPackElseFromDiskButNeverPastAWrongPassword) {
    const std::string pack = (game.dir() / "fonts.pack").string();
    ASSERT_TRUE(packwriter::WritePack(pack,
                                      {{"fonts/t.fnt", FntXml(32, "fonts/t.png", kGlyphs, 4)},
                                       {"fonts/t.png", testsupport::ReadBytes(game.dir() / "page.png")}},
                                      "tqmv8"));
    // Beside the pack, on disk: the same name with three glyphs, and one only the disk has.
    const std::vector<TestGlyph> three(kGlyphs.begin(), kGlyphs.begin() + 3);
    std::filesystem::create_directories(game.dir() / "fonts");
    std::ofstream(game.dir() / "fonts" / "t.fnt") << FntXml(32, "fonts/t.png", three, 3);
    std::ofstream(game.dir() / "fonts" / "disk.fnt") << FntXml(32, "fonts/t.png", three, 3);
    struct Case {
        const char* name;
        const char* password;
        int count;
        bool page;  // the page picture came out of the pack
    };
    const Case cases[] = {
        {"fonts/t.fnt", "tqmv8", 4, true},
        {"fonts/disk.fnt", "tqmv8", 3, true},
        {"fonts/t.fnt", "wrong", 0, false},  // in the pack but unreadable: the disk is not asked
    };
    const auto cwd = std::filesystem::current_path();
    // The disk descriptions are named by relative paths, so they are found only with the game
    // directory as the working directory.
    std::filesystem::current_path(game.dir());
    for (const Case& c : cases) {
        // Set only while the font is being built and reset straight after, so no later loading
        // sees the pack. pack outlives the loop, so its c_str() stays valid while it is set.
        ifile.ZipCurrentPack = pack.c_str();
        ifile.ZipCurrentPass = c.password;
        ZFONT f(c.name, 0);
        ifile.ZipCurrentPack = nullptr;
        ifile.ZipCurrentPass = nullptr;
        EXPECT_EQ(f.count, c.count) << c.name << " " << c.password;
        const ZOTTEX page = f.spr->GetTexture();
        // A texture that is neither 0 nor the default texture means the page picture really
        // loaded.
        EXPECT_EQ(page != 0 && page != game.zot().defaultTexture, c.page) << c.name << " " << c.password;
        if (c.page) {
            EXPECT_EQ(f.spr->texture_size, ZST::iPOINT(64, 32));
        }
    }
    // Restored so that later tests see the original working directory.
    std::filesystem::current_path(cwd);
}
