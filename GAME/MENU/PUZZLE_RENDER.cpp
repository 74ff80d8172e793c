// What the controller draws: the table and board into the off-screen image while
// a puzzle is played, everything else over it.
#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WINDOWS/FAQ_SCREEN.h"
#include "GAME/MENU/FRAME_CHOISE_GROUP.h"
#include "GAME/MENU/OWN_TAB.h"
#include "GAME/BOARD/PLAY_PANEL.h"
#include "GAME/MENU/PUZZLE.h"
#include "GAME/MENU/PUZZLE_BOOK.h"
#include "GAME/MENU/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "GAME/WINDOWS/PUZZLE_OPTIONS_GAME.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "GAME/PLAYERS/LIDER_BOARD.h"
#include "GAME/WIDGETS/PUZZLE_QUESTION.h"
#include "GAME/WINDOWS/PUZZLE_QUIT_QUEST.h"
#include "GAME/MENU/PUZZLE_SAVEPANEL.h"
#include "GAME/WINDOWS/PUZZLE_SAVE_QUEST.h"
#include "GAME/PLAYERS/SCORE_BOARD.h"
#include "GAME/PLAYERS/TROFEI_PANEL.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "gfx/HELPERS/PARTICLE.h"
#include "gfx/HELPERS/ZBUTTON.h"
#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

// Draws nothing outside play. In play it draws the atlas, then the border, then the board, with
// the play panel last so it sits over the pieces.
int PUZZLE::Render(int) {
    if (MenuState != PLAYING) return 0;
    AtlasP4->Render(0);
    RenderMenuBorder();
    pPieceSys->Render(0);
    pp->Render(0);
    return 0;
}

// Runs after Render in every state; whatever is drawn later lies on top.
void PUZZLE::PostRender() {
    if (MenuState == PLAYING) {
        if (saveQ) saveQ->Render(0);
        if (quitQ) quitQ->Render(0);
        pp->PostRender();
        pPieceSys->PostRender();
        // Over the board's own windows and the panel's tooltips.
        if (levelOpt) levelOpt->Render(0);
        if (saveFailQ) saveFailQ->Render(0);
        if (asideNotice) asideNotice->Render(0);
        if (faqScreen) faqScreen->Render(0);
    } else if (MenuState == SETUP && Dificult) {
        AtlasP4->Render(0);
        Dificult->Render(static_cast<int>(pPieceSys->opt.distortion * 100),
                         pPieceSys->countPieceX * pPieceSys->countPieceY);
        pPieceSys->Render(0);
        // The border goes over the preview here, but under the board in play.
        RenderMenuBorder();
    } else {
        RenderMenu();
    }
    // The own-picture question can open in any state, so it is drawn after every branch, and the
    // two cursors are drawn last of all.
    if (ownQ) ownQ->Render(0);
    pcSnowCursor->Render(0);
    pcBlowCursor->Render(0);
}

void PUZZLE::RenderMenu() {
    AtlasP4->Render(0);
    // Anisotropic filtering is switched on only for the two corner sprites.
    zot->SetAnisotropic(true);
    LCorner->Render(0);
    RCorner->Render(0);
    zot->SetAnisotropic(false);
    RenderMenuBorder();
    DwnPanel->Render(0);
    UpPanelka->Render(0);
    changePlayer->Render(0);
    comix->spot = ZOT::ZENUM::ML;
    // The label is anchored middle-left, 43 pixels left of the button's position and 16 below it.
    comix->Rende(static_cast<int>(changePlayer->pos.x) - 43, static_cast<int>(changePlayer->pos.y) + 16,
                 chTEXT_CHANGE_PLAYER);
    // Centred at Game->MS->x, 40% down the upper panel's texture height plus 5 pixels.
    profile->RenderName(Game->MS->x,
                        static_cast<int>(static_cast<float>(UpPanelka->GetMyTexHeight(ZOT::ZENUM::WITHOUT_POWER_OF_2)) *
                                         0.4f) + 5);
    cBook->Render();
    // On any tab but the own one, the shown group is drawn if there is one, so on the saves tab
    // the save panel goes over it.
    if (numgroup == kOwnTab)
        own->Render();
    else if (FRAME_CHOISE_GROUP* group = ShownGroup())
        group->Render();
    if (numgroup == kSavesTab) sPanel->Render();
    cBook->RenderActiveButtons();
    const std::vector<BUTTONACT*> buttons = PanelButtons();
    // All buttons are drawn first and all tips after, so no button covers another's tip.
    for (BUTTONACT* b : buttons) b->Render(0);
    for (BUTTONACT* b : buttons) b->RenderTip();
    profile->Render();
    // The windows come after the book, in a fixed order: a later one covers an earlier one.
    if (Settings) Settings->Render(0);
    if (lidersB) lidersB->Render(0);
    if (scbrd) scbrd->Render(0);
    if (trofeiBoard) trofeiBoard->Render(0);
    if (quitQ) quitQ->Render(0);
    if (asideOffer) asideOffer->Render(0);
    if (asideNotice) asideNotice->Render(0);
}

}  // namespace GAME
