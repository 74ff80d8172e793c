// Thumbnails: the piece count a thumbnail shows and is cut with, its size on
// the page, and the info box under it.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "GAME/GameGlobals.h"
#include "GAME/MENU/FRAME.h"
#include "gfx/HELPERS/ZFONT.h"
#include "tests/book/BookTest.h"
#include "tests/gfx/TestPictures.h"

namespace {

class FrameTest : public BookTest {
protected:
    // A thumbnail of a w x h picture. 0 x 0 stands for a picture that failed
    // to load before any texture had a size.
    std::unique_ptr<FRAME> Thumbnail(int w, int h, int amount, bool rot = false) {
        const std::filesystem::path path = game.dir() / (std::to_string(w) + "x" + std::to_string(h) + ".png");
        if (w == 0)
            zot->lastTextureInfo = ZST::iPOINT(0, 0);
        else
            EXPECT_TRUE(WritePng(path, w, h, Solid(w, h, 0xFF808080u)));
        return std::make_unique<FRAME>(path.c_str(), amount, rot);
    }
};

}  // namespace

TEST_F(FrameTest, PieceCountsFollowThePicturesShape) {
    struct Case {
        int w, h, amount;
        int minAmount;  // pieces along the shorter side when started
        int countFor3;  // pieces in all for 3 along the shorter side
    };
    const Case cases[] = {
        {400, 300, 100, 9, 12},  // d = 300, f = trunc(sqrt(300) / 1.5) = 11, q = 9
        {300, 400, 100, 9, 12},  // upright the same
        {400, 300, 48, 6, 12},
        {200, 200, 100, 10, 9},
        {0, 0, 100, 10, 9},   // no size: square, and no division by zero
        {500, 50, 1, 1, 90},  // too few pieces for the strip's length: still one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " amount " + std::to_string(c.amount));
        const auto frame = Thumbnail(c.w, c.h, c.amount);
        EXPECT_EQ(frame->minAmount, c.minAmount);
        EXPECT_EQ(frame->info._amount, c.amount) << "the list's count is the one shown";
        EXPECT_EQ(frame->GetCountFromMin(3), c.countFor3);
    }
}

TEST_F(FrameTest, WithoutAnAmountTheCountIsRandomAndShownAsCut) {
    std::set<int> seen;
    for (int amount : {0, -5}) {
        for (int i = 0; i < 20; ++i) {
            const auto frame = Thumbnail(400, 300, amount);
            EXPECT_GE(frame->minAmount, 3);
            EXPECT_LE(frame->minAmount, 12);
            EXPECT_EQ(frame->info._amount, frame->GetCountFromMin(frame->minAmount));
            seen.insert(frame->minAmount);
        }
    }
    EXPECT_GT(seen.size(), 3u);
}

TEST_F(FrameTest, LongerSideTakesTheGivenLengthAndTheHitBoxIsLarger) {
    struct Case {
        int w, h;
        int drawnW, drawnH;
    };
    const Case cases[] = {
        {400, 300, 103, 77}, {300, 400, 77, 103}, {200, 200, 103, 103}, {0, 0, 103, 103}, {500, 50, 103, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto frame = Thumbnail(c.w, c.h, 48);
        frame->SetLongerSide(103.2f, 1.3f);
        EXPECT_EQ(frame->data.v[3].x, c.drawnW);
        EXPECT_EQ(frame->data.v[1].y, c.drawnH);
        EXPECT_EQ(frame->HotSpot, ZST::iPOINT(c.drawnW / 2, c.drawnH / 2));
        EXPECT_EQ(frame->w, static_cast<int>(static_cast<float>(c.drawnW) * 1.3f));
        EXPECT_EQ(frame->h, static_cast<int>(static_cast<float>(c.drawnH) * 1.3f));
    }
}

TEST_F(FrameTest, InfoBoxHangsUnderTheLowerRightCornerWithTheRotationMark) {
    for (bool rot : {false, true}) {
        SCOPED_TRACE(rot ? "turned" : "not turned");
        const auto frame = Thumbnail(400, 300, 108, rot);
        frame->pos = ZST::fPOINT(300, 200);
        frame->SetLongerSide(100, 1.3f);  // 100 x 75
        game.recorder().Clear();
        frame->RenderHint();
        // Lower right corner at (300 + 50 + 10, 200 + 37.5 + 48), truncated.
        const float right = 360, bottom = 285;
        const int boxH = frame->info.height;
        ASSERT_EQ(Drawn().size(), 2u + 3u) << "box, mark and the three digits";
        EXPECT_EQ(Drawn()[0].texture, sprInfoBack->GetTexture());
        EXPECT_EQ(Drawn()[0].corners[2].x, right);
        EXPECT_EQ(Drawn()[0].corners[2].y, bottom);
        EXPECT_EQ(Drawn()[0].corners[0].x, right - static_cast<float>(frame->info.width));
        EXPECT_EQ(Drawn()[0].corners[0].y, bottom - static_cast<float>(boxH));
        EXPECT_EQ(Drawn()[1].texture, (rot ? sprRotPzl : sprNotRotPzl)->GetTexture());
        EXPECT_EQ(Drawn()[1].corners[0].x, right - static_cast<float>(boxH));
        EXPECT_EQ(Drawn()[1].corners[2].y, bottom);
        // The count ends left of the mark.
        EXPECT_EQ(Drawn()[4].texture, comix->spr->GetTexture());
        EXPECT_LE(Drawn()[4].corners[2].x, right - static_cast<float>(boxH) - 5);
    }
}
