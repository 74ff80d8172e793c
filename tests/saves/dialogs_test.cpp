// The save question and the question to keep a new resolution: what each shows
// where, and how each answers the buttons, the keys and the clock.
#include <memory>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WINDOWS/APPLY_RESOLUTION.h"
#include "GAME/WINDOWS/PUZZLE_SAVE_QUEST.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "tests/gfx/TestPictures.h"
#include "tests/windows/WindowsTest.h"

namespace {

class DialogsTest : public WindowsTest {
protected:
    template <class Dialog>
    std::unique_ptr<Dialog> Make() {
        GAME::PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
        return std::make_unique<Dialog>();
    }
    // A click on (x, y): the press step and the release step; the release's
    // answer.
    template <class Update>
    int Click(int x, int y, Update&& update) {
        const int pressed = Step(x, y, Mouse::Press, {}, update);
        EXPECT_EQ(pressed, 0) << "a press alone answers nothing";
        return Step(x, y, Mouse::Release, {}, update);
    }
    static int X(const ZSPRITE& s) { return static_cast<int>(s.pos.x); }
    static int Y(const ZSPRITE& s) { return static_cast<int>(s.pos.y); }
};

}  // namespace

TEST_F(DialogsTest, SaveQuestionShowsItsPictureAndQuestionAndOkWinsOverEsc) {
    auto q = Make<PUZZLE_SAVE_QUEST>();
    EXPECT_EQ(TexturePixels(q->logo->GetTexture()), Pixels(C_NAME_PACK_GUI, C_PAS_GUI, chSAVELOGO));
    game.recorder().Clear();
    q->Render(0);
    ExpectBesidePicture(Lines(big), 15, *q, *q->logo, *q->ok);
    const auto update = [&] { return q->Update(0, 0); };
    Step(X(*q->ok), Y(*q->ok), Mouse::Press, {}, update);
    EXPECT_EQ(Step(X(*q->ok), Y(*q->ok), Mouse::Release, {kKeyEscape}, update), 1);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(DialogsTest, ApplyResolutionCountsDownAndRevertsWhenTheTimeIsUp) {
    ASSERT_EQ(C_TIME_FOR_RESET_VIDEO_MODE, 15.0f);
    struct Case {
        float dt;
        int steps;  // answer 0 before the last of these, `answer` in the last
        int answer;
    };
    const Case cases[] = {
        {0.5f, 30, APPLY_RESOLUTION::kRevert},  // 15 s exactly
        {0.25f, 60, APPLY_RESOLUTION::kRevert},
        {16.0f, 1, APPLY_RESOLUTION::kRevert},  // one long stall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        auto a = Make<APPLY_RESOLUTION>();
        SetDt(c.dt);
        const auto update = [&] { return a->Update(0, 0); };
        for (int i = 1; i < c.steps; ++i) ASSERT_EQ(Step(10, 10, Mouse::None, {}, update), 0) << i;
        EXPECT_EQ(Step(10, 10, Mouse::None, {}, update), c.answer);
    }
    EXPECT_EQ(Clicks(), 0) << "the countdown is silent";
}

TEST_F(DialogsTest, ApplyResolutionShowsTheRoundedSecondsUnderItsQuestion) {
    auto a = Make<APPLY_RESOLUTION>();
    const int half = a->ok->texture_size.x / 8, lift = a->ok->texture_size.y / 4;
    EXPECT_EQ(At(*a->ok), Pt(512 - half, 384 + a->texture_size.y / 2 - lift));
    EXPECT_EQ(At(*a->cancel), Pt(512 + half, 384 + a->texture_size.y / 2 - lift));
    const int countY = static_cast<int>(384 + 1.2f * static_cast<float>(comix->size));
    struct Case {
        float left;
        int digits;
    };
    // 15 for the first half second, 0 for the last.
    for (const Case c : {Case{15.0f, 2}, Case{14.6f, 2}, Case{9.6f, 2}, Case{9.4f, 1}, Case{0.3f, 1}}) {
        SCOPED_TRACE(c.left);
        a->timeToReset = c.left;
        game.recorder().Clear();
        a->Render(0);
        const std::vector<Line> lines = Lines(comix);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), (Line{512, countY, c.digits}));
    }
}

TEST_F(DialogsTest, ApplyResolutionKeepsOnOkRevertsOnCancelAndIgnoresKeys) {
    SetDt(0.1f);
    auto a = Make<APPLY_RESOLUTION>();
    const auto update = [&] { return a->Update(0, 0); };
    EXPECT_EQ(Step(10, 10, Mouse::None, {kKeyEnter, kKeyEscape}, update), 0);
    EXPECT_EQ(Click(X(*a->ok), Y(*a->ok), update), 1);
    a = Make<APPLY_RESOLUTION>();
    EXPECT_EQ(Click(X(*a->cancel), Y(*a->cancel), update), APPLY_RESOLUTION::kRevert);
    // A click that ends as the time runs out reverts: the buttons are not asked.
    a = Make<APPLY_RESOLUTION>();
    Step(X(*a->ok), Y(*a->ok), Mouse::Press, {}, update);
    a->timeToReset = 0.05f;
    EXPECT_EQ(Step(X(*a->ok), Y(*a->ok), Mouse::Release, {}, update), APPLY_RESOLUTION::kRevert);
    EXPECT_EQ(Clicks(), 0);
}
