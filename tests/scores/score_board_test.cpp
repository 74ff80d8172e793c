// The achievements window from progress results: what each item shows, the
// scroll bar over a list longer than three, and how the window closes.
#include <memory>
#include <vector>

#include "GAME/PLAYERS/SCORE_BOARD.h"
#include "tests/scores/BoardsTest.h"

using GAME::PROGRESS_ITEM;

namespace {

const char* const kFaces[] = {"landscape_lake_pre.png", "landscape_meadow_pre.png", "landscape_forest_pre.png",
                              "landscape_aurora_pre.png", "landscape_canyon_pre.png"};

class ScoreBoardTest : public BoardsTest {
protected:
    // The board is built through BoardsTest's Make and then filled with AddProgress.
    static std::unique_ptr<GAME::SCORE_BOARD> Board(const std::vector<PROGRESS_ITEM>& items) {
        auto board = Make<GAME::SCORE_BOARD>();
        board->AddProgress(items);
        return board;
    }
    // One result per face, in order.
    static std::vector<PROGRESS_ITEM> Results(int count) {
        std::vector<PROGRESS_ITEM> items;
        // Each result gets score 10 * i and time 60 * i seconds; for example, i = 2 gives score 20
        // and 120 s. kFaces has five entries, so count must not exceed 5.
        for (int i = 0; i < count; ++i) items.push_back({kFaces[i], 10 * i, 48, false, 60.0f * i});
        return items;
    }
    // The small pictures drawn, in drawing order.
    std::vector<ZOT::ZOTTEX> PicturesDrawn(GAME::SCORE_BOARD& board) {
        // Clearing the recorder first means only the primitives from this Render are examined.
        game.recorder().Clear();
        board.Render(0);
        std::vector<ZOT::ZOTTEX> drawn;
        // A primitive is kept when its texture is one of the board's picture textures, so frames
        // and text drop out. The outer loop keeps the drawing order.
        for (const ZOT::RecordedPrimitive& p : Drawn())
            for (const auto& [face, tex] : board.texManager)
                if (p.texture == tex) drawn.push_back(tex);
        return drawn;
    }
};

}  // namespace

TEST_F(ScoreBoardTest, ItemsShowTheResultsWithMinutesNotFoldedIntoHours) {
    struct Case {
        float time;
        int minutes, seconds;
    };
    // Seconds are truncated, so 59.9 gives 59. 3725.5 s gives 62 minutes and 5 seconds with hours
    // left at 0. A negative time and 1e30 both show 0:00.
    const Case cases[] = {
        {3725.5f, 62, 5},  // an hour, two minutes and five and a half seconds
        {59.9f, 0, 59},
        {0, 0, 0},
        {-4, 0, 0},     // no time a game can take
        {1e30f, 0, 0},
    };
    std::vector<PROGRESS_ITEM> items;
    // Every item carries score -7, which the board shows as given, and index counts from 1.
    for (const Case& c : cases) items.push_back({kFaces[0], -7, 300, true, c.time});
    // A second picture is added so that the texture count can be told apart from the item count.
    items.push_back({kFaces[1], 5, 35, false, 0});
    auto board = Board(items);
    ASSERT_EQ(board->vectLiders.size(), items.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].time);
        const GAME::ITEM_SCORE& item = *board->vectLiders[i];
        EXPECT_EQ(item.index, static_cast<int>(i) + 1);
        EXPECT_EQ(item.reg->score, -7);
        EXPECT_EQ(item.reg->countPiece, 300);
        EXPECT_EQ(item.reg->h, 0);
        EXPECT_EQ(item.reg->mo, cases[i].minutes);
        EXPECT_EQ(item.reg->s, cases[i].seconds);
        EXPECT_EQ(item.pos.x, board->pos.x);
    }
    // One texture per picture, however often it was finished.
    EXPECT_EQ(board->texManager.size(), 2u);
    // Items 0 and 4 show the same face and share one texture from texManager.
    EXPECT_EQ(board->vectLiders[0]->small_pic->GetTexture(), board->vectLiders[4]->small_pic->GetTexture());
    // No zip pack is left current after AddProgress has loaded the pictures.
    EXPECT_EQ(ZOT::ifile.ZipCurrentPack, nullptr);
}

TEST_F(ScoreBoardTest, PicturesAreDrawnWithTheirLongerSide130) {
    auto board = Board(Results(1));
    const ZSPRITE& pic = *board->vectLiders[0]->small_pic;
    const int w = pic.texture_size.x, h = pic.texture_size.y;
    ASSERT_GT(w, 8) << "the picture was found";
    // The vertex v[2] holds the drawn width and height of the sprite.
    const int sw = static_cast<int>(pic.data.v[2].x), sh = static_cast<int>(pic.data.v[2].y);
    EXPECT_EQ(std::max(sw, sh), 130);
    // The shorter side is scaled by integer division. For example, a 400x300 picture is drawn at
    // 130 by 130 * 300 / 400 = 97.
    EXPECT_EQ(std::min(sw, sh), 130 * std::min(w, h) / std::max(w, h));
}

TEST_F(ScoreBoardTest, TheScrollBarShowsThreeResultsFromTheOneItPicks) {
    struct Case {
        int results;
        int plusClicks;
        int first;  // the first result shown afterwards
    };
    const Case cases[] = {
        {0, 1, 0}, {3, 2, 0},  // nothing to scroll
        {4, 1, 1}, {5, 1, 1}, {5, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.results << " results, " << c.plusClicks << " clicks");
        auto board = Board(Results(c.results));
        // MAX is the highest first index, max(results - 3, 0). Five results give 2, so four clicks
        // on plus still stop at 2.
        EXPECT_EQ(board->slider->MAX, static_cast<float>(std::max(c.results - 3, 0)));
        for (int k = 0; k < c.plusClicks; ++k) Click(*board, *board->slider->btnPlus);
        EXPECT_EQ(board->curIndex, c.first);
        std::vector<ZOT::ZOTTEX> want;
        // The three results from first onward are expected, fewer near the end. With five results
        // and first = 2 these are faces 2, 3 and 4.
        for (int i = c.first; i < std::min(c.results, c.first + 3); ++i)
            want.push_back(board->texManager.at(kFaces[i]));
        EXPECT_EQ(PicturesDrawn(*board), want);
    }
    // And back up.
    auto board = Board(Results(5));
    for (int k = 0; k < 2; ++k) Click(*board, *board->slider->btnPlus);
    // Two clicks on plus reach 2, and one click on minus steps back to 1.
    Click(*board, *board->slider->btnMinus);
    EXPECT_EQ(board->curIndex, 1);
}

TEST_F(ScoreBoardTest, OkEnterAndEscCloseWithTheButtonSound) {
    auto board = Board(Results(2));
    const auto x = static_cast<int>(board->buttonOk->pos.x), y = static_cast<int>(board->buttonOk->pos.y);
    const auto update = [&] { return board->Update(0, 0); };
    // Update returns 0 while the window stays open. Pressing OK does not close it; only the
    // release does, returning -1 and playing one click.
    EXPECT_EQ(Step(5, 5, Mouse::None, {}, update), 0);
    EXPECT_EQ(Step(x, y, Mouse::Press, {}, update), 0);
    EXPECT_EQ(Step(x, y, Mouse::Release, {}, update), -1);
    EXPECT_EQ(Clicks(), 1);
    for (int key : {kKeyEnter, kKeyEscape}) {
        EXPECT_EQ(Step(5, 5, Mouse::None, {key}, update), -1);
        // The key must be released before the next step. The following step without a key must
        // then return 0 rather than close again.
        KeyUp(key);
        EXPECT_EQ(Step(5, 5, Mouse::None, {}, update), 0) << "a key closes once";
    }
    // Each of OK, Enter and Escape played the button sound once, three in all.
    EXPECT_EQ(Clicks(), 3);
}
