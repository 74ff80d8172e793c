// The menu's settings as a player uses them: the volumes and the cursor change
// while he moves the controls, OK (or Enter) keeps them in his record on disk,
// Cancel (or Esc) brings back what he had; fast assembly is offered where the
// strings name it.
#include <functional>

#include "GAME/GLOBAL_VARIBLES.h"
#include "gfx/HELPERS/ZMOUSEBASE.h"
#include "tests/settings/SettingsGame.h"

using settingstest::SavedRecord;
using settingstest::Volume;

namespace {

class MenuSettings : public SettingsGame {
protected:
    // Moves every control away from the record's value; each choice is heard or
    // seen at once, none reaches the record.
    void ChangeEverything(GAME::PUZZLE_SETTINGS& s) {
        const GAME::PUZZLE_PLAYER_PROFILE before = record();
        ZOT::ZSLIDER_E& music = *s.sliderMus;
        const float to = before.fMusicVolume < 0.5f ? 0.8f : 0.2f;
        player->Drag(ZST::iPOINT(static_cast<int>(music.slider.x), static_cast<int>(music.slider.y)),
                     ZST::iPOINT(static_cast<int>(music.posX + to * music.totalSize), static_cast<int>(music.posY)));
        EXPECT_NEAR(s.GetMusicVolume(), to, 0.1f);
        EXPECT_EQ(Volume(eBack1), Volume(s.GetMusicVolume()));
        EXPECT_EQ(Volume(eBack2), Volume(s.GetMusicVolume()));

        // A click steps the volume by 5 %, a step the ear can tell.
        ClickOn(s.sliderSound->btnMinus.get());
        EXPECT_FLOAT_EQ(s.GetSoundVolume(), static_cast<float>(static_cast<int>(before.fSoundVolume * 100) - 5) / 100);
        EXPECT_EQ(Volume(eButton), Volume(s.GetSoundVolume()));
        EXPECT_EQ(Volume(eToolOff), Volume(s.GetSoundVolume()));

        ClickOn(s.checkCursor.get());
        EXPECT_EQ(s.GetCursorState(), !before.bCursor);
        ExpectCursor(!before.bCursor);

        EXPECT_EQ(record().fMusicVolume, before.fMusicVolume);
        EXPECT_EQ(record().fSoundVolume, before.fSoundVolume);
        EXPECT_EQ(record().bCursor, before.bCursor);
    }
    // The game's own cursor drawn, or the system's shown.
    void ExpectCursor(bool game) {
        EXPECT_EQ(Mouse->GetColor(), game ? 0xFFFFFFFFu : 0u);
        EXPECT_EQ(platform->IsCursorVisible(), !game);
    }
};

}  // namespace

TEST_F(MenuSettings, ChoicesAreTriedAtOnceThenKeptOrTakenBack) {
    struct Case {
        const char* how;
        std::function<void(GAME::PUZZLE_SETTINGS&)> close;
        bool keep;
    };
    const Case cases[] = {
        {"OK", [this](GAME::PUZZLE_SETTINGS& s) { ClickOn(s.buttonOk.get()); }, true},
        {"Esc", [this](GAME::PUZZLE_SETTINGS&) { player->Key(0x1B); }, false},
        {"Enter", [this](GAME::PUZZLE_SETTINGS&) { player->Key(0x0D); }, true},
        {"Cancel", [this](GAME::PUZZLE_SETTINGS& s) { ClickOn(s.buttonCansel.get()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GAME::PUZZLE_SETTINGS* s = OpenSettings();
        ASSERT_NE(s, nullptr);
        const GAME::PUZZLE_PLAYER_PROFILE before = record();
        ChangeEverything(*s);
        const float music = s->GetMusicVolume(), sound = s->GetSoundVolume();
        const bool cursor = s->GetCursorState();
        c.close(*s);
        ASSERT_EQ(controller().Settings, nullptr);

        const GAME::PUZZLE_PLAYER_PROFILE& now = record();
        const GAME::PUZZLE_PLAYER_PROFILE saved = SavedRecord(controller());
        for (const GAME::PUZZLE_PLAYER_PROFILE* r : {&now, &saved}) {
            EXPECT_EQ(r->fMusicVolume, c.keep ? music : before.fMusicVolume);
            EXPECT_EQ(r->fSoundVolume, c.keep ? sound : before.fSoundVolume);
            EXPECT_EQ(r->bCursor, c.keep ? cursor : before.bCursor);
        }
        EXPECT_EQ(Volume(eBack1), Volume(now.fMusicVolume));
        EXPECT_EQ(Volume(eButton), Volume(now.fSoundVolume));
        ExpectCursor(now.bCursor);
    }
}

TEST_F(MenuSettings, FastAssemblyIsOfferedWithItsLabelAndKeptOnOk) {
    // The table names the box, so it is offered; OK keeps the choice on disk,
    // Cancel leaves the record as it was.
    ASSERT_STREQ(chTEXT_SETTINGS_GAME_FAST_COLLECTOR, "Быстрая сборка");
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        GAME::PUZZLE_SETTINGS* s = OpenSettings();
        ASSERT_NE(s, nullptr);
        ClickOn(s->checkFastCollector.get());
        EXPECT_TRUE(s->GetFastCollectorState());
        ClickOn(keep ? s->buttonOk.get() : s->buttonCansel.get());
        EXPECT_EQ(record().bFastCollector, keep);
        EXPECT_EQ(SavedRecord(controller()).bFastCollector, keep);
    }

    // A strings file that leaves the label empty: a box nobody can read is not
    // shown, and a click where it would stand does nothing.
    static char empty[] = "";
    chTEXT_SETTINGS_GAME_FAST_COLLECTOR = empty;
    GAME::PUZZLE_SETTINGS* s = OpenSettings();
    ASSERT_NE(s, nullptr);
    ClickOn(s->checkFastCollector.get());
    EXPECT_TRUE(s->GetFastCollectorState()) << "still the record's choice";
    player->Key(0x0D);
    EXPECT_TRUE(record().bFastCollector);
}
