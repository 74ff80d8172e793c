// The score counter: a new total is counted up to evenly in about two seconds.
#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_SCORE.h"
#include "tests/win/WinTest.h"

using GAME::PUZZLE_SCORE;

namespace {

class ScoreTest : public WinTest {
protected:
    void SetUp() override {
        WinTest::SetUp();
        SetDt(0.01f);
    }
    static void Run(PUZZLE_SCORE& score, int steps) {
        for (int i = 0; i < steps; ++i) score.Update();
    }
};

}  // namespace

TEST_F(ScoreTest, CountsEvenlyToEachNewTotalFromWhatIsShown) {
    PUZZLE_SCORE score(big);
    score.SetScore(100);
    Run(score, 100);
    EXPECT_NEAR(score.scoreShow, 50, 0.5);
    Run(score, 105);
    EXPECT_EQ(score.scoreShow, 100.0f) << "the last step's overshoot is cut back";

    // A total booked while counting runs on from the shown value, again over two seconds.
    score.SetScore(120);
    Run(score, 100);
    score.SetScore(220);
    Run(score, 100);
    EXPECT_NEAR(score.scoreShow, 165, 0.5);
    Run(score, 105);
    EXPECT_EQ(score.scoreShow, 220.0f);
}

TEST_F(ScoreTest, TotalsOfZeroOrLessAreIgnored) {
    PUZZLE_SCORE score(big);
    score.SetScore(40);
    Run(score, 210);
    for (int v : {0, -5}) {
        score.SetScore(v);
        Run(score, 210);
        EXPECT_EQ(score.scoreShow, 40.0f) << v;
        EXPECT_EQ(score.scoreReal, 40) << v;
    }
}
