// Switching the screen size from the settings: the new size is put into effect
// at once and stays only when the player confirms it in time; a countdown that
// runs out, also while the window is in the background, brings the old size
// back, and a size the desktop cannot show is not switched to at all.
#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/WINDOWS/PUZZLE_RESOLUTION.h"
#include "ST/platform/PlatformHeadless.h"
#include "tests/settings/SettingsGame.h"

namespace {

class Resolution : public SettingsGame {
protected:
    Resolution() { desktop = {1920, 1080}; }
    // The resolution screen, opened from the settings.
    GAME::PUZZLE_RESOLUTION* OpenResolution() {
        settings = OpenSettings();
        if (!settings) return nullptr;
        ClickOn(settings->buttonR.get());
        return settings->resolution.get();
    }
    void Choose(const GAME::CHEBOX_TEXT* row) { ClickOn(row->_checkBox.get()); }
    static bool Ticked(const GAME::CHEBOX_TEXT* row) { return row->_checkBox->state != 0; }
    // 1440x900 in a window, from the 1024x768 full screen the game starts in.
    void AskForWindowedMacAir(GAME::PUZZLE_RESOLUTION& r) {
        Choose(r.mac_air.get());
        Choose(r.full_screen.get());
        ClickOn(r.buttonOk.get());
    }

    GAME::PUZZLE_SETTINGS* settings = nullptr;
};

class SmallDesktop : public Resolution {
protected:
    SmallDesktop() { desktop = {1000, 700}; }
};

}  // namespace

TEST_F(Resolution, ANewSizeIsTriedAndKeptOnceConfirmed) {
    GAME::PUZZLE_RESOLUTION* r = OpenResolution();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(Screen(), ZST::iPOINT(1024, 768));
    ASSERT_TRUE(platform->IsFullScreen());
    EXPECT_TRUE(Ticked(r->xga.get()));
    const std::string config = GameXml();

    AskForWindowedMacAir(*r);
    ASSERT_NE(r->_applyRes, nullptr);
    EXPECT_EQ(Screen(), ZST::iPOINT(1440, 900));
    EXPECT_FALSE(platform->IsFullScreen());
    EXPECT_EQ(GameXml(), config) << "a size on trial is not the one the next start comes up in";

    ClickOn(r->_applyRes->ok.get());
    EXPECT_EQ(settings->resolution, nullptr);
    ClickOn(settings->buttonOk.get());
    ASSERT_EQ(controller().Settings, nullptr);
    EXPECT_EQ(Screen(), ZST::iPOINT(1440, 900));
    EXPECT_EQ(record().iScreenVariant, ZOT::ZENUM::MAC_AIR);
    EXPECT_FALSE(record().bFScreen);
    EXPECT_NE(GameXml().find("resX=\"1440\" resY=\"900\""), std::string::npos) << GameXml();
}

TEST_F(Resolution, TheOldSizeComesBackWhenTheCountdownRunsOutEvenInTheBackground) {
    GAME::PUZZLE_RESOLUTION* r = OpenResolution();
    ASSERT_NE(r, nullptr);
    const std::string config = GameXml();
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "in the background" : "in front");
        AskForWindowedMacAir(*r);
        ASSERT_NE(r->_applyRes, nullptr);
        ASSERT_EQ(Screen(), ZST::iPOINT(1440, 900));
        if (background) platform->Push(ZOT::platform::MsgType::KillFocus);
        player->Wait(C_TIME_FOR_RESET_VIDEO_MODE + 1);

        EXPECT_EQ(r->_applyRes, nullptr);
        EXPECT_EQ(Screen(), ZST::iPOINT(1024, 768));
        EXPECT_TRUE(platform->IsFullScreen());
        EXPECT_EQ(record().iScreenVariant, ZOT::ZENUM::XGA);
        EXPECT_TRUE(record().bFScreen);
        EXPECT_TRUE(Ticked(r->xga.get()));
        EXPECT_FALSE(Ticked(r->mac_air.get()));
        EXPECT_TRUE(Ticked(r->full_screen.get()));
        EXPECT_EQ(settings->resolution.get(), r) << "the player chooses again";
        EXPECT_EQ(GameXml(), config);
        // Without a question open the game pauses in the background again.
        EXPECT_TRUE(Game->Prefences.bPaused);
        EXPECT_EQ(Game->state, background ? ZOT::ZENUM::PAUSE : ZOT::ZENUM::PLAYING);
        if (background) platform->Push(ZOT::platform::MsgType::SetFocus);
        player->Step();
        ASSERT_EQ(Game->state, ZOT::ZENUM::PLAYING);
    }
}

TEST_F(SmallDesktop, ASizeTheDesktopCannotShowIsNotSwitchedTo) {
    GAME::PUZZLE_RESOLUTION* r = OpenResolution();
    ASSERT_NE(r, nullptr);
    // The desktop's own size, full screen, and no row larger than the desktop.
    ASSERT_EQ(Screen(), ZST::iPOINT(1000, 700));
    EXPECT_TRUE(Ticked(r->defResolution.get()));
    EXPECT_EQ(r->mac_air, nullptr);
    EXPECT_EQ(r->full_hd, nullptr);

    // A 1024x768 window does not fit on it.
    Choose(r->xga.get());
    Choose(r->full_screen.get());
    ASSERT_FALSE(record().bFScreen);
    ClickOn(r->buttonOk.get());
    EXPECT_EQ(r->_applyRes, nullptr);
    EXPECT_TRUE(r->refused);
    EXPECT_STRNE(chTEXT_DIALOG_SELECT_RESOLUTION_REFUSED, "");
    EXPECT_EQ(Screen(), ZST::iPOINT(1000, 700));
    EXPECT_TRUE(platform->IsFullScreen());
    EXPECT_EQ(record().iScreenVariant, ZOT::ZENUM::SCREEN);
    EXPECT_TRUE(record().bFScreen);
    EXPECT_TRUE(Ticked(r->defResolution.get()));

    // Full screen fits it into the desktop.
    Choose(r->xga.get());
    EXPECT_FALSE(r->refused);
    ClickOn(r->buttonOk.get());
    ASSERT_NE(r->_applyRes, nullptr);
    EXPECT_EQ(Screen(), ZST::iPOINT(1024, 768));
    EXPECT_TRUE(platform->IsFullScreen());
}
