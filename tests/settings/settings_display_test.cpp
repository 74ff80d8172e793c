// The settings, the resolution screen, the in-game options and the credits from
// the game's own data on a real display, at the smallest and a large screen
// size: every text stays on its window's paper and off the pictures and
// controls beside it. With ZOT_SHOT_DIR set each frame is saved there
// (settings_1024x768.png, resolution_1920x1080.png, options_..., credits_...).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WINDOWS/PUZZLE_AUTHORS.h"
#include "GAME/WINDOWS/PUZZLE_OPTIONS_GAME.h"
#include "GAME/WINDOWS/PUZZLE_RESOLUTION.h"
#include "GAME/WINDOWS/PUZZLE_SETTINGS.h"
#include "GAME/PackScope.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "tests/support/DisplayGame.h"
#include "tests/support/WindowLook.h"

namespace {

using testsupport::Box;

Box Around(const ZST::fPOINT& at, int w, int h) {
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    return {x - w / 2, y - h / 2, x + w - w / 2, y + h - h / 2};
}
// A check box as drawn: one of the two frames of its picture.
Box Drawn(const ZBUTTONCHK& b) { return Around(b.pos, b.texture_size.x / 2, b.texture_size.y); }
// A slider with its minus and plus buttons.
Box Drawn(const ZOT::ZSLIDER_E& s) {
    return {static_cast<int>(s.btnMinus->pos.x) - s.btnMinus->GetW() / 2, static_cast<int>(s.posY - s.height / 2),
            static_cast<int>(s.btnPlus->pos.x) + s.btnPlus->GetW() / 2, static_cast<int>(s.posY + s.height / 2)};
}
std::vector<Box> Shared(const GAME::SETTINGS_WINDOW& w) {
    return {testsupport::BoxOf(*w.sprGear), testsupport::BoxOf(*w.sprViolin), testsupport::BoxOf(*w.sprFortepiano),
            Drawn(*w.checkCursor),          Drawn(*w.checkFastCollector),     Drawn(*w.sliderMus),
            Drawn(*w.sliderSound)};
}

template <class Window, class... Args>
std::unique_ptr<Window> FromGuiPack(Args... args) {
    GAME::PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
    return std::make_unique<Window>(args...);
}

void ExpectReadable(const testsupport::Look& look, const std::string& name) {
    SCOPED_TRACE(name);
    testsupport::SaveShot(look.shot, name);
    EXPECT_GT(look.text, 1000);
    EXPECT_EQ(look.offPaper, 0);
    EXPECT_EQ(look.onPictures, 0);
}

}  // namespace

TEST(SettingsOnDisplay, TextsStayOnThePaperAndOffThePicturesAtBothScreenSizes) {
    testsupport::DisplayGame display;
    if (!display.Booted()) GTEST_SKIP() << "no display";
    // This build's texts: the shared game data may have been made before its
    // newest entries.
    SaveDefaultStrings();
    LoadConfig();
    GAME::PUZZLE_PLAYER_PROFILE record{};
    record.iScreenVariant = ZOT::ZENUM::XGA;
    record.fMusicVolume = 0.3f;
    record.fSoundVolume = 0.7f;
    record.bCursor = true;
    record.color = static_cast<std::int32_t>(C_COLOR_BACKGROUND_1);
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        display.SetScreen(w, h);
        // Far from every button, so none is lit.
        INPUTNAME->EventMouseMove(5, 5);

        const auto settings = FromGuiPack<GAME::PUZZLE_SETTINGS>(chPTNS_GM_CHBOX, comix, &record);
        ExpectReadable(testsupport::DrawWindow(*settings, Shared(*settings), [&] { settings->Render(0); }),
                       "settings");

        const auto options = FromGuiPack<GAME::PUZZLE_OPTIONS_GAME>(&record);
        std::vector<Box> optionParts = Shared(*options);
        for (const auto& swatch : options->choiceColor->color) optionParts.push_back(Around(swatch->pos, 75, 75));
        ExpectReadable(testsupport::DrawWindow(*options, optionParts, [&] { options->Render(0); }), "options");

        const auto resolution = FromGuiPack<GAME::PUZZLE_RESOLUTION>(comix, &record);
        resolution->refused = true;  // with the line saying a size cannot be shown
        std::vector<Box> rows{testsupport::BoxOf(*resolution->blueSprite)};
        for (const GAME::CHEBOX_TEXT* row : {resolution->xga.get(), resolution->mac_air.get(), resolution->full_hd.get(),
                                             resolution->defResolution.get(), resolution->full_screen.get()})
            if (row) rows.push_back(Drawn(*row->_checkBox));
        ExpectReadable(testsupport::DrawWindow(*resolution, rows, [&] { resolution->Render(0); }), "resolution");

        const auto credits = FromGuiPack<GAME::PUZZLE_AUTHORS>();
        const Box okButton = Around(credits->buttonOk->pos, credits->buttonOk->wh.x, credits->buttonOk->wh.y);
        ExpectReadable(testsupport::DrawWindow(*credits, {testsupport::BoxOf(*credits->bluePic), okButton},
                                               [&] { credits->Render(0); }),
                       "credits");
    }
}
