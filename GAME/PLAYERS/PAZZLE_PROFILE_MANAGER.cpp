/*
 * Runs the player manager as a small state machine on deleteQ, upd and firstName. Update gives
 * input first to an open delete question, else to the name dialog while upd is false, else to the
 * list and its four buttons. Names enter the list only through AddName, which refuses duplicates
 * and names that cannot be a folder; typed names that get in are also kept in added. Render draws
 * the same layers, dimming the screen under each window on top.
 */
#include "GAME/PLAYERS/PAZZLE_PROFILE_MANAGER.h"

#include <algorithm>
#include <cstdio>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WIDGETS/DIALOG_LAYOUT.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_NAME.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

namespace {

// The table's text with its first "%s" replaced by the player's name. The text
// comes from a file, so it is never used as a printf format.
std::string WithName(const char* text, const char* player) {
    std::string s = text;
    // Only the first "%s" is replaced and the name goes in verbatim, so a '%' in it does no harm:
    // "Delete %s?" with Ann gives "Delete Ann?".
    if (const std::size_t at = s.find("%s"); at != std::string::npos) s.replace(at, 2, player);
    return s;
}

}  // namespace

PAZZLE_PROFILE_MANAGER::PAZZLE_PROFILE_MANAGER(const char* editBox, ZOT::ZFONT* font_, std::string folder)
    : font(font_), profileFolder(std::move(folder)) {
    // Every picture below loads while the GUI pack is current; the scope ends with the
    // constructor.
    PackScope pack(C_NAME_PACK_GUI, C_PAS_GUI);
    spr = std::make_unique<ZSPRITE>(chSTBACK);
    buttonOk = std::make_unique<ZBUTTONMAP4>(chBUTTON_OK);
    buttonCancel = std::make_unique<ZBUTTONMAP4>(chBUTTON_CANCEL);
    buttonAdd = std::make_unique<ZBUTTONMAP4>(chBUTTONFLAT);
    buttonDel = std::make_unique<ZBUTTONMAP4>(chBUTTONFLAT);
    blueSprite = std::make_unique<ZSPRITE>(chPLAYPLAYERS);
    list = std::make_unique<ZLISTBOX>(chPLAYERSBACK, chPLAYERSSTROKE, chPTNS_GM_SLIDER, chBUTTONMINUS, chBUTTONPLUS);
    list->color = C_FONT_MAIN_COLOR;
    // A square box half the window wide.
    const int side = static_cast<int>(0.5f * static_cast<float>(spr->texture_size.x));
    list->SetSize(static_cast<float>(side), static_cast<float>(side));
    InputName = std::make_unique<ZOT::ZDIALOGEDIT>(editBox, font);
    Reset();
    list->Update(0, 0);
}

void PAZZLE_PROFILE_MANAGER::Reset() {
    CentreOnScreen(*spr);
    const float x = spr->pos.x, y = spr->pos.y;
    // W and H drive the placements that are proportional to the window. With H = 500 the add
    // button sits 100 pixels above the centre and the delete button 35 above.
    const float W = spr->data.v[3].x, H = spr->data.v[1].y;
    PlaceOkCancelOnLowerEdge(*spr, *buttonOk, *buttonCancel);
    buttonAdd->SetPos(static_cast<int>(x + 0.28f * W), static_cast<int>(y - 0.2f * H));
    buttonDel->SetPos(static_cast<int>(x + 0.28f * W), static_cast<int>(y - 0.07f * H));
    blueSprite->SetPos(static_cast<int>(x), static_cast<int>(y - 0.35f * H));
    // The list's top is a fifth of the window's width below its top edge.
    const int Wt = spr->texture_size.x, Ht = spr->texture_size.y;
    // The left edge is 5% of the width in from the window's left. With Wt = 800 and Ht = 600
    // centred at (400, 300), the list starts at (40, 160).
    list->SetPos(x - static_cast<float>(Wt / 2) + 0.05f * static_cast<float>(Wt),
                 y - static_cast<float>(Ht / 2) + 0.2f * static_cast<float>(Wt));
    InputName->Reset();
    if (deleteQ) deleteQ->Reset();
}

bool PAZZLE_PROFILE_MANAGER::AddName(const char* str) {
    // Null and already listed names are refused before the folder check, so the list never holds
    // duplicates.
    if (!str || list->SearchMatches(str)) return false;
    if (!IsSafePlayerName(str, profileFolder.c_str())) {
        std::printf("Player name refused\n");
        return false;
    }
    list->AddElement(font, str);
    return true;
}

void PAZZLE_PROFILE_MANAGER::DelName() {
    // The name leaves added before DelElement, while it is still the selected one.
    if (const char* selected = GetCurString()) std::erase(added, std::string(selected));
    list->DelElement();
    // An emptied list gets the default name again, unless AddName refuses it.
    if (!list->GetSelectedString()) AddName(chTEXT_DEFAULT_NAME);
}

const char* PAZZLE_PROFILE_MANAGER::GetCurString() const { return list->GetSelectedString(); }

bool PAZZLE_PROFILE_MANAGER::IsAdded(const char* str) const {
    return str && std::find(added.begin(), added.end(), str) != added.end();
}

void PAZZLE_PROFILE_MANAGER::AskFirstName() {
    firstName = true;
    upd = false;
    InputName->editText->enable = true;
}

void PAZZLE_PROFILE_MANAGER::TakeTypedName() {
    // Only names the list accepted are recorded in added; refused ones leave no trace.
    if (AddName(InputName->string.c_str())) added.push_back(InputName->string);
}

int PAZZLE_PROFILE_MANAGER::Update(int, float) {
    if (deleteQ) {
        // While the question is open it takes all input. 0 means no answer yet, any other answer
        // closes it, and only 1 gives MURDER.
        const int answer = deleteQ->Update(0, 0);
        if (answer == 0) return NOTHING;
        deleteQ.reset();
        return answer == 1 ? MURDER : NOTHING;
    }
    if (!upd) {
        // 1 is an accepted name and -1 a cancel; any non-zero result closes the dialog and gives
        // input back to the list.
        const int r = InputName->Update(0, 0);
        if (r == 1) TakeTypedName();
        if (r != 0) upd = true;
        // The first name is the whole question: a refused one asks again.
        if (firstName && r == 1 && IsAdded(InputName->string.c_str())) return ACCEPT;
        if (firstName && r == -1) return CANCEL;
        if (firstName && r == 1) AskFirstName();
        return NOTHING;
    }
    list->Update(0, 0);
    if (buttonOk->Update(0, 0) == 1) {
        Play(eButton);
        return ACCEPT;
    }
    if (buttonCancel->Update(0, 0) == 1) {
        Play(eButton);
        return CANCEL;
    }
    if (buttonAdd->Update(0, 0) == 1) {
        Play(eButton);
        upd = false;
        InputName->editText->enable = true;
    }
    // The delete button is updated every frame, but it opens the question only when a name is
    // selected.
    if (buttonDel->Update(0, 0) == 1 && GetCurString()) {
        Play(eButton);
        PackScope pack(C_NAME_PACK_GUI, C_PAS_GUI);
        deleteText = WithName(chTEXT_DELETE_PLAYER, GetCurString());
        deleteQ = std::make_unique<PUZZLE_QUESTION>(chEXITQ, deleteText.c_str());
    }
    return NOTHING;
}

int PAZZLE_PROFILE_MANAGER::Render(int) {
    blackTranslucent->Render(0);
    // On the first start only the dimming and the dialog are drawn, with no window behind them.
    if (firstName) {
        InputName->Render(0);
        return 0;
    }
    spr->Render(0);
    blueSprite->Render(0);
    const float H = spr->data.v[1].y;
    font->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    font->spot = ZOT::ZENUM::MID;
    font->Rende(static_cast<int>(spr->pos.x), static_cast<int>(spr->pos.y - 0.4f * H + 35),
                chTEXT_PROFILE_MANAGER_HEADER);
    list->Render(0);
    buttonOk->Render(0);
    buttonCancel->Render(0);
    const auto flat = [](ZBUTTONMAP4& b, const char* caption) {
        b.Render(0);
        comix->spot = ZOT::ZENUM::MID;
        comix->Rende(static_cast<int>(b.pos.x), static_cast<int>(b.pos.y), caption);
    };
    flat(*buttonAdd, chTEXT_PLAYER_SELECTION_ADD);
    flat(*buttonDel, chTEXT_PLAYER_SELECTION_DEL);
    // The dialog or the question over the dimmed manager, as every window over
    // what lies behind.
    if (deleteQ) deleteQ->Render(0);
    // With the dialog open, a second dimming layer goes over the window and the dialog is drawn
    // last.
    if (upd) return 0;
    blackTranslucent->Render(0);
    InputName->Render(0);
    return 0;
}

}  // namespace GAME
