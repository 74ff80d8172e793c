/*
 * The base of both settings windows. The constructor copies the record's volumes and flags into
 * the fields music, sound, cursor and fastCollector, and ticks the boxes to match. A derived
 * window then calls LayOut, which centres it; in each step it calls UpdateControls and then
 * Answer, and draws through RenderControls and RenderLabel. Only Answer on OK writes the fields
 * back into the record. Positions are measured from the window's centre, often in parts of W() and
 * H(): kMusic at -0.2 puts the music slider 120 pixels from the centre in a 600-pixel-high window.
 */
#include "GAME/WINDOWS/SETTINGS_WINDOW.h"

#include <utility>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WIDGETS/DIALOG_LAYOUT.h"
#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

namespace {

// Heights in window heights from the centre.
constexpr float kHeader = -0.37f, kMusic = -0.2f, kSound = -0.05f;
constexpr int kControlsX = -50;   // where the sliders start and the cursor box stands
constexpr int kCursorY = 46;
constexpr int kFastX = -115;  // the fast-assembly box from the window's right edge
constexpr int kFastLabelGap = 50;  // between the label's right end and the box
constexpr int kInstrumentsX = -130;
constexpr float kLabelsX = -0.45f;  // in window widths
constexpr float kTrackPart = 2.5f;  // the window's width over a slider's track

// A click on minus or plus moves the volume by a step the ear can tell.
constexpr float kVolumeStep = 5;

std::unique_ptr<ZOT::ZSLIDER_E> VolumeSlider(float volume) {
    auto slider = std::make_unique<ZOT::ZSLIDER_E>(chPTNS_GM_SLIDER, chBUTTONMINUS, chBUTTONPLUS);
    // The sliders work in percent; kVolumeStep is the amount a minus or plus click moves.
    slider->stepSize = kVolumeStep;
    // A volume from 0 to 1 becomes a whole percent, dropping the fraction: 0.457 gives 45.
    slider->SetValue(static_cast<float>(static_cast<int>(volume * 100)));
    return slider;
}

}  // namespace

SETTINGS_WINDOW::SETTINGS_WINDOW(PUZZLE_PLAYER_PROFILE* pProFile, ZOT::ZFONT* font_, const char* checkPath)
    : ZSPRITE(chSTBACK),
      ProFile(pProFile),
      font(font_),
      sliderMus(VolumeSlider(pProFile->fMusicVolume)),
      sliderSound(VolumeSlider(pProFile->fSoundVolume)),
      checkCursor(std::make_unique<ZBUTTONCHK>(checkPath)),
      checkFastCollector(std::make_unique<ZBUTTONCHK>(checkPath)),
      buttonOk(std::make_unique<ZBUTTONMAP4>(chBUTTON_OK)),
      buttonCansel(std::make_unique<ZBUTTONMAP4>(chBUTTON_CANCEL)),
      sprGear(std::make_unique<ZSPRITE>(chGEAR)),
      sprFortepiano(std::make_unique<ZSPRITE>(chFORTEPIANO)),
      sprViolin(std::make_unique<ZSPRITE>(chVIOLIN)),
      music(pProFile->fMusicVolume),
      sound(pProFile->fSoundVolume),
      cursor(pProFile->bCursor),
      fastCollector(pProFile->bFastCollector) {
    // The boxes open showing the record's values.
    checkCursor->state = cursor ? 1 : 0;
    checkFastCollector->state = fastCollector ? 1 : 0;
}

bool SETTINGS_WINDOW::FastCollectorOffered() {
    // A null or empty string means the option is not offered.
    return chTEXT_SETTINGS_GAME_FAST_COLLECTOR && *chTEXT_SETTINGS_GAME_FAST_COLLECTOR;
}

void SETTINGS_WINDOW::LayOut(const char* header, int gearGap) {
    CentreOnScreen(*this);
    const int X = static_cast<int>(pos.x);
    const float Y = pos.y;
    for (const auto& [slider, dy] : {std::pair{sliderMus.get(), kMusic}, std::pair{sliderSound.get(), kSound}}) {
        // The track is the window's width over 2.5: 320 pixels in an 800-pixel-wide window.
        slider->SetTotalSize(W() / kTrackPart);
        slider->SetPos(X + kControlsX, static_cast<int>(Y + dy * H()));
    }
    checkCursor->SetPos(X + kControlsX, static_cast<int>(Y) + kCursorY);
    checkFastCollector->SetPos(static_cast<int>(pos.x + W() / 2) + kFastX, static_cast<int>(Y) + kCursorY);
    // The gear's middle is half the header's width plus half its own width from the centre, so its
    // left edge is gearGap past the header's right end. With a 200-pixel header, a 40-pixel gear
    // and a gap of 20, it stands at X + 140.
    sprGear->SetPos(X + big->GetStringLenght(header) / 2 + sprGear->texture_size.x / 2 + gearGap,
                    static_cast<int>(Y + kHeader * H()));
    // Placed after the sliders, since the instruments take the sliders' rows.
    sprFortepiano->SetPos(X + kInstrumentsX, static_cast<int>(sliderSound->posY));
    sprViolin->SetPos(X + kInstrumentsX, static_cast<int>(sliderMus->posY));
    PlaceOkCancel(*buttonOk, *buttonCansel, pos.x, Y + H() * BUTTONSOKANDCANCELINDENTY);
}

int SETTINGS_WINDOW::UpdateControls() {
    if (sliderMus->Update(0, 0) != 0) {
        // Percent back to 0 to 1.
        music = sliderMus->GetValue() / 100;
        return MUSIC;
    }
    if (sliderSound->Update(0, 0) != 0) {
        sound = sliderSound->GetValue() / 100;
        Play(ePuzzleSelection);
        return SOUND;
    }
    if (checkCursor->Update(0, 0) != 0) {
        cursor = checkCursor->GetState() != 0;
        return CURSOR;
    }
    // When the option is not offered the box is never updated, so clicks where it would be do
    // nothing.
    if (FastCollectorOffered() && checkFastCollector->Update(0, 0) != 0) {
        fastCollector = checkFastCollector->GetState() != 0;
        return FAST_COLLECTOR;
    }
    return 0;
}

int SETTINGS_WINDOW::Answer() {
    // Only these four fields are written; Cancel writes nothing, so the record keeps the values it
    // opened with.
    if (buttonOk->Update(0, 0) == 1 || INPUTNAME->KeyPressed(kKeyEnter)) {
        ProFile->bCursor = cursor;
        ProFile->bFastCollector = fastCollector;
        ProFile->fMusicVolume = music;
        ProFile->fSoundVolume = sound;
        return 1;
    }
    if (buttonCansel->Update(0, 0) == 1 || INPUTNAME->KeyPressed(kKeyEscape)) return -1;
    return 0;
}

void SETTINGS_WINDOW::RenderLabel(const char* text, float y) {
    // The label's left end is at kLabelsX of the width from the centre: 360 pixels left of it in
    // an 800-pixel-wide window.
    font->spot = ZOT::ZENUM::ML;
    font->Rende(static_cast<int>(pos.x + kLabelsX * W()), static_cast<int>(y), text);
}

void SETTINGS_WINDOW::RenderControls(const char* header) {
    ZSPRITE::Render(0);
    sprGear->Render(0);
    sprViolin->Render(0);
    sprFortepiano->Render(0);
    big->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    big->spot = ZOT::ZENUM::MID;
    big->Rende(static_cast<int>(pos.x), static_cast<int>(pos.y + kHeader * H()), header);
    font->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    RenderLabel(chTEXT_SETTINGS_GAME_MUSIC, sliderMus->posY);
    sliderMus->Render(0);
    RenderLabel(chTEXT_SETTINGS_GAME_SOUND, sliderSound->posY);
    sliderSound->Render(0);
    RenderLabel(chTEXT_SETTINGS_GAME_CURSOR, checkCursor->pos.y);
    checkCursor->Render(0);
    if (FastCollectorOffered()) {
        // Anchoring the right end keeps the label kFastLabelGap pixels left of the box, however
        // long the text is.
        font->spot = ZOT::ZENUM::MR;
        // On the box's line, like the cursor box's label.
        font->Rende(static_cast<int>(checkFastCollector->pos.x) - kFastLabelGap,
                    static_cast<int>(checkFastCollector->pos.y), chTEXT_SETTINGS_GAME_FAST_COLLECTOR);
        checkFastCollector->Render(0);
    }
    buttonOk->Render(0);
    buttonCansel->Render(0);
}

}  // namespace GAME
