/*
 * The main menu's settings: the shared controls of SETTINGS_WINDOW, plus two buttons that open the
 * resolution screen and the credits. In Update an open credits screen comes first, then an open
 * resolution screen; whichever is open gets the input, and the settings' own controls are left
 * alone. Render likewise draws only that sub-screen over the dimming layer. Both sub-screens are
 * built through Open, which loads them from the GUI pack.
 */
#include "GAME/WINDOWS/PUZZLE_SETTINGS.h"


#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WIDGETS/DIALOG_LAYOUT.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "ST/Log.h"

namespace GAME {

namespace {

constexpr int kGearGap = 40;
constexpr float kScreensY = 0.25f;  // the resolution and credits buttons, in window heights

// Relies on the font colour that RenderControls set just before; the text is centred on the
// button's middle.
void RenderOnButton(ZOT::ZFONT& font, ZBUTTONMAP4& button, const char* text) {
    button.Render(0);
    font.spot = ZOT::ZENUM::MID;
    font.Rende(static_cast<int>(button.pos.x), static_cast<int>(button.pos.y), text);
}

}  // namespace

PUZZLE_SETTINGS::PUZZLE_SETTINGS(const char* CheckPath, ZOT::ZFONT* font_, PUZZLE_PLAYER_PROFILE* pProFile)
    : SETTINGS_WINDOW(pProFile, font_, CheckPath),
      buttonR(std::make_unique<ZBUTTONMAP4>(chBUTTONFLAT)),
      buttonAvtor(std::make_unique<ZBUTTONMAP4>(chBUTTONFLAT)) {
    ZOT::LogDebug("PUZZLE_SETTINGS::PUZZLE_SETTINGS \n");
    ZOT::LogDebug("PUZZLE SETTINGS OK\n");
    Reset();
}

template <class Screen, class... Args>
std::unique_ptr<Screen> PUZZLE_SETTINGS::Open(Args... args) {
    // The button's sound plays first; the sub-screen is built from the GUI pack while `gui` is
    // alive, and the arguments are passed by value.
    Play(eButtonDisabled);
    PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
    return std::make_unique<Screen>(args...);
}

void PUZZLE_SETTINGS::Reset() {
    LayOut(chTEXT_SETTINGS_MENU_HEADER, kGearGap);
    // PlaceOkCancel is reused here to set the two sub-screen buttons side by side.
    PlaceOkCancel(*buttonR, *buttonAvtor, pos.x, pos.y + kScreensY * H());
    if (resolution) resolution->Reset();
    ZOT::LogDebug("PUZZLE SETTINGS RESET OK\n");
}

int PUZZLE_SETTINGS::Update(int v, float) {
    // Laying out again first makes this step's input meet the new positions.
    if (v == kScreenChanged) Reset();
    if (authors) {
        // The credits close on 1, and no input passes to the settings beneath them.
        if (authors->Update(0, 0) == 1) authors.reset();
        return 0;
    }
    if (resolution) {
        const int r = resolution->Update(0, 0);
        // 1 and -1 both close the resolution screen; only FULL_SCREEN and APPLY are passed up to
        // the owner, and every other code becomes 0.
        if (r == 1 || r == -1) resolution.reset();
        return r == PUZZLE_RESOLUTION::FULL_SCREEN || r == PUZZLE_RESOLUTION::APPLY ? r : 0;
    }
    if (const int r = UpdateControls()) return r;
    // Opening a sub-screen does not end the step: Answer still runs below.
    if (buttonR->Update(0, 0) == 1) resolution = Open<PUZZLE_RESOLUTION>(font, ProFile);
    if (buttonAvtor->Update(0, 0) == 1) authors = Open<PUZZLE_AUTHORS>();
    return Answer();
}

int PUZZLE_SETTINGS::Render(int) {
    blackTranslucent->Render(0);
    if (authors) {
        authors->Render(0);
    } else if (resolution) {
        resolution->Render(0);
    } else {
        RenderControls(chTEXT_SETTINGS_MENU_HEADER);
        RenderOnButton(*font, *buttonR, chTEXT_SETTINGS_MENU_RESOLUTION);
        RenderOnButton(*font, *buttonAvtor, chTEXT_SETTINGS_MENU_AUTOR);
    }
    return 0;
}

}  // namespace GAME
