// One frame of the controller: the topmost open window takes the input, else the
// active screen does.
#include <cstdio>
#include <initializer_list>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WINDOWS/FAQ_SCREEN.h"
#include "GAME/MENU/FRAME_CHOISE_GROUP.h"
#include "GAME/MENU/OWN_TAB.h"
#include "GAME/BOARD/PLAY_PANEL.h"
#include "GAME/MENU/PUZZLE.h"
#include "GAME/MENU/PUZZLE_BOOK.h"
#include "GAME/MENU/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "GAME/PLAYERS/LIDER_BOARD.h"
#include "GAME/WINDOWS/PUZZLE_QUIT_QUEST.h"
#include "GAME/MENU/PUZZLE_SAVEPANEL.h"
#include "GAME/WINDOWS/PUZZLE_SAVE_QUEST.h"
#include "GAME/PLAYERS/SCORE_BOARD.h"
#include "GAME/PackScope.h"
#include "GAME/PLAYERS/TROFEI_PANEL.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "gfx/HELPERS/PARTICLE.h"
#include "gfx/HELPERS/ZBUTTON.h"

namespace GAME {

namespace {

constexpr int kControl = 0x11, kQ = 0x51;

}  // namespace

int PUZZLE::Update(int, float) {
    if (INPUTNAME->Key(kControl) && INPUTNAME->KeyPressed(kQ)) GoodCloseGame();
    const int mx = INPUTNAME->GetMouseX(), my = INPUTNAME->GetMouseY();
    const bool magnifier = pPieceSys && pPieceSys->showMagnifer;
    if (INPUTNAME->Lkm() == 1) {
        const ZST::iPOINT pressed = INPUTNAME->ActionPos();
        pcBlowCursor->ShootAt(30, pressed.x, pressed.y);
    }
    // A click anywhere only puts the magnifier away; it never reaches the board.
    if (magnifier && (INPUTNAME->Lkm() == 1 || INPUTNAME->Rkm() == 1)) {
        pPieceSys->SetMagnifer();
        pp->DropButton(PLAY_PANEL::MAG);
        return 0;
    }
    // The snow follows a moving hand and settles once it rests: a still screen
    // is a still picture, which the game does not draw again.
    if (const ZST::iPOINT hand(mx, my); hand != snowHand) {
        snowHand = hand;
        snowRest = 0;
        pcSnowCursor->Resume();
    } else if ((snowRest += Game->GetDt()) > kSnowSettles) {
        pcSnowCursor->Stoppen();
    }
    pcSnowCursor->SetPos(static_cast<float>(mx + 24), static_cast<float>(my + 16));
    pcSnowCursor->Update(0, 0);
    pcBlowCursor->Update(0, 0);
    if (UpdateWindows()) {
        RestButtonsUnder();
        return 0;
    }
    TakeDroppedFiles();
    if (ownQ) {  // a message about them has opened
        RestButtonsUnder();
        return 0;
    }
    if (MenuState == PLAYING)
        UpdatePlaying();
    else if (MenuState == SETUP && Dificult)
        UpdateSetup();
    else
        UpdateMenu();
    return 0;
}

bool PUZZLE::UpdateWindows() {
    if (Settings) {
        UpdateSettings();
        return true;
    }
    const int player = profile->Update();
    if (player == PROFILE::BUSY) return true;  // the player manager is open
    if (player == PROFILE::CHANGES) {  // another player: his saves, boards and preferences
        ReloadSaves();
        ReloadOwn();
        SetPrefences();
        OfferAside();
        // The Enter or Escape that answered the new-player dialog is not the menu's.
        return true;
    }
    if (UpdateAside()) return true;
    if (UpdateOwnQuestion()) return true;
    if (saveFailQ) {
        const int r = saveFailQ->Update(0, 0);
        if (r == 0) return true;
        delete saveFailQ;
        saveFailQ = nullptr;
        if (r != 1) return true;  // back to the puzzle
        if (closeAfterSaveFail) {
            Game->Off();
        } else {
            profile->SaveSettings();
            LeaveBoard("Puzzle quit without its save");
        }
        return true;
    }
    if (faqScreen) {
        faqScreen->handBusy = HandBusy();
        if (faqScreen->Update(0, 0) != 0) {
            if (pPieceSys) pPieceSys->firstFAQ = true;
            delete faqScreen;
            faqScreen = nullptr;
            return true;
        }
        // Until it shows, the help lets the game behind it run.
        if (faqScreen->active) {
            if (INPUTNAME->KeyPressed(kKeyF1)) NextHelpCard();
            return true;
        }
    }
    if (quitQ) {
        const int r = quitQ->Update(0, 0);
        if (r == 0) return true;
        delete quitQ;
        quitQ = nullptr;
        if (r != 1) return true;
        profile->SaveSettings();
        if (MenuState == PLAYING) {
            if (pPieceSys->regScore != 0) {
                PackScope pack(C_NAME_PACK_GUI, C_PAS_GUI);
                saveQ = new PUZZLE_SAVE_QUEST();
            } else {
                LeaveBoard("Puzzle quit -1");
            }
            return true;
        }
        Game->Off();  // the program ends after this frame
    }
    if (lidersB) {
        if (lidersB->Update(0, 0) == -1) OnOffLiders();
        return true;
    }
    if (scbrd) {
        if (scbrd->Update(0, 0) == -1) OnOffScores();
        return true;
    }
    if (trofeiBoard) {
        if (trofeiBoard->Update(0, 0) == -1) OnOffTrofeis();
        return true;
    }
    return false;
}

void PUZZLE::RestButtonsUnder() {
    for (BUTTONACT* b : {BtnOptions, BtnScors, BtnStart, BtnChange, BtnQuit, BtnTrophy, BtnTop})
        if (b) b->Rest();
    if (pp) pp->Rest();
}

void PUZZLE::UpdateMenu() {
    // The top panel with the player's name, or the plate hanging under it.
    if (UpPanelka->Update(0, 0) != 0 || changePlayer->Update(0, 0) != 0) {
        Play(eButton);
        profile->SaveSettings();
        profile->AddProfile();
    }
    BtnStart->Update(0, 0);  // its action starts the puzzle
    if (BtnScors->Update(0, 0) && BtnScors->active) {
        Play(eButton);
        OnOffScores();
    }
    if (BtnChange->active) BtnChange->Update(0, 0);  // its action opens the set-up screen
    if (BtnTop->Update(0, 0)) {
        Play(eButton);
        OnOffLiders();
    }
    if (BtnTrophy->Update(0, 0)) {
        Play(eButton);
        OnOffTrofeis();
    }
    if (BtnOptions->Update(0, 0)) {
        Play(eButton);
        SetMainOptions();
    }
    BtnQuit->Update(0, 0);  // its action asks whether to quit
    if (INPUTNAME->KeyPressed(kKeyEscape)) OnPuzzleExit();
    if (INPUTNAME->KeyPressed(kKeyEnter)) StartNow();
    cBook->Update();
    if (saves && numgroup == kSavesTab && sPanel->Update() == -1) ReloadSaves();
    if (numgroup == kOwnTab) {
        const int r = own->Update();
        if (r == OWN_TAB::kTrash) AskAboutOwn(chTEXT_OWN_DELETE, true);
        if (r == FRAME_CHOISE_GROUP::kDoubleClick) StartNow();
    } else if (FRAME_CHOISE_GROUP* group = ShownGroup();
               group && group->Update() == FRAME_CHOISE_GROUP::kDoubleClick) {
        StartNow();
    }
}

void PUZZLE::UpdateSetup() {
    switch (Dificult->Update()) {
        case -2:  // a choice changed: cut the preview again
            pPieceSys->SetOptions(Dificult->GetCount(), static_cast<float>(Dificult->GetDistort()) / 100.0f,
                                  Dificult->GetRotAccept(), 0);
            pPieceSys->DrawGrid(0xFFFFFFFFu, 1, 0);
            break;
        case 1:  // the preview becomes the game; the screen stays until the next set-up
            if (!SaveCutChoice(CutChoicePath(), Dificult->Choice())) std::printf("Cut choice not kept\n");
            MenuState = PLAYING;
            pPieceSys->state = 3;
            InitPlayPanel();
            OnOffFAQ(1);
            break;
        case -1: LeaveSetup(); break;
        default:
            break;
    }
}

void PUZZLE::LeaveSetup() {
    DeleteBoard();
    delete Dificult;
    Dificult = nullptr;
    MenuState = MENU;
}

void PUZZLE::UpdatePlaying() {
    if (!asideClosed) KeepAside();
    // A window over the board takes the input: the panel under it lies at rest.
    if (saveQ || levelOpt) pp->Rest();
    if (saveQ) {
        const int r = saveQ->Update(0, 0);
        if (r == 0) return;
        delete saveQ;
        saveQ = nullptr;
        if (r == 1) {
            if (pPieceSys->regCg != 0 && !KeepPuzzle(false)) return;
            LeaveBoard("Puzzle quit +1");
            ReloadSaves();
        } else {
            profile->SaveSettings();
            LeaveBoard("Puzzle quit -1");
        }
        return;
    }
    if (UpdateLevelOptions()) return;
    if (pp->active && INPUTNAME->KeyPressed(kKeyF1)) {
        NextHelpCard();
        return;
    }
    const int p = pp->Update(0, 0);
    if (p != 0) {
        pPieceSys->HelpOff();
        PanelCommand(p);
        return;
    }
    BoardReport(pPieceSys->Update(0, 0));
}

void PUZZLE::PanelCommand(int p) {
    // Each tool's new state decides how its button looks.
    const auto show = [this](int button, bool on) {
        if (on)
            pp->PushButton(button);
        else
            pp->DropButton(button);
    };
    switch (p) {
        case PLAY_PANEL::FRAME: show(p, pPieceSys->bShowFrame()); break;
        case PLAY_PANEL::EXIT: OnPuzzleExit(); break;
        case PLAY_PANEL::BORDER: show(p, pPieceSys->SetBorder()); break;
        case PLAY_PANEL::HELP: show(p, pPieceSys->Help()); break;
        case PLAY_PANEL::FLY: {
            const bool on = pPieceSys->bShowLitleFrame();
            if (on) pPieceSys->videl = false;  // a rubber band in progress ends
            show(p, on);
            break;
        }
        case PLAY_PANEL::SORT: pPieceSys->Sort(); break;
        case PLAY_PANEL::MAG: show(p, pPieceSys->SetMagnifer()); break;
        case PLAY_PANEL::SETTINGS: LevelOptOnOff(); break;
        case PLAY_PANEL::FAQ: NextHelpCard(); break;
        default: break;  // a button held
    }
}

void PUZZLE::BoardReport(int b) {
    switch (b) {
        case PUZZLE_PIECES_SYSTEM::COMPLETE: pp->Deactivate(); break;
        case PUZZLE_PIECES_SYSTEM::WON: SaveComplitePuzzle(); break;
        case PUZZLE_PIECES_SYSTEM::RELEASE_MAGNIFIER: pp->DropButton(PLAY_PANEL::MAG); break;
        case PUZZLE_PIECES_SYSTEM::RELEASE_PREVIEW: pp->DropButton(PLAY_PANEL::FLY); break;
        case PUZZLE_PIECES_SYSTEM::RELEASE_HINT: pp->DropButton(PLAY_PANEL::HELP); break;
        case PUZZLE_PIECES_SYSTEM::SECOND_HELP: OnOffFAQ(2); break;
        case ZOT::ZENUM::EXIT:
            LeaveBoard(pPieceSys->score_saved ? "Puzzle won" : "Puzzle left");
            ReloadSaves();
            CheckScoreBoard();
            break;
        default: break;
    }
}

}  // namespace GAME
