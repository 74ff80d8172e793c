// Textures in shared pages drawn for real: a paged texture must look exactly like
// the same pixels in a texture of their own, at its edges too, whatever its
// neighbours in the page, after it is changed, and when its place is reused.
//
// Smooth sampling is anisotropic, and a software rasteriser's anisotropic filter
// (Mesa's llvmpipe weighs an ellipse of texels from a table) depends on the
// texture's size: the same texels in a page come out a level or two apart from
// their own texture, though either way exactly so with plain bilinear filtering.
// So smooth drawings of a picture of many colours are compared closely, and
// exactly where all its texels are alike: then only its edges can differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tests/gfx/GlGame.h"

using namespace ZOT;

namespace {

constexpr int kW = 37, kH = 29;
constexpr DWORD kMagenta = 0xFFFF00FFu;

// Like a puzzle piece: opaque texels of many colours inside a soft alpha rim,
// with the outermost texels opaque along the left and bottom edges, where
// clamping decides what smooth sampling reads beyond them.
std::vector<DWORD> Piece() {
    std::vector<DWORD> px(kW * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int rim = std::min(std::min(x, y), std::min(kW - 1 - x, kH - 1 - y));
            const DWORD alpha = x == 0 || y == kH - 1 ? 255 : std::min(255, 60 + rim * 50);
            px[static_cast<std::size_t>(y * kW + x)] =
                alpha << 24 | static_cast<DWORD>(40 + x * 5) << 16 | static_cast<DWORD>(30 + y * 7) << 8 |
                static_cast<DWORD>((x * y) % 200 + 40);
        }
    return px;
}

ZOTTEX Fill(ZOTTEX t, const std::vector<DWORD>& px) {
    std::copy(px.begin(), px.end(), GetGame()->GetGfx()->TextureLock(t));
    GetGame()->GetGfx()->TextureUnlock(t);
    return t;
}

ZOT4 Quad(ZOTTEX tex, float repeat = 1) {
    return {{{0, 0, 0, 0}, {0, kH, 0, repeat}, {kW, kH, repeat, repeat}, {kW, 0, repeat, 0}},
            tex,
            ZENUM::BLEND_NORMAL,
            0,
            0xFFFFFFFFu};
}

// Equal to the last bit, or where they first differ.
testing::AssertionResult Same(const Screen& a, const Screen& b) {
    if (a.pixels.size() != b.pixels.size()) return testing::AssertionFailure() << "sizes differ";
    const auto m = std::mismatch(a.pixels.begin(), a.pixels.end(), b.pixels.begin());
    if (m.first == a.pixels.end()) return testing::AssertionSuccess();
    const auto i = static_cast<std::size_t>(m.first - a.pixels.begin());
    return testing::AssertionFailure() << "at (" << i % static_cast<std::size_t>(a.w) << ", "
                                       << i / static_cast<std::size_t>(a.w) << "): " << std::hex << *m.first
                                       << " against " << *m.second;
}

// The same pixels drawn on (the background is black), their colours on average
// within 3 levels.
testing::AssertionResult Close(const Screen& a, const Screen& b) {
    if (a.pixels.size() != b.pixels.size()) return testing::AssertionFailure() << "sizes differ";
    long drawn = 0, sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const bool inA = (a.pixels[i] & 0xFFFFFF) != 0, inB = (b.pixels[i] & 0xFFFFFF) != 0;
        if (inA != inB)
            return testing::AssertionFailure() << "(" << i % static_cast<std::size_t>(a.w) << ", "
                                               << i / static_cast<std::size_t>(a.w) << ") is drawn in only one";
        if (!inA) continue;
        ++drawn;
        for (int shift = 0; shift < 24; shift += 8)
            sum += std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xFF) - static_cast<int>((b.pixels[i] >> shift) & 0xFF));
    }
    const double mean = drawn ? static_cast<double>(sum) / (3.0 * static_cast<double>(drawn)) : 0;
    if (mean < 3) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "colours differ by " << mean << " levels on average";
}

bool ShowsMagenta(const Screen& s) {
    for (const std::uint32_t c : s.pixels)
        if (((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) < 60 && (c & 0xFF) > 200) return true;
    return false;
}

// A placing of a quad: where, how large and how turned.
struct Placing {
    float x, y, scale, rot;
};

class PagesGl : public ::testing::Test {
protected:
    void SetUp() override {
        zot = BootPixelTestGl();
        if (!zot) GTEST_SKIP() << "no display";
        // The piece among magenta neighbours in its page, on every side.
        for (int i = 0; i < 60; ++i) {
            if (i == 30) paged = Fill(zot->TextureCreatePaged(kW, kH), Piece());
            neighbours.push_back(Fill(zot->TextureCreatePaged(kW, kH), std::vector<DWORD>(kW * kH, kMagenta)));
        }
        own = Fill(zot->TextureCreate(kW, kH), Piece());
    }
    void TearDown() override {
        if (!zot) return;
        for (const ZOTTEX t : neighbours) zot->TextureFree(t);
        zot->TextureFree(paged);
        zot->TextureFree(own);
    }

    Screen Draw(ZOTTEX tex, const Placing& p, float repeat = 1) {
        const ZOT4 q = Quad(tex, repeat);
        return DrawFrame([&](ZOTGFX& z) { z.RenderZOT4(&q, p.x, p.y, p.scale, p.scale, p.rot, kW / 2, kH / 2); },
                         [](ZOTGFX&) {});
    }

    ZOTGFX* zot = nullptr;
    ZOTTEX paged = 0, own = 0;
    std::vector<ZOTTEX> neighbours;
};

const Placing kPlacings[] = {
    {100, 80, 1, 0},        // texel for pixel
    {200.4f, 80.7f, 1, 0},  // between pixels
    {320, 240, 1, 0.5f},    // turned
    {300, 120, 3.3f, 0},    // enlarged: smooth sampling spreads the edge texels
    {450, 350, 0.6f, 0.2f}, // shrunk and turned
};

}  // namespace

TEST_F(PagesGl, PagedPieceDrawsLikeOneOfItsOwnWithNothingOfItsNeighbours) {
    for (const bool smooth : {false, true}) {
        zot->SetAnisotropic(smooth);
        for (const Placing& p : kPlacings) {
            // Shrunk, a nearest sample can fall on the very edge of two texels,
            // where either is right.
            if (!smooth && p.scale < 1) continue;
            SCOPED_TRACE(testing::Message() << "smooth " << smooth << " at " << p.x << ", " << p.y << " scale "
                                            << p.scale << " turned " << p.rot);
            const Screen fromPage = Draw(paged, p), fromOwn = Draw(own, p);
            EXPECT_TRUE(smooth ? Close(fromPage, fromOwn) : Same(fromPage, fromOwn));
            EXPECT_FALSE(ShowsMagenta(fromPage));
        }
    }
}

TEST_F(PagesGl, SmoothEdgesOfAPagedTextureReadOnlyItsOwnEdgeTexels) {
    const std::vector<DWORD> orange(kW * kH, 0xFFFF8000u);
    Fill(paged, orange);
    Fill(own, orange);
    zot->SetAnisotropic(true);
    for (const Placing& p : kPlacings) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y << " scale " << p.scale << " turned " << p.rot);
        EXPECT_TRUE(Same(Draw(paged, p), Draw(own, p)));
    }
}

TEST_F(PagesGl, ChangedThroughALockThePageShowsTheNewPixelsOnly) {
    const Placing at = kPlacings[2];
    const Screen neighbourBefore = Draw(neighbours[0], at);
    Draw(paged, at);  // the page holds the piece now
    std::vector<DWORD> changed = Piece();
    for (std::size_t i = 0; i < changed.size(); i += 3) changed[i] = 0x80FFFF00u;
    Fill(paged, changed);
    Fill(own, changed);
    EXPECT_TRUE(Same(Draw(paged, at), Draw(own, at)));
    EXPECT_TRUE(Same(Draw(neighbours[0], at), neighbourBefore));
}

TEST_F(PagesGl, AFreedPlaceShowsOnlyTheTextureMadeThere) {
    const Placing at = kPlacings[3];
    Draw(paged, at);
    const ZOTTEX freed = paged;
    zot->TextureFree(paged);
    // Transparent but for a green bar: anything left of the piece would show.
    std::vector<DWORD> bar(kW * kH, 0);
    for (int x = 5; x < kW - 5; ++x) bar[static_cast<std::size_t>(kH / 2 * kW + x)] = 0xFF00FF00u;
    paged = Fill(zot->TextureCreatePaged(kW, kH), bar);
    Fill(own, bar);
    EXPECT_TRUE(Same(Draw(paged, at), Draw(own, at)));
    // The old handle draws untextured, as any freed handle does.
    EXPECT_TRUE(Same(Draw(freed, at), Draw(0, at)));
}

TEST_F(PagesGl, APagedTextureDrawnRepeatingShowsOnlyItself) {
    zot->SetAnisotropic(true);
    for (const Placing& p : {kPlacings[0], kPlacings[4]}) {
        const Screen fromPage = Draw(paged, p, 2.5f);
        EXPECT_TRUE(Same(fromPage, Draw(own, p, 2.5f)));  // both are textures of their own then
        EXPECT_FALSE(ShowsMagenta(fromPage));
    }
}

TEST_F(PagesGl, QuadsOfOnePageShareADrawCallWhateverTheirTextures) {
    zot->SetAnisotropic(true);
    DrawFrame(
        [&](ZOTGFX& z) {
            // Each with its shadow under it, as pieces are drawn.
            for (std::size_t i = 0; i < neighbours.size(); ++i) {
                ZOT4 q = Quad(neighbours[i]);
                const float x = static_cast<float>(i % 10) * 50 + 30, y = static_cast<float>(i / 10) * 40 + 30;
                q.col = 0x66000000u;
                z.RenderZOT4(&q, x + 2, y + 2, 1, 1, 0.1f, 0, 0);
                q.col = 0xFFFFFFFFu;
                z.RenderZOT4(&q, x, y, 1, 1, 0.1f, 0, 0);
            }
        },
        [](ZOTGFX&) {});
    EXPECT_EQ(zot->Device()->DrawCalls(), 2);  // and the copy of the off-screen picture
}
