// The play panel's row of tool buttons: the dock effect, what each button
// reports, Escape, the idle panel, the switched-on look and the tooltips.
#include <memory>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PLAY_PANEL.h"
#include "GAME/PackScope.h"
#include "tests/board/BoardTest.h"

namespace {

using Member = std::unique_ptr<BUTTONACT> PLAY_PANEL::*;

// Every button's frames are 80 x 80; the panel stands where the game puts it on
// the 1024 x 768 screen.
constexpr int kFrame = 80, kX = 512, kY = 744;

struct Button {
    const char* name;
    Member button;
    int x;     // its place in the row at rest
    int code;  // what a click reports
    Member left, right;  // pushed aside while it is hovered
};

const Button kRow[] = {
    {"image", &PLAY_PANEL::bnFly, kX - 340, 5, nullptr, &PLAY_PANEL::bnFrame},
    {"ghost", &PLAY_PANEL::bnFrame, kX - 255, 1, &PLAY_PANEL::bnFly, &PLAY_PANEL::bnMag},
    {"magnifier", &PLAY_PANEL::bnMag, kX - 170, 7, &PLAY_PANEL::bnFrame, &PLAY_PANEL::bnBorder},
    {"border", &PLAY_PANEL::bnBorder, kX - 85, 3, &PLAY_PANEL::bnMag, &PLAY_PANEL::bnHelp},
    {"hint", &PLAY_PANEL::bnHelp, kX, 4, &PLAY_PANEL::bnBorder, &PLAY_PANEL::bnSort},
    {"sort", &PLAY_PANEL::bnSort, kX + 85, 6, &PLAY_PANEL::bnHelp, nullptr},
    {"help cards", &PLAY_PANEL::bnFaq, kX + 195, 9, nullptr, &PLAY_PANEL::bnSettings},
    {"settings", &PLAY_PANEL::bnSettings, kX + 268, 8, &PLAY_PANEL::bnFaq, &PLAY_PANEL::bnExit},
    {"exit", &PLAY_PANEL::bnExit, kX + 341, 2, &PLAY_PANEL::bnSettings, nullptr},
};

class PanelTest : public BoardTest {
protected:
    enum class Btn { None, Down, Up };

    void SetUp() override {
        BoardTest::SetUp();
        std::vector<std::pair<std::string, ZST::iPOINT>> pictures{{chGAME_PLAY_PANEL, {900, 120}}};
        for (const char* b : {chBUTTONFLY, chBUTTONFRAME, chBUTTONMAG, chBUTTONBORDER, chBUTTONHELP, chBUTTONSORT,
                              chBUTTONSETTINGS, chBUTTONFAQ, chBUTTONDOOR})
            pictures.push_back({b, {4 * kFrame, kFrame}});
        Pack(C_NAME_PACK_LEVEL, C_PAS_LEVEL, pictures);
        GAME::PackScope pack(C_NAME_PACK_LEVEL, C_PAS_LEVEL);
        panel = std::make_unique<PLAY_PANEL>(chGAME_PLAY_PANEL);
        panel->SetPos(kX, kY);
    }

    ZOT::ST_INPUT& input() { return *game.game->GetInput(); }

    // One frame with the mouse at (x, y): the event, the panel, the input ageing.
    int Step(int x, int y, Btn b = Btn::None) {
        input().EventMouseMove(x, y);
        if (b != Btn::None) input().EventMouseLkm(b == Btn::Down);
        const int r = panel->Update(0, 0);
        input().Update(0);
        return r;
    }

    int Escape() {
        input().EventKeyDown(0x1B);
        const int r = panel->Update(0, 0);
        input().Update(0);
        input().EventKeyUp(0x1B);
        input().Update(0);
        return r;
    }

    BUTTONACT& Of(Member m) { return *(panel.get()->*m); }

    std::unique_ptr<PLAY_PANEL> panel;
};

TEST_F(PanelTest, FarFromTheRowEveryButtonRestsSmallInItsPlace) {
    EXPECT_EQ(Step(20, 20), 0);
    for (const Button& b : kRow) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(Of(b.button).pos.x, static_cast<float>(b.x));
        EXPECT_EQ(Of(b.button).pos.y, static_cast<float>(kY));
        EXPECT_FLOAT_EQ(Of(b.button).size.y, 0.7f);
    }
}

TEST_F(PanelTest, TheButtonUnderTheMouseGrowsRisesAndPushesOnlyItsNeighbours) {
    // On the button's centre: twice the rest size and (int)(45 x 0.7) pixels up;
    // measured again from there (31 pixels off, of 80), the neighbours go
    // (int)(20 x (0.7 - 31 / 80)) pixels aside.
    constexpr int kRise = 31, kPush = 6;
    for (const Button& hovered : kRow) {
        SCOPED_TRACE(hovered.name);
        EXPECT_EQ(Step(hovered.x, kY), 0);
        EXPECT_FLOAT_EQ(Of(hovered.button).size.y, 1.4f);
        for (const Button& b : kRow) {
            SCOPED_TRACE(b.name);
            int x = b.x;
            if (b.button == hovered.left) x -= kPush;
            if (b.button == hovered.right) x += kPush;
            EXPECT_EQ(Of(b.button).pos.x, static_cast<float>(x));
            EXPECT_EQ(Of(b.button).pos.y, static_cast<float>(b.button == hovered.button ? kY - kRise : kY));
        }
    }
}

TEST_F(PanelTest, AClickReportsTheButtonsCodeAndAHeldButtonHoldsTheBoard) {
    for (const Button& b : kRow) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(Step(b.x, kY), 0);
        EXPECT_EQ(Step(b.x, kY, Btn::Down), PLAY_PANEL::HELD);
        EXPECT_EQ(Step(b.x, kY), PLAY_PANEL::HELD);
        EXPECT_EQ(Step(b.x, kY, Btn::Up), b.code);
    }
    // A switched-on button shows its on look when pressed, and its click still
    // counts: the owner switches the tool off.
    panel->PushButton(PLAY_PANEL::MAG);
    const int mag = kX - 170;
    EXPECT_EQ(Step(mag, kY, Btn::Down), 0);
    EXPECT_EQ(Step(mag, kY, Btn::Up), PLAY_PANEL::MAG);
    // The border button comes back up at its click, for the owner to set.
    panel->PushButton(PLAY_PANEL::BORDER);
    Step(kX - 85, kY, Btn::Down);
    EXPECT_EQ(Step(kX - 85, kY, Btn::Up), PLAY_PANEL::BORDER);
    EXPECT_TRUE(panel->bnBorder->active);
}

TEST_F(PanelTest, EscapeMeansExitAndAnIdlePanelReportsNothing) {
    Step(20, 20);
    EXPECT_EQ(Escape(), PLAY_PANEL::EXIT);
    panel->Deactivate();
    EXPECT_EQ(Escape(), 0);
    EXPECT_EQ(Step(kX, kY), 0);
    EXPECT_EQ(Step(kX, kY, Btn::Down), 0);
    EXPECT_EQ(Step(kX, kY, Btn::Up), 0);
    panel->Activate();
    EXPECT_EQ(Escape(), PLAY_PANEL::EXIT);
}

TEST_F(PanelTest, PushAndDropShowTheSwitchedOnLookOfButtonsThatHaveOne) {
    for (const Button& b : kRow) {
        SCOPED_TRACE(b.name);
        panel->PushButton(b.code);
        const bool switchable = b.code != PLAY_PANEL::SETTINGS && b.code != PLAY_PANEL::FAQ;
        EXPECT_NE(Of(b.button).active, switchable);
        for (const Button& other : kRow)
            if (other.button != b.button) {
                EXPECT_TRUE(Of(other.button).active) << other.name;
            }
        panel->DropButton(b.code);
        EXPECT_TRUE(Of(b.button).active);
        EXPECT_EQ(Of(b.button).GetState(), 0);
    }
    for (const int n : {0, 10, -3}) {
        panel->PushButton(n);
        for (const Button& b : kRow) EXPECT_TRUE(Of(b.button).active) << n << " " << b.name;
    }
}

TEST_F(PanelTest, ThePanelIsDrawnUnderItsButtonsAndTheTipOfTheRestingMouseOverAll) {
    game.recorder().Clear();
    panel->Render(0);
    const auto& drawn = Drawn();
    ASSERT_EQ(drawn.size(), 10u);
    EXPECT_EQ(drawn[0].texture, panel->GetTexture());
    EXPECT_FLOAT_EQ(drawn[0].corners[0].ty, 0.05f);  // without the picture's top margin
    const Member order[] = {&PLAY_PANEL::bnExit, &PLAY_PANEL::bnBorder, &PLAY_PANEL::bnFrame,
                            &PLAY_PANEL::bnHelp, &PLAY_PANEL::bnFly,    &PLAY_PANEL::bnSort,
                            &PLAY_PANEL::bnMag,  &PLAY_PANEL::bnSettings, &PLAY_PANEL::bnFaq};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(drawn[i + 1].texture, Of(order[i]).GetTexture()) << i;
    for (const auto& q : drawn) EXPECT_TRUE(q.smooth);

    const auto tipDrawn = [&] {
        game.recorder().Clear();
        panel->PostRender();
        return !Drawn().empty();
    };
    SetDt(1.0f / 60);
    Step(kX, kY);
    Step(kX, kY);
    EXPECT_TRUE(tipDrawn());
    Step(20, 20);
    Step(20, 20);
    EXPECT_FALSE(tipDrawn());
}

}  // namespace
