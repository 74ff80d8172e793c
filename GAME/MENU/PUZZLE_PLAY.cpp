// Starting a puzzle from the book or the set-up screen, leaving it, recording
// a won one, and the windows the controller opens on the way.
#include <cstdio>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WINDOWS/FAQ_SCREEN.h"
#include "GAME/MENU/FRAME.h"
#include "GAME/MENU/FRAME_CHOISE_GROUP.h"
#include "GAME/KEEPING/OWN_PICTURES.h"
#include "GAME/BOARD/PLAY_PANEL.h"
#include "GAME/MENU/PUZZLE.h"
#include "GAME/MENU/PUZZLE_BOOK.h"
#include "GAME/MENU/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "GAME/PLAYERS/LIDER_BOARD.h"
#include "GAME/KEEPING/PUZZLE_PROGRESS.h"
#include "GAME/WIDGETS/PUZZLE_QUESTION.h"
#include "GAME/WINDOWS/PUZZLE_QUIT_QUEST.h"
#include "GAME/MENU/PUZZLE_SAVEPANEL.h"
#include "GAME/PLAYERS/SCORE_BOARD.h"
#include "GAME/PLAYERS/TROFEI_PANEL.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "ST/Log.h"
#include "ST/MemoryReuse.h"

namespace GAME {

void PUZZLE::ActivateButton(int n) {
    Play(eButton);
    cBook->DropButton(n);
    BtnChange->Activate(true);
    if (n >= 1 && n <= 5) {
        numgroup = n;
    } else if (n == kOwnTab) {
        numgroup = kOwnTab;
    } else if (n == kSavesTab && saves) {
        BtnChange->Activate(false);  // a saved puzzle cannot be cut again
        numgroup = kSavesTab;
    }
}

void PUZZLE::NewBoard() {
    DeleteBoard();
    pPieceSys = new PUZZLE_PIECES_SYSTEM();
}

void PUZZLE::DeleteBoard() {
    if (!pPieceSys) return;
    pPieceSys->Exit();
    delete pPieceSys;  // its destructor brings the menu's music back
    pPieceSys = nullptr;
    ZOT::ReturnFreedMemory();
    ZOT::LogDebug("Piece Sys Destroyed \n");
}

void PUZZLE::StartNow() {
    Play(eButtonPlay);
    if (numgroup == kSavesTab) {
        StartSave();
        return;
    }
    const FRAME* f = SelectedFrame();
    if (!f) return;  // no categories, an empty one, or the saves tab
    ZOT::LogDebug("Starting\n");
    tfg = ShownGroup();
    curimg = f->adrFm;
    NewBoard();
    {
        PackScope pack(tfg->picturePack, C_PAS_IMAGE);
        pPieceSys->Init(curimg.c_str(), f->minAmount, static_cast<int>(static_cast<float>(ScrW) * 0.7f),
                        profile->GetSettings(), f->rotPZL, 1.0f, 0);
    }
    pPieceSys->SetSmImg(f->adrSm.c_str());
    pPieceSys->state = 3;  // cut on the next update
    pPieceSys->SetColored(static_cast<ZOT::ZENUM::COLORS>(profile->GetSettings()->color));
    MenuState = PLAYING;
    InitPlayPanel();
    OnOffFAQ(1);
}

void PUZZLE::StartSave() {
    const FRAME* f = sPanel->Selected();
    if (!f) return;  // nothing selected, or a save that cannot be opened
    ZOT::LogDebug("Loading save\n");
    Resume(f->adrSave);
}

bool PUZZLE::Resume(const std::string& path) {
    NewBoard();
    // The table ends above the play panel: the save is fitted to that table.
    InitPlayPanel();
    if (!pPieceSys->LoadPuzzleState(path.c_str(), profile->GetSettings())) {
        DeleteBoard();
        return false;
    }
    pPieceSys->Reset(0);
    pPieceSys->SetColored(static_cast<ZOT::ZENUM::COLORS>(profile->GetSettings()->color));
    MenuState = PLAYING;
    return true;
}

void PUZZLE::LoadSaves() {
    ZOT::LogDebug("Load Saves\n");
    sPanel = new PUZZLE_SAVEPANEL();
    saves = sPanel->Fill(profile->GetPlayerDir()) != 0;
    cBook->Saves(saves);
    ZOT::LogDebug("Saves loaded\n");
}

void PUZZLE::ReloadSaves() {
    ZOT::LogDebug("Reloading\n");
    sPanel->Clear();
    if (sPanel->Fill(profile->GetPlayerDir()) != 0) {
        saves = true;
        cBook->Saves(true);
        sPanel->SetPos(ScrW, ScrH);
    } else {
        saves = false;
        cBook->Saves(false);
        if (numgroup == kSavesTab) ActivateButton(1);
    }
    ZOT::LogDebug("Reloading ok\n");
}

std::string PUZZLE::ProgressPath() { return std::string(profile->GetPlayerDir()) + C_NAME_PROGRESS_FILE; }

std::string PUZZLE::CutChoicePath() { return std::string(profile->GetPlayerDir()) + kCutChoiceFile; }

bool PUZZLE::CheckScoreBoard() {
    const bool any = ProgressExists(ProgressPath());
    BtnScors->Activate(any);
    return any;
}

void PUZZLE::SetPzlOpt() {
    Play(eButton);
    const FRAME* f = SelectedFrame();
    if (!f) return;
    MenuState = SETUP;
    delete Dificult;
    Dificult = new PUZZLE_IMG_HCANGE_SCREEN();
    // The player's last choices; before he has made any, the picture's own cut,
    // the one its badge shows and a double click starts.
    Dificult->Choose(LoadCutChoice(CutChoicePath()).value_or(CUT_CHOICE{f->minAmount, 0, f->rotPZL}));
    tfg = ShownGroup();
    curimg = f->adrFm;
    ZOT::LogDebug("Starting %s\n", curimg.c_str());
    NewBoard();
    {
        PackScope pack(tfg->picturePack, C_PAS_IMAGE);
        pPieceSys->Init(curimg.c_str(), Dificult->GetCount(), 2 * Game->MS->y - Dificult->GetWidth(),
                        profile->GetSettings(), Dificult->GetRotAccept(),
                        static_cast<float>(Dificult->GetDistort()) / 100.0f, 0);
    }
    curimg = f->adrSm;
    pPieceSys->SetSmImg(curimg.c_str());
    pPieceSys->state = 2;  // the preview: the picture with its grid
    pPieceSys->DrawGrid(0xFFFFFFFFu, 1, 0);
    pPieceSys->SetColored(static_cast<ZOT::ZENUM::COLORS>(profile->GetSettings()->color));
}

void PUZZLE::InitPlayPanel() {
    delete pp;
    {
        PackScope pack(C_NAME_PACK_LEVEL, C_PAS_LEVEL);
        pp = new PLAY_PANEL(chGAME_PLAY_PANEL);
    }
    pp->SetPos(ScrW / 2, static_cast<int>(static_cast<float>(ScrH) * 0.97f));
    if (pPieceSys) pPieceSys->SetTable(ScrW, pp->Top());
}

void PUZZLE::LeaveBoard(const char* log) {
    // The player's answer has been carried out: the save, if he wanted one, is written.
    DropAside();
    DeleteBoard();
    MenuState = MENU;
    ZOT::LogDebug("%s\n", log);
    // The click that closed the dialog must not reach the menu.
    INPUTNAME->DropMouse();
}

void PUZZLE::SaveComplitePuzzle() {
    if (!pPieceSys || pPieceSys->score_saved) return;
    pPieceSys->score_saved = true;
    ZOT::LogDebug("Saving score...\n");
    pp->Deactivate();
    // An own picture is on record by its thumbnail's name, as a picture of
    // the game's packs is.
    const std::string face = pPieceSys->ThumbnailName();
    if (IsThisPuzzleWasCollected(face.c_str()) == -1) {
        ZOT::LogDebug("100%%    !!!\n");
        pPieceSys->regBitch = true;
    }
    PROGRESS_ITEM item;
    item.face = face;
    item.score = pPieceSys->regScore;
    item.count = pPieceSys->countPieceX * pPieceSys->countPieceY;
    item.rotata = pPieceSys->opt.rotata;
    item.time = pPieceSys->regTa;
    const bool recorded = AppendProgress(ProgressPath(), item);
    // The totals and trophies the win has just added.
    profile->SaveSettings();
    // A resumed puzzle's save, and the puzzle kept aside, go only once the
    // win is on record.
    if (recorded) {
        pPieceSys->DeleteOwnSave();
        DropAside();
    }
}

int PUZZLE::IsThisPuzzleWasCollected(const char* face) {
    if (WasCollected(ProgressPath(), face)) return 1;
    ZOT::LogDebug("%s not detected\n", face);
    return -1;
}

bool PUZZLE::KeepPuzzle(bool closing) {
    if (!pPieceSys || !pPieceSys->CanSave() || pPieceSys->SavePuzzleState(profile->GetPlayerDir(), curres))
        return true;
    std::printf("Puzzle not saved\n");
    PackScope pack(C_NAME_PACK_GUI, C_PAS_GUI);
    delete saveFailQ;
    saveFailQ = new PUZZLE_QUESTION(chSAVELOGO, chTEXT_SAVE_FAILED);
    closeAfterSaveFail = closing;
    return false;
}

void PUZZLE::GoodCloseGame() {
    // Asked again while the failed save's question is open: the player (or the
    // system) insists, and the earlier save on disk is still whole.
    // The puzzle kept aside stays when the save failed: it may be the only copy.
    if (saveFailQ) {
        asideClosed = true;
        Game->Off();
    } else if (KeepPuzzle(true)) {
        DropAside();
        asideClosed = true;
        Game->Off();
    }
}

void PUZZLE::OnPuzzleExit() {
    PackScope pack(C_NAME_PACK_GUI, C_PAS_GUI);
    delete quitQ;
    quitQ = new PUZZLE_QUIT_QUEST();
}

namespace {

// Closes an open board window, or opens it from the GUI pack; true when opened.
template <class Window, class Make>
bool Toggle(Window*& window, Make make) {
    if (window) {
        delete window;
        window = nullptr;
        return false;
    }
    PackScope pack(C_NAME_PACK_GUI, C_PAS_GUI);
    window = make();
    return true;
}

}  // namespace

void PUZZLE::OnOffTrofeis() {
    Toggle(trofeiBoard, [this] { return new ZOT::TROFEI_PANEL(comix, profile->GetSettings()); });
}

void PUZZLE::OnOffScores() {
    if (Toggle(scbrd, [] { return new SCORE_BOARD(comix); })) {
        scbrd->ownDir = OwnPicturesDir(profile->GetPlayerDir());
        scbrd->AddProgress(ReadProgress(ProgressPath()));
    }
}

void PUZZLE::OnOffLiders() {
    if (Toggle(lidersB, [] { return new LIDER_BOARD(comix); })) lidersB->AddPlayers(*profile);
}

void PUZZLE::OnOffFAQ(int kind) {
    PUZZLE_PLAYER_PROFILE* s = profile->GetSettings();
    if (!s->bShowHelp) return;
    PackScope pack(C_NAME_PACK_GUI, C_PAS_GUI);
    delete faqScreen;
    if (kind == 1) {
        faqScreen = new FAQ_SCREEN(MoveCardKind());
    } else {
        faqScreen = new FAQ_SCREEN(2);
        s->bShowHelp = false;  // the pocket's help is the last one shown
    }
}

int PUZZLE::MoveCardKind() const { return pPieceSys && pPieceSys->opt.rotata ? 0 : 1; }

void PUZZLE::NextHelpCard() {
    constexpr int kPocketCard = 2;
    const int shown = faqScreen && faqScreen->active ? faqScreen->typeFaq : -1;
    delete faqScreen;
    faqScreen = nullptr;
    if (shown == kPocketCard) return;
    PackScope pack(C_NAME_PACK_GUI, C_PAS_GUI);
    faqScreen = new FAQ_SCREEN(shown < 0 ? MoveCardKind() : kPocketCard, true);
}

bool PUZZLE::HandBusy() const {
    if (INPUTNAME->Lkm() != 0 || INPUTNAME->Rkm() != 0) return true;
    return pPieceSys && (pPieceSys->numcatched != 0 || pPieceSys->videl);
}

}  // namespace GAME
