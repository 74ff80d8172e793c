// The help hints: where each variant puts its pictures, texts and button, the
// delay before a start-of-puzzle hint shows, and how the player closes one.
#include <algorithm>
#include <memory>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WINDOWS/FAQ_SCREEN.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "tests/gfx/TestPictures.h"
#include "tests/windows/WindowsTest.h"

namespace {

constexpr int X = 512, Y = 384;  // the centre of the 1024 x 768 test screen

class FaqTest : public WindowsTest {
protected:
    std::unique_ptr<FAQ_SCREEN> Faq(int typeFaq, bool asked = false) {
        GAME::PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
        return std::make_unique<FAQ_SCREEN>(typeFaq, asked);
    }
    int Update(FAQ_SCREEN& faq, int x, int y, Mouse m = Mouse::None, const std::vector<int>& keys = {}) {
        return Step(x, y, m, keys, [&] { return faq.Update(0, 0); });
    }
    bool Shown(FAQ_SCREEN& faq) {
        game.recorder().Clear();
        faq.Render(0);
        return !Drawn().empty();
    }
};

}  // namespace

TEST_F(FaqTest, EachHintPutsItsPicturesWithTheirTextsBesideThemUnderTheHeader) {
    // A row: a picture at `dy` window heights from the centre with its text
    // beside it, `textDy` pixels higher or lower.
    struct Row {
        char* const* picture;
        char* const* text;
        float dy;
        int textDy;
    };
    struct Case {
        int typeFaq;
        char* const* window;
        float header;  // window heights above the centre, unless that is too near the picture
        std::vector<Row> rows;
        bool crowded;  // the usual places put the text against its picture
    };
    // chTEXT_FAQ_MOUSE tells how to turn a piece, chTEXT_FAQ_MOUSE_ROTATION how
    // to move one: a puzzle without rotation explains only moving, beside the
    // picture with the left button lit (chFAQ_MOUSE_2), not the turning one.
    const Case cases[] = {
        {0,
         &chSTBACK,
         0.4f,
         {{&chFAQ_MOUSE, &chTEXT_FAQ_MOUSE, -1 / 6.0f, 0}, {&chFAQ_MOUSE_2, &chTEXT_FAQ_MOUSE_ROTATION, 1 / 6.0f, 0}},
         false},
        {1, &chWINDOWMINI, 0.25f, {{&chFAQ_MOUSE_2, &chTEXT_FAQ_MOUSE_ROTATION, 0, 0}}, true},
        {2, &chWINDOWMINI, 0.25f, {{&chFAQ_POCKET, &chTEXT_FAQ_POCKET, 0, -20}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeFaq);
        SetDt(5);
        auto faq = Faq(c.typeFaq);
        EXPECT_EQ(ZOT::ifile.ZipCurrentPack, nullptr);
        EXPECT_EQ(TexturePixels(faq->GetTexture()), Pixels(C_NAME_PACK_GUI, C_PAS_GUI, *c.window));
        EXPECT_EQ(At(*faq), Pt(X, Y));
        const int W = faq->texture_size.x, H = faq->texture_size.y;
        EXPECT_EQ(At(*faq->buttonOk), Pt(X, static_cast<int>(Y + 0.45f * H)));
        ZSPRITE* pictures[] = {faq->bluePic.get(), faq->bluePic2.get()};
        EXPECT_EQ(pictures[1] != nullptr, c.rows.size() == 2);
        const int pictureW = pictures[0]->texture_size.x;
        const int pictureX = static_cast<int>(pictures[0]->pos.x);
        std::vector<Line> texts;
        int textW = 0;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const Row& r = c.rows[i];
            const int y = static_cast<int>(Y + r.dy * H);
            EXPECT_EQ(At(*pictures[i]), Pt(pictureX, y)) << i;
            EXPECT_EQ(TexturePixels(pictures[i]->GetTexture()), Pixels(C_NAME_PACK_GUI, C_PAS_GUI, *r.picture)) << i;
            // Left-aligned, the first line centred on the row.
            for (const Line& l : Lines(*r.text, faq->textX, y + r.textDy - kGlyph / 2)) {
                texts.push_back(l);
                textW = std::max(textW, l.glyphs * kGlyph);
            }
        }
        if (c.crowded) {
            // Picture and text keep apart and stand centred in the window together.
            EXPECT_EQ(faq->textX - (pictureX + pictureW / 2), 12);
            const int left = pictureX - pictureW / 2 - (X - W / 2), right = X + W / 2 - (faq->textX + textW);
            EXPECT_NEAR(left, right, 1);
        } else {
            EXPECT_EQ(pictureX, X - W / 4);
            EXPECT_EQ(faq->textX, X - W / 8);
        }
        Update(*faq, 0, 0);
        ASSERT_TRUE(Shown(*faq));
        EXPECT_EQ(Lines(comix), texts);
        // The header keeps half a line clear of the picture below it.
        const int pictureTop = static_cast<int>(pictures[0]->pos.y) - pictures[0]->texture_size.y / 2;
        const int headerY = std::min(static_cast<int>(Y - c.header * H), pictureTop - kGlyph);
        const int headerW = Lines(chTEXT_FAQ_HEADER, 0, 0)[0].glyphs * kGlyph;
        EXPECT_EQ(Lines(big), Lines(chTEXT_FAQ_HEADER, X - headerW / 2, headerY - kGlyph / 2));
    }
}

TEST_F(FaqTest, StartOfPuzzleHintsShowAfterThreeSecondsThePocketHintAtOnceAndNoneUnderABusyHand) {
    const float steps[] = {1, 1, 1, 0.5f, 0.5f};  // seconds: 1, 2, 3, 3.5, 4 in all
    struct Case {
        int typeFaq;
        bool asked;              // by the player, with F1
        std::size_t busyUntil;   // the hand holds a piece or a button before this step
        std::size_t firstShown;  // the first step that shows it
    };
    const Case cases[] = {
        {0, false, 0, 3}, {1, false, 0, 3}, {2, false, 0, 0}, {7, false, 0, 0},
        // A piece still held when the delay is over: the hint comes once it is let go.
        {0, false, 4, 4}, {2, false, 2, 2},
        {1, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typeFaq << (c.asked ? " asked" : "") << " busy " << c.busyUntil);
        auto faq = Faq(c.typeFaq, c.asked);
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            SetDt(steps[i]);
            faq->handBusy = i < c.busyUntil;
            EXPECT_EQ(Update(*faq, 0, 0), 0);
            EXPECT_EQ(Shown(*faq), i >= c.firstShown) << i;
            EXPECT_EQ(faq->active, i >= c.firstShown) << "holds the input once shown, step " << i;
        }
    }
}

TEST_F(FaqTest, OkOrEnterClosesTheHintWithTheButtonSoundAlsoBeforeItShows) {
    SetDt(0.5f);
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "OK");
        auto faq = Faq(0);
        const int bx = static_cast<int>(faq->buttonOk->pos.x), by = static_cast<int>(faq->buttonOk->pos.y);
        const int before = Clicks();
        EXPECT_EQ(Update(*faq, bx, by), 0);
        if (byEnter) {
            EXPECT_EQ(Update(*faq, 0, 0, Mouse::None, {kKeyEnter}), 1);
        } else {
            EXPECT_EQ(Update(*faq, bx, by, Mouse::Press), 0);
            EXPECT_EQ(Update(*faq, bx, by, Mouse::Release), 1);
        }
        EXPECT_EQ(Clicks(), before + 1);
        EXPECT_FALSE(Shown(*faq)) << "closed unseen";
        EXPECT_FALSE(faq->active);
        KeyUp(kKeyEnter);
        input().Update(0);
    }
}
