// The menu controller applying the current player's record: screen mode, cursor
// and volumes, then the record and the screen configuration saved.
#include <SDL_mixer.h>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/MENU/PUZZLE.h"
#include "gfx/HELPERS/ZMOUSEBASE.h"
#include "tests/profile/ProfileTest.h"
#include "tests/support/WavFixture.h"

namespace {

// Fixture setup: SetUp fills the shared engine variables that the menu reads (Game, zot,
// INPUTNAME, Mouse, eBack1, eButton) from the test's game. It builds both sounds from one
// generated WAV, so each sound's chunk volume can be read back after the menu applies a record.
class PreferencesTest : public ProfileTest {
protected:
    void SetUp() override {
        Game = game.game.get();
        zot = Game->GetGfx();
        INPUTNAME = Game->GetInput();
        Mouse = new ZMOUSEB(chCURNAME);
        eBack1 = new ZOT::ST_A(wav.data(), static_cast<unsigned>(wav.size()));
        eButton = new ZOT::ST_A(wav.data(), static_cast<unsigned>(wav.size()));
    }
    void TearDown() override {
        // The menu is released first, while the mouse and sounds made with it still exist. Every
        // shared pointer is then nulled, so no later test finds one pointing at a freed object.
        menu.reset();
        delete Mouse;
        delete eBack1;
        delete eButton;
        Mouse = nullptr;
        eBack1 = eButton = nullptr;
        Game = nullptr;
        zot = nullptr;
        INPUTNAME = nullptr;
    }

    // Passing -1 to Mix_VolumeChunk only queries the chunk's volume and leaves it unchanged. The
    // volume is on SDL_mixer's 0 to 128 scale.
    static int Volume(ZOT::ST_A* sound) { return Mix_VolumeChunk(sound->music, -1); }

    std::string wav = testsupport::MakeWav(20);
    std::unique_ptr<GAME::PUZZLE> menu;
};

}  // namespace

TEST_F(PreferencesTest, ThePlayersChoicesAreApplied) {
    // The record stores music volume 0.5 at offset 20 and sound volume 0.25 at offset 24. On the
    // 128 scale these give the 64 and 32 checked next.
    MakePlayer("Маша", NewPlayerImage().Put<float>(20, 0.5f).Put<float>(24, 0.25f).bytes);
    menu = std::make_unique<GAME::PUZZLE>();
    // Her volumes are in force from the start, before any preferences frame.
    EXPECT_EQ(Volume(eBack1), 64);
    EXPECT_EQ(Volume(eButton), 32);

    struct Case {
        const char* what;
        std::int32_t variant;
        bool fullScreen, cursor;
        int menuState;
        int w, h;
        bool expectFullScreen;
    };
    // variant is the mode stored as width times height, so 1920 * 1080 selects 1920 x 1080. A
    // variant of 0 means the desktop's size. 12345 matches no mode and leaves the engine's
    // configuration in force.
    const Case cases[] = {
        {"a fixed mode, windowed", 1920 * 1080, false, true, 0, 1920, 1080, false},
        {"the desktop's size", 0, false, false, 0, 1920, 1080, false},
        {"a fixed mode, full screen", 1024 * 768, true, false, 0, 1024, 768, true},
        // The engine's configuration is set to 1440 x 900 full screen below.
        {"no mode: the engine's configuration", 12345, false, true, 0, 1440, 900, true},
        {"while playing the screen stays", 1920 * 1080, false, true, 6, 1440, 900, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine's configuration is reset to 1440 x 900 full screen on every pass, so each
        // fallback case starts from the same configuration. With menuState 6 the record's windowed
        // 1920 x 1080 is ignored, and the screen stays 1440 x 900 full screen.
        Game->CreateConfig(1440, 900, true, false);
        GAME::PUZZLE_PLAYER_PROFILE& s = *menu->profile->GetSettings();
        s.iScreenVariant = c.variant;
        s.bFScreen = c.fullScreen;
        s.bCursor = c.cursor;
        // Applied volumes are the fraction times 128: 0.75 gives 96 and 0.125 gives 16.
        s.fMusicVolume = 0.75f;
        s.fSoundVolume = 0.125f;
        // The score reaches the file at offset 60. Reading it back shows that SetPrefences saved
        // the record, not just applied it.
        s.score = 31;
        menu->MenuState = c.menuState;
        menu->SetPrefences();

        EXPECT_EQ(menu->ScrW, c.w);
        EXPECT_EQ(menu->ScrH, c.h);
        EXPECT_EQ(game.platform->IsFullScreen(), c.expectFullScreen);
        // With the cursor option on, the game's mouse is drawn all-ones and the system cursor is
        // hidden. With it off, the mouse colour is 0 and the system cursor shows.
        EXPECT_EQ(Mouse->GetColor(), c.cursor ? 0xFFFFFFFFu : 0u);
        EXPECT_EQ(game.platform->IsCursorVisible(), !c.cursor);
        EXPECT_EQ(Volume(eBack1), 96);
        EXPECT_EQ(Volume(eButton), 16);
        EXPECT_EQ(RecordImage{testsupport::ReadBytes(SetBin("Маша"))}.Get<std::uint32_t>(60), 31u);
        s.score = 0;
    }
}
