// Sprites: the quad a picture gets, hot spots, texture rectangles, and who frees
// the texture.
#include <gtest/gtest.h>

#include <cmath>

#include "ST/iFile.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gfx/HeadlessGame.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/DebugLog.h"
#include "tests/support/TempDir.h"
#include "tools/packwriter/PackWriter.h"

using namespace ZOT;

namespace {

// Before each test, writes two solid pictures into the headless game's directory: one with even
// sides, and one with odd sides so the tests can show how halving truncates.
class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WritePng(Path("200x100.png"), 200, 100, Solid(200, 100, 0xFF336699u)));
        ASSERT_TRUE(WritePng(Path("201x101.png"), 201, 101, Solid(201, 101, 0xFF336699u)));
    }
    std::string Path(const char* name) const { return (game.dir() / name).string(); }
    // Clears the recorder first so that the single Render is the only primitive seen. It checks
    // that exactly one was recorded and returns a reference into the recorder, which stays valid
    // only until its next Clear.
    const RecordedPrimitive& DrawOnce(ZSPRITE& s) {
        game.recorder().Clear();
        s.Render(0);
        EXPECT_EQ(game.recorder().Primitives().size(), 1u);
        return game.recorder().Primitives().back();
    }

    HeadlessGame game{1024, 768, false};
};

// Corners (0, 0)-(w, h) with texture coordinates from (u0, v0) to (u1, v1).
void ExpectQuad(const ZOT4& q, float w, float h, float u1, float v1, float u0 = 0, float v0 = 0) {
    // Vertex order is top-left, bottom-left, bottom-right, top-right. Positions are compared
    // exactly; texture coordinates use float tolerance because insets such as 0.995 are not exact
    // in binary.
    const float pos[4][2] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
    const float tex[4][2] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q.v[i].x, pos[i][0]) << i;
        EXPECT_EQ(q.v[i].y, pos[i][1]) << i;
        EXPECT_FLOAT_EQ(q.v[i].tx, tex[i][0]) << i;
        EXPECT_FLOAT_EQ(q.v[i].ty, tex[i][1]) << i;
    }
}

// The drawn quad's top-left and bottom-right corners.
void ExpectDrawnAt(const RecordedPrimitive& p, float left, float top, float right, float bottom) {
    // Only corners 0 and 2 are read, and in ExpectQuad's vertex order they are the top-left and
    // bottom-right.
    EXPECT_EQ(p.corners[0].x, left);
    EXPECT_EQ(p.corners[0].y, top);
    EXPECT_EQ(p.corners[2].x, right);
    EXPECT_EQ(p.corners[2].y, bottom);
}

}  // namespace

TEST_F(SpriteTest, APictureBecomesAQuadCentredOnItsPosition) {
    ZSPRITE s(Path("200x100.png").c_str());
    ExpectQuad(s.data, 200, 100, 1, 1);
    EXPECT_EQ(s.HotSpot, ZST::iPOINT(100, 50));
    EXPECT_EQ(s.texture_size, ZST::iPOINT(200, 100));
    EXPECT_EQ(s.texture_size_power_of_2, ZST::iPOINT(200, 100));
    EXPECT_EQ(s.data.col, 0xFFFFFFFFu);
    EXPECT_EQ(s.data.blend, ZENUM::BLEND_NORMAL);
    EXPECT_EQ(s.data.layer, 50);
    EXPECT_EQ(s.size.x, 1);
    EXPECT_EQ(s.rot, 0);

    s.pos = ZST::fPOINT(400, 300);
    const RecordedPrimitive& p = DrawOnce(s);
    // The hot spot is subtracted from the position: 400 - 100 = 300 and 300 - 50 = 250. The far
    // corner adds the 200 x 100 quad: 500, 350.
    ExpectDrawnAt(p, 300, 250, 500, 350);
    // A sprite on layer 50 is drawn at depth 0.5.
    EXPECT_FLOAT_EQ(p.corners[0].z, 0.5f);
    EXPECT_EQ(p.texture, s.GetTexture());

    // size (2, 0): the renderer scales both axes by 2.
    s.size = ZST::fPOINT(2, 0);
    // The hot spot scales with the quad: 400 - 2 * 100 = 200, 300 - 2 * 50 = 200, and the quad
    // spans 400 x 200 from there.
    ExpectDrawnAt(DrawOnce(s), 200, 200, 600, 400);

    EXPECT_EQ(s.Render(1.0f, 2.0f), 0);
    EXPECT_EQ(s.Render(1.0f, 2.0f, 0.5f), 1);
    EXPECT_FLOAT_EQ(s.HowFarPsnt(400, 400), 1.0f);
}

TEST_F(SpriteTest, HotSpotsTruncateOddSizes) {
    ZSPRITE s(Path("201x101.png").c_str());
    // Halves truncate: 201 / 2 = 100 and 101 / 2 = 50.
    EXPECT_EQ(s.HotSpot, ZST::iPOINT(100, 50));
    struct Case {
        ZENUM::HOT_SPOT flag;
        ZST::iPOINT spot;
    };
    const Case cases[] = {
        {ZENUM::UL, {0, 0}},     {ZENUM::UR, {201, 0}}, {ZENUM::DL, {0, 101}},  {ZENUM::DR, {201, 101}},
        {ZENUM::MU, {100, 0}},   {ZENUM::ML, {0, 50}},  {ZENUM::MR, {201, 50}}, {ZENUM::MID, {100, 50}},
        {ZENUM::MD, {100, 50}},  // keeps the previous one
    };
    for (const Case& c : cases) {
        s.CalculateHotSpot(c.flag);
        EXPECT_EQ(s.HotSpot, c.spot) << c.flag;
    }
    // The quad's size counts, not the picture's.
    s.SetSizePix(51, 31);
    s.CalculateHotSpot(ZENUM::MID);
    // 51 / 2 = 25 and 31 / 2 = 15, taken from the size SetSizePix gave, not from the 201 x 101
    // picture.
    EXPECT_EQ(s.HotSpot, ZST::iPOINT(25, 15));
}

TEST_F(SpriteTest, TexelRectanglesStretchTileAndInset) {
    ZSPRITE s(Path("200x100.png").c_str());
    // Widens only the quad's positions, leaving texture coordinates at 0..1.
    s.SetSizePix(400, 100);
    EXPECT_EQ(s.data.v[2].x, 400);
    EXPECT_EQ(s.data.v[3].x, 400);
    EXPECT_EQ(s.data.v[1].y, 100);
    EXPECT_FLOAT_EQ(s.data.v[2].tx, 1.0f) << "SetSizePix stretches";
    // Sets u to quad width over picture width, 400 / 200 = 2, and v to 100 / 100 = 1, so the
    // texture tiles instead of stretching.
    s.StreckenTexelz();
    ExpectQuad(s.data, 400, 100, 2, 1);  // the picture repeats twice across

    // Arguments are (u0, v0, u1, v1), laid out in the same vertex order ExpectQuad uses.
    s.SetTexelCoord(0.25f, 0.5f, 0.75f, 1.0f);
    const float uv[4][2] = {{0.25f, 0.5f}, {0.25f, 1.0f}, {0.75f, 1.0f}, {0.75f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.data.v[i].tx, uv[i][0]);
        EXPECT_EQ(s.data.v[i].ty, uv[i][1]);
    }

    ZSPRITE plain(Path("200x100.png").c_str());
    plain.CompressTexture();
    // CompressTexture insets each edge by 0.005, so 0 becomes 0.005 and 1 becomes 0.995.
    ExpectQuad(plain.data, 200, 100, 0.995f, 0.995f, 0.005f, 0.005f);

    const ZOTTEX t = game.zot().TextureCreate(64, 32);
    game.zot().TextureCreate(8, 8);  // handled last, and not what the sprite wraps
    // A sprite wrapping a handle takes the 64 x 32 size of that texture, not lastTextureInfo, and
    // its far texture coordinates are 0.99 rather than 1.
    ZSPRITE wrapped(t);
    ExpectQuad(wrapped.data, 64, 32, 0.99f, 0.99f);
    wrapped.CompressTexture();  // only the zeros move
    ExpectQuad(wrapped.data, 64, 32, 0.99f, 0.99f, 0.005f, 0.005f);
}

TEST_F(SpriteTest, TheSpriteFreesItsTextureButNeverTheDefault) {
    const ZOTTEX t = game.zot().TextureCreate(16, 16);
    { ZSPRITE s(t); }
    // A width of -1 shows the destructor freed the wrapped texture.
    EXPECT_EQ(game.zot().GetTextureW(t), -1);

    const ZOTTEX def = game.zot().defaultTexture;
    // Set by hand so the fallback quad's size can be seen to come from lastTextureInfo and not
    // from the 8 x 8 default texture.
    game.zot().lastTextureInfo = ZST::iPOINT(40, 30);
    {
        ZSPRITE missing(Path("absent.png").c_str());
        EXPECT_EQ(missing.GetTexture(), def);
        ExpectQuad(missing.data, 40, 30, 1, 1);  // the size of the last texture handled
    }
    // The default texture survives the destructor of the sprite that fell back to it.
    EXPECT_EQ(game.zot().GetTextureW(def), 8);

    testsupport::DebugLog trace;
    testing::internal::CaptureStdout();
    // A default-constructed sprite, built with a DebugLog in scope, prints exactly the captured
    // line and holds texture 0.
    ZSPRITE fake;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FAKE_____FAKE\n");
    EXPECT_EQ(fake.GetTexture(), 0u);
}

TEST_F(SpriteTest, WithACurrentPackPicturesComeFromIt) {
    const std::string pack = (game.dir() / "menu").string();
    ASSERT_TRUE(packwriter::WritePack(pack, {{"pic.png", testsupport::ReadBytes(Path("201x101.png"))}}, "tqmv8"));
    // While ZipCurrentPack is set, sprite constructors read pictures from that pack with
    // ZipCurrentPass as its password. pack outlives both pointers, and both are cleared right
    // after the two loads so this shared state does not reach other sprites.
    ifile.ZipCurrentPack = pack.c_str();
    ifile.ZipCurrentPass = "tqmv8";
    ZSPRITE fromPack("pic.png");
    ZSPRITE notInPack(Path("200x100.png").c_str());  // the pack is asked, not the disk
    ifile.ZipCurrentPack = nullptr;
    ifile.ZipCurrentPass = nullptr;
    // 201 x 101 proves the picture came from the pack, where the odd-sized file was stored.
    EXPECT_EQ(fromPack.texture_size, ZST::iPOINT(201, 101));
    EXPECT_NE(fromPack.GetTexture(), game.zot().defaultTexture);
    EXPECT_EQ(notInPack.GetTexture(), game.zot().defaultTexture);
}
