// The puzzle set-up panel from the game's own pictures and fonts, on the headless
// engine with the recording renderer: what each way of leaving it reports, how
// a change ends the step, what the sliders give, and that it fits its panel.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/MENU/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "ST/iFile.h"
#include "gfx/HELPERS/ZFONT.h"
#include "tests/gamedata/GameFolder.h"
#include "tests/gfx/DrawnBox.h"
#include "tests/gfx/HeadlessGame.h"
#include "tests/support/SharedObjects.h"
#include "tests/support/SoundVoices.h"

using GAME::PUZZLE_IMG_HCANGE_SCREEN;
using testsupport::Voices;

namespace {

constexpr int kEnter = 0x0D, kEscape = 0x1B;

class SetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        shared.emplace(*game.game, folder.Game());
        shared->SetGameFonts();
        screen = std::make_unique<PUZZLE_IMG_HCANGE_SCREEN>();
    }
    void TearDown() override {
        screen.reset();
        shared.reset();
    }

    ZOT::ST_INPUT& input() { return *game.game->GetInput(); }

    enum class Act { None, Down, Up, Enter, Escape };
    // One step of the loop: the event at (x, y), the screen's update, the input aged.
    int Step(ZST::fPOINT at, Act act = Act::None) {
        input().EventMouseMove(static_cast<int>(at.x), static_cast<int>(at.y));
        if (act == Act::Down || act == Act::Up) input().EventMouseLkm(act == Act::Down);
        if (act == Act::Enter) input().EventKeyDown(kEnter);
        if (act == Act::Escape) input().EventKeyDown(kEscape);
        const int r = screen->Update();
        input().Update(0);
        return r;
    }
    // A point `dx` right of a slider's thumb.
    static ZST::fPOINT Thumb(const ZOT::ZSLIDER_E& s, float dx = 0) { return {s.slider.x + dx, s.slider.y}; }

    HeadlessGame game{1024, 768, false};
    testsupport::GameFolder folder{false};
    std::optional<testsupport::SharedObjects> shared;
    std::unique_ptr<PUZZLE_IMG_HCANGE_SCREEN> screen;
};

}  // namespace

TEST_F(SetupTest, OpensOnThreePiecesWithoutDistortionOrTurning) {
    EXPECT_EQ(ZOT::ifile.ZipCurrentPack, nullptr) << "no pack is left current";
    EXPECT_EQ(screen->GetCount(), 3);
    EXPECT_EQ(screen->GetDistort(), 0);
    EXPECT_FALSE(screen->GetRotAccept());
    EXPECT_GT(screen->rotaccept->texture_size.x, 8) << "pictures come from the GUI pack";
}

TEST_F(SetupTest, OkAndEnterPlayCancelAndEscapeGoBackWithTheButtonSound) {
    ASSERT_TRUE(game.game->sound.inited) << "dummy audio driver expected";
    const std::unique_ptr<ZOT::ST_A> click = testsupport::LoopingSound(game.game->sound);
    eButton = click.get();
    struct Case {
        const char* name;
        bool onCancel;  // where the mouse is; the buttons click on press and release
        Act act;
        int result, sounds;
    };
    const Case cases[] = {
        {"OK", false, Act::Up, 1, 0},
        {"Enter", false, Act::Enter, 1, 0},
        {"Cancel", true, Act::Up, -1, 1},
        {"Escape", false, Act::Escape, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen = std::make_unique<PUZZLE_IMG_HCANGE_SCREEN>();
        Mix_HaltChannel(-1);
        const ZST::fPOINT at = c.act == Act::Up ? (c.onCancel ? screen->Cancel : screen->Ok)->pos : ZST::fPOINT(5, 5);
        if (c.act == Act::Up) {
            EXPECT_EQ(Step(at, Act::Down), 0);
        }
        EXPECT_EQ(Step(at, c.act), c.result);
        EXPECT_EQ(Voices(*click), c.sounds);
        if (c.act == Act::Enter || c.act == Act::Escape) input().EventKeyUp(c.act == Act::Enter ? kEnter : kEscape);
    }
    eButton = nullptr;
}

TEST_F(SetupTest, EnterDuringADragPlaysWithTheValueBeforeThatStep) {
    Step(Thumb(*screen->count), Act::Down);
    EXPECT_EQ(Step(Thumb(*screen->count, 200), Act::Enter), 1);
    EXPECT_EQ(screen->GetCount(), 3);
}

TEST_F(SetupTest, AChangeEndsTheStepBeforeTheWidgetsAfterIt) {
    // The check box is laid over a thumb, a little right of its centre: the press
    // moves the thumb to the mouse, and that change hides the press from the
    // box. Pressed again, the thumb stays and the box takes the press.
    for (const bool distortion : {false, true}) {
        SCOPED_TRACE(distortion ? "distortion" : "count");
        screen = std::make_unique<PUZZLE_IMG_HCANGE_SCREEN>();
        ZOT::ZSLIDER_E& slider = distortion ? *screen->distort : *screen->count;
        const ZST::fPOINT at = Thumb(slider, 5);
        screen->rotaccept->pos = at;
        EXPECT_EQ(Step(at, Act::Down), -2);
        EXPECT_GT(slider.VALUE, 0);
        EXPECT_FALSE(screen->GetRotAccept());
        EXPECT_EQ(Step(at, Act::Up), 0);
        EXPECT_EQ(Step(at, Act::Down), -2);
        EXPECT_TRUE(screen->GetRotAccept());
        Step(at, Act::Up);
    }
}

TEST_F(SetupTest, SlidersGiveWholePiecesAndPercent) {
    // The sliders' track is 328 pixels of travel: a pixel is 12 / 328 of a
    // piece, or 100 / 328 of a percent, and both are read truncated.
    struct Case {
        bool distortion;
        int moved;  // pixels the thumb is dragged right of its start
        int count, distort;
    };
    const Case cases[] = {
        {false, 2000, 15, 0}, {false, 164, 9, 0}, {false, 86, 6, 0}, {false, -100, 3, 0},
        {true, 2000, 3, 100}, {true, 164, 3, 50}, {true, 86, 3, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.distortion ? "distortion " : "count ") << c.moved);
        screen = std::make_unique<PUZZLE_IMG_HCANGE_SCREEN>();
        ZOT::ZSLIDER_E& slider = c.distortion ? *screen->distort : *screen->count;
        ASSERT_EQ(slider.totalSize - slider.width / 4, 328);
        const ZST::fPOINT start = Thumb(slider);
        Step(start, Act::Down);
        Step(Thumb(slider, static_cast<float>(c.moved)));
        Step(Thumb(slider), Act::Up);
        EXPECT_EQ(screen->GetCount(), c.count);
        EXPECT_EQ(screen->GetDistort(), c.distort);
    }
}

TEST_F(SetupTest, EverythingStandsInThePanelApartAtBothScreenSizes) {
    for (const ZST::iPOINT size : {ZST::iPOINT(1024, 768), ZST::iPOINT(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Game->ChangeResolution(size.x, size.y, false);
        ASSERT_EQ(Game->GetScreenWidth(), size.x);
        ASSERT_EQ(Game->GetScreenHeight(), size.y);
        screen->Reset();
        game.recorder().Clear();
        screen->Render(100, 300);

        const std::map<ZOT::ZOTTEX, std::string> owner = {
            {screen->MenuFrame->GetTexture(), "panel"},
            {screen->rotationSprite->GetTexture(), "picture"},
            {comix->spr->GetTexture(), "text"},
            {screen->Ok->GetTexture(), "ok"},
            {screen->Cancel->GetTexture(), "cancel"},
            {screen->count->GetTexture(), "count"},
            {screen->count->btnMinus->GetTexture(), "count"},
            {screen->count->btnPlus->GetTexture(), "count"},
            {screen->distort->GetTexture(), "distortion"},
            {screen->distort->btnMinus->GetTexture(), "distortion"},
            {screen->distort->btnPlus->GetTexture(), "distortion"},
            {screen->rotaccept->GetTexture(), "box"},
        };
        struct Group {
            std::string name;
            DrawnBox box;
        };
        std::vector<Group> groups;
        for (const ZOT::RecordedPrimitive& p : game.recorder().Primitives()) {
            const std::string& name = owner.at(p.texture);
            if (groups.empty() || groups.back().name != name) groups.push_back({name, {}});
            groups.back().box.Add(p);
        }
        std::vector<std::string> names;
        for (const Group& g : groups) names.push_back(g.name);
        EXPECT_EQ(names, (std::vector<std::string>{"panel", "picture", "text", "ok", "cancel", "count", "text",
                                                   "distortion", "text", "box"}));

        const DrawnBox& panel = groups.front().box;
        EXPECT_EQ(panel.bottom, size.y) << "along the bottom of the screen";
        EXPECT_EQ(panel.bottom - panel.top, screen->GetWidth());
        EXPECT_EQ(panel.left + panel.right, size.x) << "centred";
        for (std::size_t i = 1; i < groups.size(); ++i) {
            EXPECT_TRUE(groups[i].box.Inside(panel)) << groups[i].name << " " << groups[i].box;
            // The panel runs on under the table's border strip along the screen's edge.
            EXPECT_LE(groups[i].box.bottom, size.y - 20) << groups[i].name << " " << groups[i].box;
            for (std::size_t j = i + 1; j < groups.size(); ++j)
                EXPECT_FALSE(groups[i].box.Overlaps(groups[j].box))
                    << groups[i].name << " " << groups[i].box << " and " << groups[j].name << " " << groups[j].box;
        }
    }
}
