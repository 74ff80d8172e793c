// The player's own pictures in the controller: taking the files handed over,
// the book's tab of them and the questions about them.

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/MENU/OWN_TAB.h"
#include "GAME/MENU/PUZZLE.h"
#include "GAME/MENU/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "GAME/WIDGETS/PUZZLE_QUESTION.h"
#include "GAME/PackScope.h"
#include "ST/Log.h"

namespace GAME {

void PUZZLE::ReloadOwn(const std::string& select) { own->Fill(profile->GetPlayerDir(), ScrW, ScrH, select); }

void PUZZLE::TakeDroppedFiles() {
    const std::vector<std::string> files = Game->TakeDroppedFiles();
    if (files.empty()) return;
    if (MenuState == PLAYING) {
        AskAboutOwn(chTEXT_OWN_IN_PLAY, false);
        return;
    }
    std::string added;
    const char* refused = nullptr;
    for (const std::string& path : files) {
        OwnPicture p;
        const OwnAdd r = AddOwnPicture(profile->GetPlayerDir(), path, OwnPictureBox(ScrW, ScrH), &p);
        ZOT::LogDebug("Own picture %s: %d\n", path.c_str(), static_cast<int>(r));
        if (r == OwnAdd::Added)
            added = p.picture;
        else
            refused = OwnAddMessage(r);
    }
    if (!added.empty()) {
        if (MenuState == SETUP) LeaveSetup();  // the new picture replaces the one being set up
        ReloadOwn(added);
        ActivateButton(kOwnTab);
    }
    if (refused)
        AskAboutOwn(refused, false);
    else
        SetPzlOpt();
}

void PUZZLE::AskAboutOwn(const char* text, bool removing) {
    PackScope pack(C_NAME_PACK_GUI, C_PAS_GUI);
    delete ownQ;
    // Only a removal is a question; anything else is news to be read.
    ownQ = removing ? new PUZZLE_QUESTION(chEXITQ, text) : PUZZLE_QUESTION::Notice(text).release();
    ownRemoveAsked = removing;
}

bool PUZZLE::UpdateOwnQuestion() {
    if (!ownQ) return false;
    const int r = ownQ->Update(0, 0);
    if (r == 0) return true;
    delete ownQ;
    ownQ = nullptr;
    if (r == 1 && ownRemoveAsked) {
        if (const OwnPicture* p = own->Selected(); p && RemoveOwnPicture(*p)) {
            ReloadOwn();
            ReloadSaves();  // its saves can no longer be played
        } else {
            Play(Game->aErr);
        }
    }
    // The click or key that answered must not reach the book or the set-up
    // screen, which starts the puzzle while Enter is held.
    INPUTNAME->DropMouse();
    INPUTNAME->DropKey(kKeyEnter);
    INPUTNAME->DropKey(kKeyEscape);
    return true;
}

}  // namespace GAME
