// A category in the book: its spreads of eight, the page buttons and counter,
// and what a click, a right click and a double click on a thumbnail select.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "GAME/MENU/FRAME_CHOISE_GROUP.h"
#include "gfx/HELPERS/ZFONT.h"
#include "tests/book/BookTest.h"

namespace {

// Helpers that read one recorded frame: which thumbnails were drawn, and where the large font's
// glyphs lie.
class GroupTest : public BookTest {
protected:
    // The thumbnails drawn, by their index in the group's list, in order.
    std::vector<int> FramesDrawn(const FRAME_CHOISE_GROUP& group) {
        // Indices follow the draw order, so a comparison with an ascending range also checks that
        // thumbnails are drawn in list order.
        std::vector<int> shown;
        for (const ZOT::RecordedPrimitive& p : Drawn()) {
            for (std::size_t i = 0; i < group.vFrameList.size(); ++i)
                if (p.texture == group.vFrameList[i]->GetTexture()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    // The glyphs of `text` written where the counter stands.
    std::vector<std::vector<float>> Written(const FRAME_CHOISE_GROUP& group, const std::string& text) {
        // The recorder is cleared and `text` drawn at the counter's place, so its glyphs can be
        // compared with those Render drew; an empty text gives none.
        game.recorder().Clear();
        big->Rende(group.xTextPage, group.yTextPage, text.c_str());
        return Glyphs();
    }
    // The glyphs of the large font drawn: where each lies and which it is.
    std::vector<std::vector<float>> Glyphs() {
        std::vector<std::vector<float>> glyphs;
        for (const ZOT::RecordedPrimitive& p : Drawn())
            if (p.texture == big->spr->GetTexture())
                glyphs.push_back({p.corners[0].x, p.corners[0].y, p.corners[0].tx, p.corners[0].ty});
        return glyphs;
    }
    // Both ends are included: Range(8, 15) gives eight values, and first > last gives an empty
    // list.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> r;
        for (int i = first; i <= last; ++i) r.push_back(i);
        return r;
    }
};

}  // namespace

TEST_F(GroupTest, SpreadsOfEightWithPageButtonsAndCounter) {
    struct Case {
        int pictures, pages, firstSelected;
    };
    // One picture: the second cannot be preselected, the only one is.
    const Case cases[] = {{1, 1, 0}, {7, 1, 1}, {8, 1, 1}, {9, 2, 1}, {17, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pictures) + " pictures");
        auto group = Category(c.pictures);
        Drive(*group);
        EXPECT_EQ(group->pageCount, c.pages);
        EXPECT_EQ(group->numpushed, c.firstSelected);
        ASSERT_EQ(group->Selected(), group->vFrameList[static_cast<std::size_t>(c.firstSelected)].get());
        for (int page = 0; page < c.pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            ASSERT_EQ(group->numPage, page);
            // Backward is active except on the first spread, forward except on the last.
            EXPECT_EQ(group->backward->active, page > 0);
            EXPECT_EQ(group->forward->active, page < c.pages - 1);
            game.recorder().Clear();
            group->Render();
            // Only the spread's own pictures are drawn, e.g. index 16 alone on page 3 of 17.
            EXPECT_EQ(FramesDrawn(*group), Range(page * 8, std::min(c.pictures, page * 8 + 8) - 1));
            const std::vector<std::vector<float>> counter = Glyphs();
            const std::string reads = std::to_string(page + 1) + "/" + std::to_string(c.pages);
            // The counter reads page/pages, e.g. 2/3, and with a single page nothing is written.
            EXPECT_EQ(counter, Written(*group, c.pages > 1 ? reads : ""));
            // Every spread uses the same eight places.
            EXPECT_EQ(At(*group->vFrameList[static_cast<std::size_t>(page * 8)]), At(*group->vFrameList[0]));

            // A forward click on the last spread changes neither page nor selection; elsewhere it
            // selects the new spread's first picture.
            const int selected = group->numpushed;
            ClickOn(*group->forward);
            if (page < c.pages - 1) {
                EXPECT_EQ(group->numpushed, (page + 1) * 8) << "the new spread's first picture";
            } else {
                EXPECT_EQ(group->numPage, page) << "no spread after the last";
                EXPECT_EQ(group->numpushed, selected);
            }
        }
        // The loop leaves the group on its last spread, so backward goes to the one before; with
        // one page it stays on page 0.
        ClickOn(*group->backward);
        EXPECT_EQ(group->numPage, std::max(0, c.pages - 2));
        if (c.pages > 1) {
            EXPECT_EQ(group->numpushed, (c.pages - 2) * 8);
        }
        // Page turns make the driven Update report nothing.
        EXPECT_TRUE(Results().empty()) << "turning pages selects no picture";
    }
}

// With no pictures: no pages, no selection, Update returns -1, and Render draws nothing.
TEST_F(GroupTest, EmptyCategoryDrawsNothingAndHasNoSelection) {
    auto group = Category(0);
    EXPECT_EQ(group->pageCount, 0);
    EXPECT_EQ(group->Selected(), nullptr);
    EXPECT_EQ(group->Update(), -1);
    game.recorder().Clear();
    group->Render();
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(GroupTest, ClicksSelectByTheIndexInTheWholeList) {
    auto group = Category(17);
    Drive(*group);
    ClickOn(*group->forward);
    ASSERT_EQ(group->numPage, 1);
    struct Case {
        int index;
        enum { Left, Right, Double } how;
        std::vector<int> reported;
    };
    // The indices run over the whole list, not the spread: 10 is the third picture of the second
    // spread.
    const Case cases[] = {
        {10, Case::Left, {10}},
        {13, Case::Right, {13}},
        {9, Case::Double, {9, 999}},  // the first click selects, the second asks to start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("thumbnail " + std::to_string(c.index));
        Results().clear();
        const ZST::iPOINT at = At(*group->vFrameList[static_cast<std::size_t>(c.index)]);
        // A left and a right click both report the index alone; a double click reports it and then
        // 999.
        if (c.how == Case::Left) player.Click(at.x, at.y);
        if (c.how == Case::Right) player.RightClick(at.x, at.y);
        if (c.how == Case::Double) player.DoubleClick(at.x, at.y);
        EXPECT_EQ(Results(), c.reported);
        EXPECT_EQ(group->numpushed, c.index);
        EXPECT_EQ(group->Selected(), group->vFrameList[static_cast<std::size_t>(c.index)].get());
    }
}

TEST_F(GroupTest, PlateUnderEveryThumbnailShadowUnderTheSelectedOneBothTurnedLikeIt) {
    // A nonzero maximum turn makes the thumbnails turn, so the angle checks compare real
    // rotations.
    C_BOOKMAXFRAMEROTATION = 0.3f;  // the next test reads the tables again
    auto group = Category(9);
    // The direction of a quad's top edge.
    const auto angle = [](const ZOT::RecordedPrimitive& p) {
        // Angle in radians of the edge from corner 0 to corner 3, by atan2.
        return std::atan2(p.corners[3].y - p.corners[0].y, p.corners[3].x - p.corners[0].x);
    };
    for (int selected : {1, 8}) {
        SCOPED_TRACE("selected " + std::to_string(selected));
        group->numpushed = selected;
        game.recorder().Clear();
        group->Render();
        std::vector<int> shadowed;
        int plated = 0;
        // The loop stops one short of the end because it reads the next primitive; after a shadow
        // it also reads two ahead, the thumbnail.
        for (std::size_t i = 0; i + 1 < Drawn().size(); ++i) {
            const ZOT::RecordedPrimitive& p = Drawn()[i];
            if (p.texture == shadowSplain->GetTexture()) {
                ASSERT_EQ(Drawn()[i + 1].texture, whiteSplain->GetTexture()) << "the plate lies on the shadow";
                for (std::size_t k = 0; k < group->vFrameList.size(); ++k)
                    if (Drawn()[i + 2].texture == group->vFrameList[k]->GetTexture())
                        shadowed.push_back(static_cast<int>(k));
                // The shadow is turned like the thumbnail it lies under.
                EXPECT_NEAR(angle(p), angle(Drawn()[i + 2]), 1e-4);
            }
            if (p.texture == whiteSplain->GetTexture()) {
                ++plated;
                EXPECT_NEAR(angle(p), angle(Drawn()[i + 1]), 1e-4) << "plate " << plated;
                // The n-th plate belongs to the spread's n-th thumbnail, index numPage * 8 + n -
                // 1, and its angle equals that thumbnail's rot.
                EXPECT_NEAR(angle(p), group->vFrameList[static_cast<std::size_t>(group->numPage * 8 + plated - 1)]->rot,
                            1e-4);
            }
        }
        // The first spread of nine pictures shows eight thumbnails, each with one plate.
        EXPECT_EQ(plated, 8);
        // Picture 8 lies on the second spread, so selecting it draws no shadow on the first.
        EXPECT_EQ(shadowed, selected < 8 ? std::vector<int>{selected} : std::vector<int>{}) << "only on its spread";
    }
    const auto turned = std::count_if(group->vFrameList.begin(), group->vFrameList.end(),
                                      [](const auto& f) { return std::fabs(f->rot) > 0.01f; });
    // More than four of the nine thumbnails are turned by more than 0.01 radians.
    EXPECT_GT(turned, 4);
}

TEST_F(GroupTest, APictureNoPackHoldsIsGreyedWithTheReasonAndNeverStarted) {
    struct Case {
        const char *thumbnail, *picture;
        bool held;
    };
    const Case cases[] = {
        {"landscape_lake_pre.png", "landscape_lake.png", true},
        {"landscape_meadow_pre.png", "landscape_nowhere.png", false},  // its thumbnail alone
        {"landscape_nowhere_pre.png", "landscape_nowhere.png", false},
    };
    GAME::PUZZLE_CATEGORY pictures;
    // Each entry has 48 pieces and is not turned.
    for (const Case& c : cases) pictures.push_back({c.thumbnail, c.picture, 48, false});
    FRAME_CHOISE_GROUP group(pictures);
    group.SetPos(512, 384);
    Drive(group);
    // The small font's glyphs drawn with the group.
    const auto written = [&] {
        game.recorder().Clear();
        group.Render();
        std::size_t glyphs = 0;
        for (const ZOT::RecordedPrimitive& p : Drawn()) glyphs += p.texture == comix->spr->GetTexture();
        return glyphs;
    };
    // Counted while the faults are set; clearing them at the end must lower the count.
    const std::size_t withReasons = written();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].picture);
        const FRAME& frame = *group.vFrameList[i];
        // A picture the pack lacks gets kPictureMissing and a colour other than opaque white, even
        // when its thumbnail is present.
        EXPECT_EQ(frame.fault, cases[i].held ? "" : GAME::kPictureMissing);
        EXPECT_EQ(frame.GetColor() == 0xFFFFFFFFu, cases[i].held);
        // A double click asks to start it; the menu starts only what Selected gives.
        player.DoubleClick(At(frame).x, At(frame).y);
        // The selection moves even onto a picture that is missing.
        EXPECT_EQ(group.numpushed, static_cast<int>(i));
        EXPECT_EQ(group.Selected(), cases[i].held ? &frame : nullptr);
    }
    // Once the faults are cleared no reasons are written, so fewer small-font glyphs are drawn.
    for (auto& frame : group.vFrameList) frame->fault.clear();
    EXPECT_GT(withReasons, written()) << "the reasons are written on the book";
}
