/*
 * Lets the player pick a screen mode by editing the player's record while the window is open. The
 * constructor copies the record's iScreenVariant and bFScreen into tmpPF, builds the rows, and
 * ticks the mode the record holds. Each click on a row writes the record at once. OK with an
 * unchanged mode closes the window; a changed mode goes through TryNewMode, which either refuses
 * and restores, or opens an APPLY_RESOLUTION confirmation that then takes all input until it
 * answers. Restore copies tmpPF back and reticks the rows. Reset re-centres everything, so the
 * owner calls it again after the screen's size changes.
 */
#include "GAME/WINDOWS/PUZZLE_RESOLUTION.h"

#include <cstdio>
#include <string>
#include <utility>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WIDGETS/CENTRED_TEXT.h"
#include "GAME/WIDGETS/DIALOG_LAYOUT.h"
#include "GAME/KEEPING/PUZZLE_SCREEN_VARIANT.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "ST/Log.h"

namespace GAME {

namespace {

constexpr int kHeaderY = -230;
constexpr int kRefusedY = 170;  // the line telling that a mode cannot be shown

// A fixed size is offered only where the desktop is larger both ways.
std::unique_ptr<CHEBOX_TEXT> RowIfSmaller(const char* label, ZOT::ZFONT* font, ZST::iPOINT size) {
    // Both sides must be strictly larger: on a 1920x1080 desktop the 1920x1080 row is left out
    // (1920 <= 1920), while 1440x900 is still offered. A left-out row stays null, and every use
    // checks for that.
    const ZST::iPOINT desktop = Game->maxResolution;
    if (desktop.x <= size.x || desktop.y <= size.y) return nullptr;
    return std::make_unique<CHEBOX_TEXT>(label, font);
}

void Tick(CHEBOX_TEXT* row, bool on) {
    // A null row is ignored, so callers can pass mac_air or full_hd without checking.
    if (row) row->_checkBox->state = on ? 1 : 0;
}

}  // namespace

PUZZLE_RESOLUTION::PUZZLE_RESOLUTION(ZOT::ZFONT* font_, PUZZLE_PLAYER_PROFILE* pProFile)
    : ZSPRITE(chSTBACK), proFile(pProFile), font(font_) {
    ZOT::LogDebug("PUZZLE_RESOLUTION::PUZZLE_RESOLUTION() \n");
    // Only the two fields this screen edits are kept; Restore puts back exactly these.
    tmpPF.iScreenVariant = proFile->iScreenVariant;
    tmpPF.bFScreen = proFile->bFScreen;
    blueSprite = std::make_unique<ZSPRITE>(chRESOLUTION_FON);
    full_screen = std::make_unique<CHEBOX_TEXT>(chTEXT_DIALOG_SELECT_RESOLUTION_FULL_SCREEN, font);
    xga = std::make_unique<CHEBOX_TEXT>(chTEXT_DIALOG_SELECT_RESOLUTION_XGA, font);
    mac_air = RowIfSmaller(chTEXT_DIALOG_SELECT_RESOLUTION_MAC_AIR, font, ZST::iPOINT(1440, 900));
    full_hd = RowIfSmaller(chTEXT_DIALOG_SELECT_RESOLUTION_FULL_HD, font, ZST::iPOINT(1920, 1080));
    // The desktop's own size, however many digits it takes.
    const ZST::iPOINT desktop = Game->maxResolution;
    // On a 2560x1440 desktop this gives "\n(2560x1440)", which puts the size on the row's second
    // line.
    const std::string own = "\n(" + std::to_string(desktop.x) + "x" + std::to_string(desktop.y) + ")";
    defResolution = std::make_unique<CHEBOX_TEXT>(chTEXT_DIALOG_SELECT_RESOLUTION_SYSTEM + own, font);
    buttonOk = std::make_unique<BUTTONACT>(chBUTTON_OK, nullptr);
    buttonCansel = std::make_unique<ZBUTTONMAP4>(chBUTTON_CANCEL);
    // The order matters: for the desktop's mode ChangeResolution ticks the full-screen box from
    // the engine's flag, and the next line overrides that with the record's own flag.
    ChangeResolution(proFile->iScreenVariant);
    Tick(full_screen.get(), proFile->bFScreen);
    // Last, because it positions the rows and buttons, and they must all exist by then.
    Reset();
    ZOT::LogDebug("PUZZLE_RESOLUTION::PUZZLE_RESOLUTION() OK\n");
}

void PUZZLE_RESOLUTION::DeselectAllResolution() {
    for (CHEBOX_TEXT* row : {xga.get(), mac_air.get(), full_hd.get(), defResolution.get()}) Tick(row, false);
}

void PUZZLE_RESOLUTION::ChangeResolution(int newRes) {
    DeselectAllResolution();
    switch (newRes) {
        case ZOT::ZENUM::MAC_AIR: Tick(mac_air.get(), true); break;
        case ZOT::ZENUM::FULL_HD: Tick(full_hd.get(), true); break;
        case ZOT::ZENUM::XGA: Tick(xga.get(), true); break;
        // SCREEN and any value not listed fall here, so an unknown variant shows as the desktop's
        // own size.
        default:
            Tick(defResolution.get(), true);
            Tick(full_screen.get(), Game->fsConf);
            break;
    }
}

void PUZZLE_RESOLUTION::Reset() {
    CentreOnScreen(*this);
    const int X = static_cast<int>(pos.x), Y = static_cast<int>(pos.y);
    const std::pair<CHEBOX_TEXT*, ZST::iPOINT> rows[] = {
        {full_screen.get(), {X - 250, Y + 90}}, {xga.get(), {X + 100, Y + 20}},
        {mac_air.get(), {X + 100, Y - 50}},     {full_hd.get(), {X + 100, Y - 120}},
        {defResolution.get(), {X + 100, Y + 90}},
    };
    // Absent rows are skipped, and their places stay empty.
    for (const auto& [row, at] : rows)
        if (row) row->SetPos(at.x, at.y);
    blueSprite->SetPos(X - 140, Y - 70);
    PlaceOkCancel(*buttonOk, *buttonCansel, pos.x, pos.y + data.v[1].y * BUTTONSOKANDCANCELINDENTY);
    if (_applyRes) _applyRes->Reset();
}

void PUZZLE_RESOLUTION::Restore() {
    proFile->iScreenVariant = tmpPF.iScreenVariant;
    proFile->bFScreen = tmpPF.bFScreen;
    ChangeResolution(proFile->iScreenVariant);
    Tick(full_screen.get(), proFile->bFScreen);
}

int PUZZLE_RESOLUTION::TryNewMode() {
    // On refusal the record goes back to the opening mode and the window stays open (0), showing
    // the refused line.
    if (!ScreenCanShow(proFile->iScreenVariant, proFile->bFScreen, *Game)) {
        std::printf("Resolution refused: the window does not fit on the desktop\n");
        Restore();
        refused = true;
        return 0;
    }
    // The confirmation's pictures are loaded while `gui` holds the GUI pack.
    PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
    _applyRes = std::make_unique<APPLY_RESOLUTION>();
    // The owner switches to the record's new mode now, while the confirmation counts down.
    return APPLY;
}

int PUZZLE_RESOLUTION::Update(int, float) {
    // While the confirmation is open it takes all input. On kRevert the record is restored, and
    // APPLY is returned again so the owner switches back to the restored mode.
    if (_applyRes) {
        const int a = _applyRes->Update(0, 0);
        if (a == APPLY_RESOLUTION::kRevert) {
            _applyRes.reset();
            Restore();
            return APPLY;
        }
        // The player kept the new mode: -1 tells the owner to close this screen.
        if (a == 1) {
            _applyRes.reset();
            return -1;
        }
        return 0;
    }
    const std::pair<CHEBOX_TEXT*, int> sizes[] = {
        {xga.get(), ZOT::ZENUM::XGA},
        {mac_air.get(), ZOT::ZENUM::MAC_AIR},
        {full_hd.get(), ZOT::ZENUM::FULL_HD},
        {defResolution.get(), ZOT::ZENUM::SCREEN},
    };
    // Every row is updated in each step without stopping at a click; if several rows react in one
    // step, the last one in this list wins.
    for (const auto& [row, variant] : sizes) {
        if (!row || row->Update() == 0) continue;
        DeselectAllResolution();
        Tick(row, true);
        proFile->iScreenVariant = variant;
        // A new pick clears the refused message.
        refused = false;
        // The desktop's own size is always shown full screen.
        if (row == defResolution.get()) {
            Tick(full_screen.get(), true);
            proFile->bFScreen = true;
        }
    }
    // The box reacts only while the desktop's row is unticked, since that size is always full
    // screen. FULL_SCREEN lets the owner apply the toggle at once.
    if (defResolution->_checkBox->state == 0 && full_screen->Update() != 0) {
        proFile->bFScreen = full_screen->_checkBox->state != 0;
        refused = false;
        return FULL_SCREEN;
    }
    if (buttonOk->Update(0, 0) == 1 || INPUTNAME->KeyPressed(kKeyEnter)) {
        Play(eButton);
        // Nothing changed since the window opened, so it closes without asking for confirmation.
        if (proFile->iScreenVariant == tmpPF.iScreenVariant && proFile->bFScreen == tmpPF.bFScreen) return 1;
        return TryNewMode();
    }
    // Cancel or Escape undoes every click made in this window before closing.
    if (buttonCansel->Update(0, 0) == 1 || INPUTNAME->KeyPressed(kKeyEscape)) {
        Play(eButton);
        Restore();
        return -1;
    }
    return 0;
}

int PUZZLE_RESOLUTION::Render(int) {
    ZSPRITE::Render(0);
    blueSprite->Render(0);
    big->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    big->spot = ZOT::ZENUM::MID;
    big->Rende(static_cast<int>(pos.x), static_cast<int>(pos.y) + kHeaderY, chTEXT_DIALOG_SELECT_RESOLUTION_HEADER);
    font->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    for (CHEBOX_TEXT* row : {xga.get(), mac_air.get(), full_hd.get(), defResolution.get(), full_screen.get()})
        if (row) row->Render();
    buttonOk->Render(0);
    buttonCansel->Render(0);
    // The line stays until the next row or box change clears `refused`.
    if (refused)
        RenderCentredLines(*font, static_cast<int>(pos.x), static_cast<int>(pos.y) + kRefusedY,
                           chTEXT_DIALOG_SELECT_RESOLUTION_REFUSED);
    // Drawn last, so the confirmation lies on top of the rows.
    if (_applyRes) _applyRes->Render(0);
    return 1;
}

}  // namespace GAME
