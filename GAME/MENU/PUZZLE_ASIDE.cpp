// The puzzle in play kept aside, beside the player's numbered saves, so that a
// crash, a kill or a power cut costs at most its last moments. The file is
// written while the puzzle is played, offered first when the game comes back
// after it ended without leaving the puzzle, and removed once the puzzle has
// left normally: saved, given up, or won and on record.
#include <filesystem>
#include <system_error>
#include <utility>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "GAME/MENU/PUZZLE.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "GAME/PackScope.h"
#include "GAME/WIDGETS/PUZZLE_QUESTION.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "ST/Log.h"
#include "ST/iFile.h"

namespace GAME {

namespace {

// Not a numbered save: the saves tab never lists it.
constexpr const char* kAsideFile = "interrupted.pzr";

// Changes whenever a piece moves, turns or goes into or out of the pocket.
double Layout(const PUZZLE_PIECES_SYSTEM& board) {
    double sum = 0;
    for (const PUZZLE_PIECES* p : board.regularList)
        sum += static_cast<double>(p->spr->pos.x) * 3 + static_cast<double>(p->spr->pos.y) * 7 + p->rottata * 11 +
               p->vk * 13;
    return sum;
}

}  // namespace

std::string PUZZLE::AsidePath() { return std::string(profile->GetPlayerDir()) + kAsideFile; }

void PUZZLE::KeepAside() {
    PUZZLE_PIECES_SYSTEM& b = *pPieceSys;
    if (asideBoard != &b) {
        asideBoard = &b;
        asideClock = 0;
        asideSchedule = RECOVERY_SCHEDULE();
        asideJoins = b.regCg;
        asideLayout = Layout(b);
    }
    asideClock += Game->GetDt();
    if (const std::optional<bool> written = asideWriter->TakeResult(); written && !*written) {
        asideSchedule.Failed(asideClock);
        // Once: the player can do nothing about it but go on, and it is tried again.
        if (!asideFailTold && !asideNotice) {
            asideFailTold = true;
            PackScope pack(C_NAME_PACK_GUI, C_PAS_GUI);
            asideNotice = PUZZLE_QUESTION::Notice(chTEXT_ASIDE_FAILED).release();
        }
    }
    if (!b.CanSave()) return;
    const double layout = Layout(b);
    const bool joined = b.regCg != asideJoins, moved = layout != asideLayout;
    asideJoins = b.regCg;
    asideLayout = layout;
    if (!asideSchedule.Tick(asideClock, joined, moved)) return;
    SAVE_FILE s = b.Snapshot(curres);
    if (!b.saveAdr.empty()) s.origin = std::filesystem::path(b.saveAdr).filename().string();
    asideWriter->Write(AsidePath(), std::move(s));
}

void PUZZLE::DropAside() {
    if (!asideBoard) return;  // nothing of this session's play was kept aside
    asideBoard = nullptr;
    // A write still under way must not bring the file back afterwards.
    asideWriter->Flush();
    asideWriter->TakeResult();
    std::error_code ignored;
    std::filesystem::remove(AsidePath(), ignored);
}

void PUZZLE::OfferAside() {
    const std::string path = AsidePath();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    SAVE_FILE s;
    std::string reason;
    PackScope pack(C_NAME_PACK_GUI, C_PAS_GUI);
    if (ReadSaveFile(path, s, &reason)) {
        delete asideOffer;
        asideOffer = new PUZZLE_QUESTION(chSAVELOGO, chTEXT_ASIDE_OFFER);
        return;
    }
    // Kept for a look, out of the way of the next puzzle kept aside.
    std::filesystem::rename(path, path + ".damaged", error);
    std::printf("Interrupted puzzle set aside: %s\n", reason.c_str());
    asideText = std::string(chTEXT_ASIDE_DAMAGED) + "\n" + reason;
    delete asideNotice;
    asideNotice = PUZZLE_QUESTION::Notice(asideText.c_str()).release();
}

bool PUZZLE::UpdateAside() {
    PUZZLE_QUESTION*& window = asideNotice ? asideNotice : asideOffer;
    if (!window) return false;
    const int r = window->Update(0, 0);
    if (r == 0) return true;
    const bool offer = window == asideOffer;
    delete window;
    window = nullptr;
    // The click or key that answered is not the menu's.
    INPUTNAME->DropMouse();
    INPUTNAME->DropKey(kKeyEnter);
    INPUTNAME->DropKey(kKeyEscape);
    if (!offer) return true;
    if (r == 1)
        ResumeAside();
    else
        AsideToSaves();
    return true;
}

void PUZZLE::ResumeAside() {
    const std::string path = AsidePath();
    SAVE_FILE s;
    if (!ReadSaveFile(path, s, nullptr) || !Resume(path)) {
        OfferAside();  // now unreadable: set aside with its reason
        return;
    }
    // Leaving with a save replaces the save it was resumed from, never this file.
    const std::string origin = s.origin.empty() ? std::string() : profile->GetPlayerDir() + s.origin;
    std::error_code error;
    pPieceSys->saveAdr = !origin.empty() && std::filesystem::is_regular_file(origin, error) ? origin : std::string();
}

void PUZZLE::AsideToSaves() {
    std::error_code error;
    std::filesystem::rename(AsidePath(), FreeSavePath(profile->GetPlayerDir()), error);
    if (error) std::printf("Interrupted puzzle not moved to the saves: %s\n", error.message().c_str());
    ReloadSaves();
}

}  // namespace GAME
