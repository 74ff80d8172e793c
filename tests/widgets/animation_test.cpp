// Frame animation: which cell of the grid each frame shows, and how time moves it on.
#include <memory>

#include "gfx/HELPERS/ZANIMATION.h"
#include "tests/widgets/WidgetTest.h"

using namespace ZOT;

namespace {

class AnimationTest : public WidgetTest {
protected:
    // Eight 32 x 32 cells, four to a row, ten frames a second.
    std::unique_ptr<ZANIMATION> Make() {
        return std::make_unique<ZANIMATION>(Picture(128, 64).c_str(), 2, 4, 8, 10.0f);
    }
};

void ExpectCell(const ZANIMATION& a, int col, int row, const char* what) {
    EXPECT_FLOAT_EQ(a.data.v[0].tx, col * 0.25f) << what;
    EXPECT_FLOAT_EQ(a.data.v[2].tx, (col + 1) * 0.25f) << what;
    EXPECT_FLOAT_EQ(a.data.v[0].ty, row * 0.5f) << what;
    EXPECT_FLOAT_EQ(a.data.v[2].ty, (row + 1) * 0.5f) << what;
}

}  // namespace

TEST_F(AnimationTest, FramesRunRowByRowAndWrap) {
    auto a = Make();
    EXPECT_EQ(a->data.v[2].x, 32);
    EXPECT_EQ(a->data.v[2].y, 32);
    EXPECT_EQ(a->HotSpot, ZST::iPOINT(16, 16));
    EXPECT_EQ(a->curframe, 1);
    ExpectCell(*a, 0, 0, "first frame");

    struct Case {
        int set, frame, col, row;
    };
    const Case cases[] = {
        {3, 3, 2, 0}, {0, 3, 2, 0}, {-2, 3, 2, 0},  // nothing below 1
        {4, 4, 3, 0}, {5, 5, 0, 1}, {8, 8, 3, 1}, {9, 1, 0, 0}, {16, 8, 3, 1},
    };
    for (const Case& c : cases) {
        a->SetFrame(c.set);
        EXPECT_EQ(a->curframe, c.frame) << "SetFrame(" << c.set << ")";
        ExpectCell(*a, c.col, c.row, "cell");
    }
}

TEST_F(AnimationTest, TimeAdvancesOneFrameOncePastAWholeFrame) {
    auto a = Make();
    SetDt(0.05f);
    a->Update(0, 0);
    EXPECT_EQ(a->curframe, 1);
    EXPECT_FLOAT_EQ(a->frametime, 0.5f);
    SetDt(0.06f);
    a->Update(0, 0);
    EXPECT_EQ(a->curframe, 2);
    EXPECT_EQ(a->frametime, 0);

    a->Update(1, 0.5f);  // an explicit step: five frames' worth still moves one
    EXPECT_EQ(a->curframe, 3);

    a->started = false;
    a->Update(1, 0.5f);
    EXPECT_EQ(a->curframe, 3);
}
