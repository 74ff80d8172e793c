/*
 * Builds and tears down the game's top-level controller. The constructor reads the player profile
 * first, since its volumes are applied at once. It then loads the menu art, the book, the
 * categories, the own pictures and the saves inside scoped pack selections, and last offers any
 * puzzle kept aside. Reset lays every screen out again for the engine's current size, and
 * ApplyScreenMode calls it after a resolution change. Tabs are numbered from 1: ShownGroup maps
 * category tab n to framesGroupList[n - 1] and the own tab to the own group. The raw pointers are
 * owned here and freed in the destructor.
 */
#include "GAME/MENU/PUZZLE.h"

#include <cmath>
#include <numbers>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameActions.h"
#include "GAME/GameGlobals.h"
#include "GAME/WINDOWS/FAQ_SCREEN.h"
#include "GAME/MENU/FRAME_CHOISE_GROUP.h"
#include "GAME/MENU/OWN_TAB.h"
#include "GAME/BOARD/PLAY_PANEL.h"
#include "GAME/MENU/PUZZLE_BOOK.h"
#include "GAME/MENU/PUZZLE_FAKE_SPRITE.h"
#include "GAME/MENU/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "GAME/KEEPING/PUZZLE_LIST.h"
#include "GAME/WINDOWS/PUZZLE_OPTIONS_GAME.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "GAME/PLAYERS/LIDER_BOARD.h"
#include "GAME/WIDGETS/PUZZLE_QUESTION.h"
#include "GAME/WINDOWS/PUZZLE_QUIT_QUEST.h"
#include "GAME/MENU/PUZZLE_SAVEPANEL.h"
#include "GAME/WINDOWS/PUZZLE_SAVE_QUEST.h"
#include "GAME/PLAYERS/SCORE_BOARD.h"
#include "GAME/KEEPING/PUZZLE_SCREEN_VARIANT.h"
#include "GAME/MENU/TABLE_SPRITE.h"
#include "GAME/PLAYERS/TROFEI_PANEL.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "gfx/HELPERS/PARTICLE.h"
#include "gfx/HELPERS/ZBUTTON.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "ST/Log.h"

namespace GAME {

namespace {

// A corner decoration never takes more than half the screen's height.
void PlaceCorner(ZSPRITE* corner, ZOT::ZENUM::HOT_SPOT spot, int x, int h) {
    const int t = corner->GetMyTexHeight(ZOT::ZENUM::WITHOUT_POWER_OF_2);
    // Worked: h = 600 and t = 400 give 300 < 400, so scale = (300 * 100 / 400) / 100 = 0.75. The
    // percentage is truncated, and t = 0 keeps 1.0 rather than dividing by zero.
    const float scale = (h / 2 < t && t > 0) ? static_cast<float>((h / 2) * 100 / t) / 100.0f : 1.0f;
    corner->size = ZST::fPOINT(scale, scale);
    corner->CalculateHotSpot(spot);
    corner->SetPos(x, h);
}

BUTTONACT* PanelButton(const char* picture, const char* tip, BUTTONACT::Action act) {
    // The caller owns the button; the seven made here are freed through PanelButtons in the
    // destructor.
    auto* b = new BUTTONACT(picture, act);
    b->hint = tip;
    b->font = comix;
    b->hintColor = 0x88000000u;
    b->hintBrdrCol = 0xFFFFCC00u;
    b->SetOver(eButtonOver);
    return b;
}

// Where each bottom-panel button sits, in button widths from the panel's centre.
constexpr float kTrophyK = -3.2f, kTopK = -2.2f, kScoreK = -1.2f, kChangeK = 1.2f, kOptionsK = 2.2f,
                kQuitK = 3.2f;

}  // namespace

PUZZLE::PUZZLE() {
    ZOT::LogDebug("PUZZLE()\n");
    // The profile must exist before anything else, because its settings set the volumes just
    // below.
    profile = new GAME::PROFILE(big);
    const PUZZLE_PLAYER_PROFILE* settings = profile->GetSettings();
    SetVolume(settings->fSoundVolume);
    SetVolumeMelody(settings->fMusicVolume);
    ScrW = Game->GetScreenWidth();
    ScrH = Game->GetScreenHeight();
    {
        PackScope pack(C_NAME_PACK_MENU, C_PAS_MENY);
        changePlayer = new ZBUTTON(chCHANGE_PLAYER);
        UpPanelka = new ZBUTTON(chMAIN_MENU_UP_PANELKA);
        DwnPanel = new ZSPRITE(chMAIN_MENU_DWN_PANELKA);
        DwnPanel->CompressTexture();
        BtnTrophy = PanelButton(chBUTTONTROP, chTEXT_DWNPANELKA_TROFEI, nullptr);
        BtnTop = PanelButton(chMAIN_MENU_DWN_PANELKA_TOP, chTEXT_DWNPANELKA_TOP, nullptr);
        BtnScors = PanelButton(chMAIN_MENU_DWN_PANELKA_SCORE, chTEXT_DWNPANELKA_SCORS, nullptr);
        BtnStart = PanelButton(chMAIN_MENU_DWN_PANELKA_PLAY, chTEXT_DWNPANELKA_PLAY, StartPuz);
        BtnChange = PanelButton(chMAIN_MENU_DWN_PANELKA_CUT, chTEXT_DWNPANELKA_CHANGE, SetPuzzleOptions);
        BtnOptions = PanelButton(chMAIN_MENU_DWN_PANELKA_OPTIONS, chTEXT_DWNPANELKA_OPTIONS, nullptr);
        BtnQuit = PanelButton(chMAIN_MENU_DWN_PANELKA_EXIT, chTEXT_DWNPANELKA_EXIT, Quit);
    }
    cBook = new PUZZLE_BOOK();
    AtlasP4 = NewTableSprite();
    {
        PackScope pack(C_NAME_PACK_MENU, C_PAS_MENY);
        Border = new ZSPRITE(chMAIN_MENU_BORDER);
    }
    // A zero hot spot puts the sprite's upper-left corner at its position.
    Border->SetHotSpot(0, 0);
    Border->size = ZST::fPOINT(0.5f, 2.1f);
    Border->SetTexelCoord(0, 0, 0.5f, 1);  // the left half of the picture
    // Categories are read before the own tab is made and before ActivateButton(1) picks the first
    // category's tab.
    LoadFramesList();
    own = new OWN_TAB();
    ReloadOwn();
    ActivateButton(1);
    MenuState = MENU;
    LoadSaves();
    ZOT::LogDebug("Saves = %d\n", saves ? 1 : 0);
    {
        PackScope pack(C_NAME_PACK_EFFECTS, C_PAS_EFFECTS);
        pcSnowCursor = new ZOT::PARTIC(chPARTIC_SNOW_CURSOR, ZOT::ZENUM::IMG_ALLINCLUDED, 40);
        pcSnowCursor->SetType(ZOT::PARTIC_TYPE_SNOW);
        pcBlowCursor = new ZOT::PARTIC(chPARTIC_BLOW_CURSOR, ZOT::ZENUM::IMG_ALLINCLUDED, 0);
        pcBlowCursor->SetType(ZOT::PARTIC_TYPE_BLOW);
    }
    {
        PackScope pack(C_NAME_PACK_MENU, C_PAS_MENY);
        LCorner = new ZSPRITE(chMAIN_MENU_LEFT_CORNER);
        RCorner = new ZSPRITE(chMAIN_MENU_RIGHT_CORNER);
    }
    LCorner->CalculateHotSpot(ZOT::ZENUM::DL);
    RCorner->CalculateHotSpot(ZOT::ZENUM::DR);
    dataadr = "DATA/puzzles/";
    curres = ZOT::ZENUM::SVGA;
    Settings = new PUZZLE_FAKE();
    pcSnowCursor->Feuer();
    // A game that ended without leaving its puzzle left it aside: offered first.
    OfferAside();
    ZOT::LogDebug("===============Puzzle init ok!===========\n");
}

PUZZLE::~PUZZLE() {
    delete quitQ;
    delete saveQ;
    delete saveFailQ;
    delete ownQ;
    delete asideOffer;
    delete asideNotice;
    delete own;
    delete sPanel;
    delete lidersB;
    delete scbrd;
    delete trofeiBoard;
    delete faqScreen;
    delete Settings;
    delete levelOpt;
    delete pp;
    DeleteBoard();
    delete Dificult;
    for (FRAME_CHOISE_GROUP* g : framesGroupList) delete g;
    delete cBook;
    // PanelButtons lists all seven panel buttons, so each is deleted exactly once here.
    for (BUTTONACT* b : PanelButtons()) delete b;
    delete UpPanelka;
    delete DwnPanel;
    delete changePlayer;
    delete AtlasP4;
    delete Border;
    delete LCorner;
    delete RCorner;
    delete pcSnowCursor;
    delete pcBlowCursor;
    delete profile;
}

std::vector<BUTTONACT*> PUZZLE::PanelButtons() const {
    return {BtnOptions, BtnScors, BtnChange, BtnQuit, BtnStart, BtnTrophy, BtnTop};
}

void PUZZLE::LoadFramesList() {
    const ZST::iPOINT ms = *Game->MS;
    // One group is made per category and laid out about the screen centre (SetPos doubles it into
    // a w x h area); tfg is left on the last one.
    for (const PUZZLE_CATEGORY& category : ReadPuzzleList("pzls.xml", PUZZLE_BOOK::kCategoryTabs)) {
        tfg = new FRAME_CHOISE_GROUP(category);
        tfg->SetPos(ms.x, ms.y);
        framesGroupList.push_back(tfg);
    }
    cBook->SetCategoryCount(static_cast<int>(framesGroupList.size()));
}

FRAME_CHOISE_GROUP* PUZZLE::ShownGroup() const {
    if (numgroup == kOwnTab) return own->group.get();
    // kOwnTab is tested first, so it never indexes the list. Tab n maps to framesGroupList[n - 1],
    // so tab 1 is the first category, and any tab outside 1 to size gives null.
    if (numgroup < 1 || numgroup > static_cast<int>(framesGroupList.size())) return nullptr;
    return framesGroupList[static_cast<std::size_t>(numgroup - 1)];
}

FRAME* PUZZLE::SelectedFrame() const {
    const FRAME_CHOISE_GROUP* group = ShownGroup();
    return group ? group->Selected() : nullptr;
}

void PUZZLE::LayOutPanel(int W, int H) {
    const int h = DwnPanel->GetMyTexHeight(ZOT::ZENUM::WITHOUT_POWER_OF_2) / 2;
    // Worked: a 100-pixel start button gives step 80, so the trophy button sits 256 pixels left of
    // centre and quit 256 pixels right, while start stays on the centre.
    const float step = static_cast<float>(BtnStart->GetW()) * 0.8f;
    DwnPanel->SetPos(W / 2, H - h);
    const auto place = [&](BUTTONACT* b, float k) {
        b->SetPos(static_cast<int>(static_cast<float>(W / 2) + step * k), H - h);
    };
    place(BtnTrophy, kTrophyK);
    place(BtnTop, kTopK);
    place(BtnScors, kScoreK);
    BtnStart->SetPos(W / 2, H - h);
    place(BtnChange, kChangeK);
    place(BtnOptions, kOptionsK);
    place(BtnQuit, kQuitK);
}

void PUZZLE::Reset(ZOT::ZENUM::SCREEN_RES res) {
    const int W = Game->GetScreenWidth();
    const int H = Game->GetScreenHeight();
    const ZST::iPOINT ms = *Game->MS;
    // The dimming sheet may not exist yet; when it does, it is stretched over the whole screen
    // about its centre.
    if (blackTranslucent) {
        blackTranslucent->SetSizePix(W, H);
        blackTranslucent->CalculateHotSpot(ZOT::ZENUM::MID);
        blackTranslucent->SetPos(ms.x, ms.y);
    }
    ZOT::LogDebug("Reset puzzle\n");
    ScrW = W;
    ScrH = H;
    curres = res;
    ZOT::LogDebug("Reset panels\n");
    // The strip is made as long as the screen is wide.
    Border->SetSizePix(Border->GetMyTexWidth(ZOT::ZENUM::WITHOUT_POWER_OF_2), W);
    UpPanelka->SetPos(W / 2, UpPanelka->GetMyTexHeight(ZOT::ZENUM::WITHOUT_POWER_OF_2) / 2);
    changePlayer->SetPos(static_cast<int>(UpPanelka->pos.x) + 360, static_cast<int>(UpPanelka->pos.y) + 50);
    ZOT::LogDebug("Reset buttons\n");
    LayOutPanel(W, H);
    ZOT::LogDebug("Reset backs\n");
    ZOT::LogDebug("dificult...\n");
    if (Dificult) Dificult->Reset();
    ZOT::LogDebug("piece system...\n");
    ZOT::LogDebug("Reset player panel\n");
    if (pp) pp->SetPos(W / 2, static_cast<int>(static_cast<float>(H) * 0.97f));
    if (pPieceSys) {
        // The table is sized after the play panel has moved, since the panel's top bounds the
        // table; without a panel, 50 pixels are left free at the bottom.
        pPieceSys->SetTable(W, pp ? pp->Top() : H - 50);
        // The height is reduced by the set-up screen's width when that screen exists.
        pPieceSys->Reset(H - (Dificult ? Dificult->GetWidth() : 0));
    }
    for (FRAME_CHOISE_GROUP* g : framesGroupList) g->SetPos(W / 2, H / 2);
    // tfg is pointed at the last category again, as it is after LoadFramesList.
    if (!framesGroupList.empty()) tfg = framesGroupList.back();
    sPanel->SetPos(W, H);
    own->Reset(W, H);
    if (ownQ) ownQ->Reset();
    TileOver(AtlasP4, W, H, ms);
    PlaceCorner(LCorner, ZOT::ZENUM::DL, 0, H);
    PlaceCorner(RCorner, ZOT::ZENUM::DR, W, H);
    cBook->Reset(W, H);
    profile->Reset(W, H);
    ZOT::LogDebug("Reset puzzle ok\n");
}

void PUZZLE::SetVolume(float v) {
    // Sounds that are not loaded (null) are passed over.
    for (ZOT::ST_A** sound : kEffectSounds)
        if (*sound) (*sound)->setVolume(v);
}

void PUZZLE::SetVolumeMelody(float v) {
    if (eBack1) eBack1->setVolume(v);
    if (eBack2) eBack2->setVolume(v);
}

void PUZZLE::SetPrefences() {
    const PUZZLE_PLAYER_PROFILE* s = profile->GetSettings();
    ZOT::LogDebug("PUZZLE::SetPrefences()\n");
    ShowGameCursor(s->bCursor);
    SetVolume(s->fSoundVolume);
    SetVolumeMelody(s->fMusicVolume);
    ApplyScreenMode();
    profile->SaveSettings();
    CheckScoreBoard();
    // Returns the book to the first category tab.
    ActivateButton(1);
    ZOT::LogDebug("Prefences ok\n");
}

void PUZZLE::ApplyScreenMode() {
    const PUZZLE_PLAYER_PROFILE* s = profile->GetSettings();
    if (MenuState != PLAYING) {  // the screen never changes under a running puzzle
        ZST::iPOINT size;
        // When the variant names no size, the engine's own full-screen setting is kept instead of
        // the player's flag.
        const bool chosen = ScreenSizeOfVariant(s->iScreenVariant, *Game, size);
        Game->ChangeResolution(size.x, size.y, chosen ? s->bFScreen : Game->fsConf);
    }
    ZOT::LogDebug("Reset...\n");
    // Reset runs in every state, so the screens are laid out again even while a puzzle is played
    // and the resolution was left alone.
    Reset(static_cast<ZOT::ZENUM::SCREEN_RES>(s->iScreenVariant));
    ZOT::LogDebug("Reset ok\n");
}

void PUZZLE::SettingsOff() {
    ZOT::LogDebug("Settings off\n");
    // The click sound plays even when no settings sprite is open.
    Play(eButton);
    if (Settings) {
        delete Settings;
        Settings = nullptr;
        ZOT::LogDebug("Settings off ok\n");
    }
}

void PUZZLE::RenderMenuBorder() {
    constexpr float kQuarter = -std::numbers::pi_v<float> / 2;
    // The left strip hangs from the upper-left corner, and a quarter-turned copy is drawn from the
    // lower-left. The hot spot then moves to the upper right so the right strip ends at the
    // screen's right edge, followed by one more turned draw from the origin.
    Border->CalculateHotSpot(ZOT::ZENUM::UL);
    Border->Render(0, 0);
    Border->Render(0, static_cast<float>(ScrH), kQuarter);
    Border->CalculateHotSpot(ZOT::ZENUM::UR);
    Border->Render(static_cast<float>(ScrW), 0);
    Border->Render(0, 0, kQuarter);
}

}  // namespace GAME
