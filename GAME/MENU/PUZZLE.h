// The game's top-level controller: a small state machine over the main menu with
// its book, the set-up screen and the board in play, which owns every screen and
// modal window and routes each frame to the topmost one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GAME/KEEPING/RECOVERY_SCHEDULE.h"
#include "GAME/KEEPING/RECOVERY_WRITER.h"
#include "ST/ST.h"
#include "ST/STDATA.h"

class ZSPRITE;
class ZBUTTON;
class BUTTONACT;
class FRAME;
class FRAME_CHOISE_GROUP;
class FAQ_SCREEN;
class PLAY_PANEL;
class PUZZLE_QUESTION;
class PUZZLE_QUIT_QUEST;
class PUZZLE_SAVE_QUEST;
class PUZZLE_SAVEPANEL;
namespace ZOT {
class PARTIC;
class TROFEI_PANEL;
}  // namespace ZOT

namespace GAME {

class OWN_TAB;
class PROFILE;
class PUZZLE_BOOK;
class PUZZLE_IMG_HCANGE_SCREEN;
class PUZZLE_OPTIONS_GAME;
class PUZZLE_PIECES_SYSTEM;
class SETTINGS_WINDOW;
class LIDER_BOARD;
class SCORE_BOARD;

class PUZZLE : public ZST::ST {
public:
    // Which screen is active.
    enum State : int { MENU = 0, SETUP = 1, PLAYING = 6 };
    // The book's tabs for the saved puzzles and for the player's own pictures.
    static constexpr int kSavesTab = 10;
    static constexpr int kOwnTab = 11;
    // Seconds a resting hand still snows.
    static constexpr float kSnowSettles = 0.3f;

    PUZZLE();
    ~PUZZLE() override;
    PUZZLE(const PUZZLE&) = delete;
    PUZZLE& operator=(const PUZZLE&) = delete;

    // One frame of logic; always 0.
    int Update(int, float) override;
    // The off-screen image while a puzzle is played.
    int Render(int) override;
    // Everything drawn over the off-screen image: the menu screens and the windows.
    void PostRender();
    // Lays everything out for the engine's current screen size.
    void Reset(ZOT::ZENUM::SCREEN_RES res);
    // Reads the categories and their pictures from pzls.xml.
    void LoadFramesList();
    // Switches the book's tab: 1 to 5 a category, kOwnTab the own pictures,
    // kSavesTab the saves.
    void ActivateButton(int n);
    // Starts the selected picture at once with its own settings.
    void StartNow();
    // Opens the set-up screen for the selected picture.
    void SetPzlOpt();
    void InitPlayPanel();
    // (Re)fill the saves tab from the player's folder.
    void LoadSaves();
    void ReloadSaves();
    // Refills the own pictures' tab from the player's folder, selecting the
    // picture kept at `select` when it is there.
    void ReloadOwn(const std::string& select = {});
    // Pictures the player handed over (dropped or named on the command line):
    // in the menu and on the set-up screen each is added to his own pictures
    // and the last one added opens the set-up screen; one that cannot be added
    // is explained in a message. During play a message says where to add them.
    void TakeDroppedFiles();
    // Applies the player's screen size, cursor and volumes, and lays out again.
    void SetPrefences();
    void SettingsOff();
    // Opens the menu's settings window.
    void SetMainOptions();
    // Opens the in-game options, or closes them.
    void LevelOptOnOff();
    void SetVolume(float v);
    void SetVolumeMelody(float v);
    // Asks whether to leave.
    void OnPuzzleExit();
    void OnOffTrofeis();
    void OnOffScores();
    void OnOffLiders();
    // The score board's button is offered once the player has finished a puzzle.
    bool CheckScoreBoard();
    // A help screen: 1 when a puzzle starts, 2 when the board asks for it.
    void OnOffFAQ(int kind);
    // The player asks for help on the board (F1): the move card that fits the
    // puzzle, then the pocket's card, then back to the board.
    void NextHelpCard();
    // The move card for this puzzle: with turns or without.
    int MoveCardKind() const;
    // A piece or a button is held: a help card that popped up now would take
    // the drag away.
    bool HandBusy() const;
    // Records a won puzzle once.
    void SaveComplitePuzzle();
    // 1 when the progress file holds a result for this small picture, else -1.
    int IsThisPuzzleWasCollected(const char* face);
    // Keeps the puzzle in play and ends the program; when the puzzle cannot be
    // written the player is asked first, and a second request ends it anyway.
    void GoodCloseGame();
    void RenderMenuBorder();

    // The category shown by the book, or null (the saves tab, or a tab beyond
    // the categories of pzls.xml); on the own pictures' tab, their category.
    FRAME_CHOISE_GROUP* ShownGroup() const;

    int MenuState = MENU;
    int ScrH = 0, ScrW = 0;
    int numgroup = 1;
    bool saves = false;
    std::vector<FRAME_CHOISE_GROUP*> framesGroupList;
    std::string curimg;
    std::string dataadr;
    ZOT::ZENUM::SCREEN_RES curres = ZOT::ZENUM::SVGA;
    PUZZLE_PIECES_SYSTEM* pPieceSys = nullptr;
    ZSPRITE* DwnPanel = nullptr;
    ZSPRITE* AtlasP4 = nullptr;
    ZSPRITE* Border = nullptr;
    ZBUTTON* changePlayer = nullptr;  // the plate with the change-player caption
    ZSPRITE* LCorner = nullptr;
    ZSPRITE* RCorner = nullptr;
    ZBUTTON* UpPanelka = nullptr;
    BUTTONACT* BtnOptions = nullptr;
    BUTTONACT* BtnScors = nullptr;
    BUTTONACT* BtnStart = nullptr;
    BUTTONACT* BtnChange = nullptr;
    BUTTONACT* BtnQuit = nullptr;
    BUTTONACT* BtnTrophy = nullptr;
    BUTTONACT* BtnTop = nullptr;
    ZOT::PARTIC* pcSnowCursor = nullptr;
    ZOT::PARTIC* pcBlowCursor = nullptr;
    // Where the hand was last seen moving, and how long it has rested since.
    ZST::iPOINT snowHand;
    float snowRest = 0;
    PROFILE* profile = nullptr;
    PLAY_PANEL* pp = nullptr;
    FAQ_SCREEN* faqScreen = nullptr;
    FRAME_CHOISE_GROUP* tfg = nullptr;
    PUZZLE_IMG_HCANGE_SCREEN* Dificult = nullptr;
    ZSPRITE* Settings = nullptr;
    PUZZLE_OPTIONS_GAME* levelOpt = nullptr;
    PUZZLE_BOOK* cBook = nullptr;
    ZOT::TROFEI_PANEL* trofeiBoard = nullptr;
    LIDER_BOARD* lidersB = nullptr;
    SCORE_BOARD* scbrd = nullptr;
    PUZZLE_SAVEPANEL* sPanel = nullptr;
    PUZZLE_SAVE_QUEST* saveQ = nullptr;
    PUZZLE_QUIT_QUEST* quitQ = nullptr;
    // The puzzle could not be written: leave without it?
    PUZZLE_QUESTION* saveFailQ = nullptr;
    OWN_TAB* own = nullptr;
    // About an own picture: why it was not added, or whether to remove it.
    PUZZLE_QUESTION* ownQ = nullptr;
    bool ownRemoveAsked = false;
    // The puzzle kept aside by a game that ended without leaving it: go on with it?
    PUZZLE_QUESTION* asideOffer = nullptr;
    // Why the puzzle kept aside was set apart, or that keeping it aside failed.
    PUZZLE_QUESTION* asideNotice = nullptr;

    // The file the current player's puzzle in play is kept aside in.
    std::string AsidePath();
    // Offers the current player's puzzle kept aside, if there is one; a file
    // that cannot be read is set apart and the player told why.
    void OfferAside();

    // The selected picture of the shown category, or null: what a double click,
    // Enter and the set-up screen start from.
    FRAME* SelectedFrame() const;

private:
    // The seven buttons of the bottom panel, in drawing order.
    std::vector<BUTTONACT*> PanelButtons() const;
    void LayOutPanel(int W, int H);
    // Resumes the save selected on the saves tab.
    void StartSave();
    // Resumes the saved puzzle at `path`; false, back in the menu, when it
    // cannot be opened.
    bool Resume(const std::string& path);
    std::string ProgressPath();
    // The player's last choices on the set-up screen.
    std::string CutChoicePath();
    // A new board for `curimg` from the small-image pack, replacing any other.
    void NewBoard();
    void DeleteBoard();
    // Closes the set-up screen and its preview board, back to the menu.
    void LeaveSetup();
    // Leaves the board for the menu, forgetting the click that asked for it.
    void LeaveBoard(const char* log);
    // Writes the puzzle in play, if there is one to keep; when the write fails,
    // asks whether to go on without it and returns false. `closing` says what a
    // yes then does: end the program, or leave for the menu.
    bool KeepPuzzle(bool closing);
    // Opens the own pictures' question with `text`; `removing`: a yes removes
    // the selected picture.
    void AskAboutOwn(const char* text, bool removing);
    // The answer to that question; false while it is not open.
    bool UpdateOwnQuestion();

    // One frame of each screen.
    void UpdateMenu();
    void UpdateSetup();
    void UpdatePlaying();
    // Acts on a play-panel button; true when the frame is used up.
    void PanelCommand(int p);
    void BoardReport(int b);
    // The windows that take every input while open; true when one did.
    bool UpdateWindows();
    // The menu's buttons and the play panel as if the mouse had left them,
    // while a window over them takes the input.
    void RestButtonsUnder();

    void RenderMenu();

    // The player's screen mode, and everything laid out for it; nothing saved.
    void ApplyScreenMode();
    // The game's own cursor, or the system's.
    void ShowGameCursor(bool game);
    // What an open settings window has chosen so far, tried out at once.
    void ApplyLive(const SETTINGS_WINDOW& w);
    // One frame of the open settings window: its choices tried out while it is
    // open, the record applied when it closes.
    void UpdateSettings();
    // True while the in-game options take the input.
    bool UpdateLevelOptions();

    // The puzzle in play kept aside: written as the schedule says, off the
    // frame loop; removed once the puzzle has left normally.
    void KeepAside();
    void DropAside();
    // The answer to the offer or the notice; false while neither is open.
    bool UpdateAside();
    void ResumeAside();
    // A "no" keeps the puzzle as an ordinary save.
    void AsideToSaves();

    bool closeAfterSaveFail = false;
    RECOVERY_SCHEDULE asideSchedule;
    std::unique_ptr<RECOVERY_WRITER> asideWriter = std::make_unique<RECOVERY_WRITER>();
    const PUZZLE_PIECES_SYSTEM* asideBoard = nullptr;  // the board being kept aside
    double asideClock = 0;   // seconds of that board's play
    double asideLayout = 0;  // where its pieces lay at the last look
    int asideJoins = 0;
    bool asideFailTold = false;
    bool asideClosed = false;  // the game is ending: nothing more is written
    std::string asideText;     // the notice's text while it is open
};

}  // namespace GAME
