/*
 * Runs one jigsaw game on the play screen. The constructor loads the board's sprites, font, score,
 * pocket, magnifier and the three particle emitters, each group from its own pack, and swaps which
 * of two sounds plays; Init then loads the picture, its blank grid sprite and the floating
 * preview. Update walks the state through 1, 2 and 3, one step each, cuts the picture at 3 and
 * plays at 4, reporting WON, EXIT, COMPLETE or whatever the player's action returns; Render and
 * Reset follow the same state. The destructor frees all of it and swaps the sounds back.
 */
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"

#include <algorithm>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_FLUING_FRAME.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_POCKET.h"
#include "GAME/BOARD/PUZZLE_SCORE.h"
#include "GAME/BOARD/ZDIALOGWIN.h"
#include "GAME/PackScope.h"
#include "ST/ST_A.h"
#include "Tools/PUZZLE_TOOLS.h"
#include "gfx/HELPERS/PARTICLE.h"
#include "gfx/HELPERS/PARTICLE_CIRCLE.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "ST/Log.h"

namespace GAME {

namespace {

// The height a picture may take in `height` pixels (0: the screen height): a
// margin of 5 % of the screen height above and below.
int AvailHeight(int height) {
    // Example: on a 768-pixel screen the margin is 38 (38.4 truncated), so height 0 gives 768 - 76
    // = 692.
    const int screenH = Game->GetScreenHeight();
    if (height == 0) height = screenH;
    return height - 2 * static_cast<int>(screenH * 0.05);
}

// The play screen's three emitters are fed only by bursts.
void SetUpEmitter(ZOT::PARTIC* e, int type, float size, float life, float dx, float dy,
                  ZOT::ZOTCOLOR start, ZOT::ZOTCOLOR middle, ZOT::ZOTCOLOR end, ZOT::ZENUM::BLEND_MODE blend) {
    e->SetType(type);
    e->SetEmission(0);
    e->Sys.size = size;
    e->partic.lifetime = life;
    e->partic.dx = dx;
    e->partic.dy = dy;
    e->Sys.startcol = start;
    e->Sys.middlecol = middle;
    e->Sys.endcol = end;
    e->partic.curcol = start;
    e->Sys.blend = blend;
}

// The emitters go into global pointers that Render and the destructor also use; this runs inside
// the effects pack scope. Passing an emitter's own dx or dy keeps that axis as the emitter made
// it.
void CreateEmitters() {
    partHelp = new PARTIC_CIRCLE(chPARTIC_ICE_PIECE, ZOT::ZENUM::IMG_ALLINCLUDED, 0);
    SetUpEmitter(partHelp, ZOT::PARTIC_TYPE_BLOW, 0.3f, 2.0f, 8.0f, partHelp->partic.dy, 0xFFFFFFFFu, 0xFFFFFFFFu,
                 0xAAFDE910u, ZOT::ZENUM::BLEND_PART_NORMAL);
    partHelp->partic.curcol = 0xFFFFFFFFu;
    partGlue = new PARTIC_CIRCLE(chPARTIC_SNOW_CURSOR, ZOT::ZENUM::IMG_ALLINCLUDED, 0);
    SetUpEmitter(partGlue, ZOT::PARTIC_TYPE_BLOW, 0.2f, 1.0f, partGlue->partic.dx, 0.0f, 0x00FF0000u, 0xFFFF4D00u,
                 0x00FFCC00u, ZOT::ZENUM::BLEND_PART_MULTIPLY);
    partGlue->partic.gy = 30.0f;
    ePartBullet = new ZOT::PARTIC(chPARTIC_SNOW_CURSOR, ZOT::ZENUM::IMG_ALLINCLUDED, 0);
    SetUpEmitter(ePartBullet, ZOT::PARTIC_TYPE_SNOW, 0.1f, 2.0f, ePartBullet->partic.dx, 30.0f, 0x00FFFFFFu,
                 0x77FFFFFFu, 0x00FFFFFFu, ZOT::ZENUM::BLEND_PART_MULTIPLY);
    ePartBullet->Sys.spread = 6.2831855f;
    ePartBullet->partic.gy = 30.0f;
}

// Deletes and nulls a global, so a later board sees null rather than a pointer to freed memory.
template <typename T>
void DeleteGlobal(T*& p) {
    delete p;
    p = nullptr;
}

}  // namespace

PUZZLE_PIECES_SYSTEM::PUZZLE_PIECES_SYSTEM() {
    ZOT::LogDebug("puzzle piece constructor\n");
    inp = Game->GetInput();
    {
        PackScope pack(C_NAME_PACK_GUI, C_PAS_GUI);
        Colored = new ZSPRITE(chFrontColor);
    }
    {
        PackScope pack(C_NAME_PACK_LEVEL, C_PAS_LEVEL);
        scorePanel = new ZSPRITE(chUP_SCORE_PANEL);
    }
    scorePanel->SetPos(Game->MS->x, 0);
    scorePanel->CalculateHotSpot(ZOT::ZENUM::MU);
    scorePanel->CompressTexture();
    {
        PackScope pack(C_NAME_PACK_FONTS, C_PAS_FONTS);
        dfont = new ZOT::ZFONT("Tahtah.fnt", 0);
    }
    dfont->SetColor(static_cast<int>(0xFFFF0000u));
    Score = new PUZZLE_SCORE(big);
    Score->SetSize(1.0f);
    Score->SetColor(static_cast<int>(0xFFD53E07u));
    // The pocket must exist before SetTable, which reads the size of its button; with no pieces
    // yet, SetTable does not fit the view.
    pocket = new PUZZLE_POCKET();
    // Until the play panel says where it starts.
    SetTable(Game->GetScreenWidth(), Game->GetScreenHeight() - 50);
    // The magnifier samples the screen texture at 200 x 150 pixels; Reset takes the texture again
    // on entering play.
    magnifier = new ZSPRITE(zot->GetScreen());
    magnifier->SetSizePix(200, 150);
    magnifier->CalculateHotSpot(ZOT::ZENUM::MID);
    magnifier->SetBlendMode(ZOT::ZENUM::BLEND_DEBUG);
    {
        PackScope pack(C_NAME_PACK_EFFECTS, C_PAS_EFFECTS);
        bonus = new ZSPRITE(chBONUS);
        eSphere = new ZSPRITE(chPARTIC_SNOW_CURSOR);
        CreateEmitters();
    }
    bonus->size = ZST::fPOINT(0.5f, 0.5f);
    eSphere->SetColor(0x88FFFFFFu);
    eSphere->size = ZST::fPOINT(0.4f, 0.4f);
    eSphere->SetBlendMode(ZOT::ZENUM::BLEND_MYLTIPLY);
    // The rubber-band selection: a 10 x 10 translucent blue texture with its hot spot at the
    // top-left, so pos is the band's corner and RenderSelection reads its size from the vertices.
    const ZOT::ZOTTEX band = zot->TextureCreate(10, 10);
    GAMETOOLS::PillAll(0x661E90FFu, band);
    allocation = new ZSPRITE(band);
    allocation->SetPos(100, 100);
    allocation->SetHotSpot(0, 0);
    regPafos = 0;
    ResetRegistr();
    // The destructor swaps these two sounds back.
    if (eBack1) eBack1->Stop();
    Play(eBack2);
}

PUZZLE_PIECES_SYSTEM::~PUZZLE_PIECES_SYSTEM() {
    ZOT::LogDebug("~PUZZLE_PIECES_SYSTEM()\n");
    delete frame;
    delete frameGrid;
    delete Frame;
    DeleteGlobal(dfont);
    delete Score;
    delete pocket;
    delete magnifier;
    delete bonus;
    delete allocation;
    delete eSphere;
    DeleteGlobal(partHelp);
    DeleteGlobal(partGlue);
    DeleteGlobal(ePartBullet);
    delete winPanel;
    delete Colored;
    delete scorePanel;
    // Only pieceList's pieces are deleted; the other lists are only cleared.
    for (ZST::STE* e : PuzzEff) delete e;
    PuzzEff.clear();
    Play(eBack1);
    if (eBack2) eBack2->Stop();
    pointsPieces.clear();
    for (PUZZLE_PIECES* p : pieceList) delete p;
    pieceList.clear();
    regularList.clear();
    borderList.clear();
    ZOT::LogDebug("~PUZZLE_PIECES_SYSTEM() OK!\n");
}

void PUZZLE_PIECES_SYSTEM::Init(const char* img, int minCount, int height, PUZZLE_PLAYER_PROFILE* profile,
                                bool rotata, float distortion, int typeBorder) {
    // The current zip pack, or an empty string when none is open.
    pack_adr = ZOT::ifile.ZipCurrentPack ? ZOT::ifile.ZipCurrentPack : "";
    score_saved = false;
    opt.minCount = minCount;
    opt.distortion = distortion;
    opt.typeBorder = typeBorder;
    opt.rotata = rotata;
    pProFile = profile;
    imgAdr = img;
    frame = new ZSPRITE(img);
    const int w = frame->GetMyTexWidth(ZOT::ZENUM::WITHOUT_POWER_OF_2);
    const int h = frame->GetMyTexHeight(ZOT::ZENUM::WITHOUT_POWER_OF_2);
    // A blank texture of the picture's size, drawn over the picture while state is 2.
    frameGrid = new ZSPRITE(zot->TextureCreate(w, h));
    const int avail = AvailHeight(height);
    if (avail < h) {
        // The scale is cut to whole percent: avail 692 and h 900 give 69200 / 900 = 76, so 0.76;
        // Reset computes the same case without the rounding, 0.769.
        const float scale = static_cast<float>(avail * 100 / h) / 100.0f;
        frame->size = frameGrid->size = ZST::fPOINT(scale, scale);
    }
    if (height == 0) height = Game->GetScreenHeight();
    // Centred across the screen and within the given height, 0 meaning the whole screen height.
    frame->SetPos(Game->GetScreenWidth() / 2, height / 2);
    frameGrid->pos = frame->pos;
    {
        PackScope pack(C_NAME_PACK_LEVEL, C_PAS_LEVEL);
        Frame = new FLUING_FRAME(w, h);
    }
    // Beside the pocket's button in the corner, so the size buttons stay free.
    Frame->SetPos(pocket->btn->GetW() + 20, 50);
    Frame->SetSize(2);
    ResetRegistr();
}

void PUZZLE_PIECES_SYSTEM::SetOptions(int minCount, float distortion, bool rotata, int typeBorder) {
    opt.minCount = minCount;
    opt.distortion = distortion;
    opt.rotata = rotata;
    opt.typeBorder = typeBorder;
}

void PUZZLE_PIECES_SYSTEM::SetColored(ZOT::ZENUM::COLORS col) { Colored->SetColor(col); }

void PUZZLE_PIECES_SYSTEM::SetSize(float sx, float sy) {
    frame->size = frameGrid->size = ZST::fPOINT(sx, sy);
}

void PUZZLE_PIECES_SYSTEM::SetTable(int w, int bottom) {
    constexpr float kEdge = 50;
    // 50 pixels in on the left, top and right; the bottom is at least 51, so the area's height
    // stays at least 1. SetTable(1024, 718) gives 50, 50 to 974, 718.
    tableArea = {kEdge, kEdge, static_cast<float>(w) - kEdge, std::max(kEdge + 1, static_cast<float>(bottom))};
    // The corner the pocket's button covers, 2 pixels larger than the button.
    pocketCorner = {0, 0, static_cast<float>(pocket->btn->wh.x + 2), static_cast<float>(pocket->btn->wh.y + 2)};
    if (!regularList.empty()) FitView();
}

void PUZZLE_PIECES_SYSTEM::Reset(int height) {
    ZOT::LogDebug("Piece system reset ...\n");
    // Before the cut the picture is shown whole: in states 1 and 2 it is rescaled to the available
    // height and recentred; state 0 changes nothing.
    if (state < 3) {
        ZOT::LogDebug(" state<3 \n");
        const int avail = AvailHeight(height);
        if (state != 0) {
            const int h = frame->GetMyTexHeight(ZOT::ZENUM::WITHOUT_POWER_OF_2);
            if (avail < h) {
                const float scale = static_cast<float>(avail) / static_cast<float>(h);
                frame->size = frameGrid->size = ZST::fPOINT(scale, scale);
            }
            if (height == 0) height = Game->GetScreenHeight();
            frame->SetPos(Game->GetScreenWidth() / 2, height / 2);
            frameGrid->pos = frame->pos;
        }
    } else if (state == 4) {
        ZOT::LogDebug(" state=4 \n");
        magnifier->SetTexture(zot->GetScreen());
        Colored->SetSizePix(static_cast<int>(tableArea.W()), static_cast<int>(tableArea.H()));
        Colored->SetPos(static_cast<int>(tableArea.x0), static_cast<int>(tableArea.y0));
        Colored->SetHotSpot(0, 0);
        Colored->SetTexelCoord(0, 0, 1, 1);
    }
    ZOT::LogDebug("Reset ok\n");
}

int PUZZLE_PIECES_SYSTEM::Update(int, float) {
    switch (state) {
        // States 1 and 2 each last one step, so Render shows the picture, then the picture on its
        // white sheet, before the cut.
        case 1:
            state = 2;
            return 0;
        case 2:
            state = 3;
            return 0;
        case 3:
            Narezator();
            state = 4;
            // Reset(0) now lays out the play state: the magnifier's texture and Colored.
            Reset(0);
            // A picture of one piece is whole from the cut: it is won like any
            // other, rather than waiting for a join that can never come.
            if (regF < 2) PictureWhole();
            return 0;
        case 4:
            break;
        default:
            return 0;
    }
    const float dt = Game->GetDt();
    regTa += dt;
    regT += dt;
    Score->Update();
    Routin();
    UpdateEffects();
    if (videl) CheckTheSelection();
    // noGlowPiece == -2 marks a finished picture. As long as winPanel is null, LevelWin runs and
    // WON is reported; afterwards the win panel answers, and -1 from it ends the board with EXIT.
    if (noGlowPiece == -2) {
        if (!winPanel) {
            LevelWin();
            return WON;
        }
        // The pocket, closed at the win, slides back in.
        pocket->Slide();
        if (winPanel->Update(0, 0) == -1) return ZOT::ZENUM::EXIT;
    } else {
        const int pocketResult = pocket->Update();
        // On 1 from the pocket the hint goes off, the rubber band is cleared and the player's
        // actions are skipped for this step; on -2 they are skipped too.
        if (pocketResult == 1) {
            regGovno = true;
            HelpOff();
            ResetAllocation();
            videl = false;
            return 0;
        }
        if (pocketResult == -2) return 0;
        const int r = PlayerActivity();
        if (r != 0) return r;
    }
    // COMPLETE is reported on every step while regF is 1, not just once.
    return regF == 1 ? COMPLETE : 0;
}

int PUZZLE_PIECES_SYSTEM::Render(int) {
    switch (state) {
        case 1:
            frame->Render(0);
            break;
        case 2: {
            zot->SetAnisotropic(true);
            // The picture lies on a white sheet a little larger than itself.
            whiteSplain->SetSizePix(frame->GetMyTexWidth(ZOT::ZENUM::WITHOUT_POWER_OF_2) + 65,
                                    frame->GetMyTexHeight(ZOT::ZENUM::WITHOUT_POWER_OF_2) + 65);
            whiteSplain->CalculateHotSpot(ZOT::ZENUM::MID);
            whiteSplain->size = frame->size;
            whiteSplain->pos = frame->pos;
            whiteSplain->Render(0);
            frame->Render(0);
            frameGrid->Render(0);
            zot->SetAnisotropic(false);
            break;
        }
        // Drawn back to front: later layers cover earlier ones, so the pocket, the selection and
        // the particles lie over the pieces and the score.
        case 4:
            Debug();
            Colored->Render(0);
            if (showFrame) {
                // The ghost lies on the target, the picture's own size in table units.
                const ZST::fPOINT at = view.ToScreen(ZST::fPOINT(0, 0));
                // Translucent (alpha 0xAA), then restored to opaque white for the picture's other
                // draws.
                frame->SetColor(0xAAFFFFFFu);
                frame->RenderMe(at.x, at.y, view.scale, view.scale, 0, frame->HotSpot.x, frame->HotSpot.y);
                frame->SetColor(0xFFFFFFFFu);
            }
            RenderPieces();
            scorePanel->Render(0);
            // The score sits at MS->x, a third of the panel texture's height plus 5 pixels down.
            Score->Render(Game->MS->x, scorePanel->GetMyTexHeight(ZOT::ZENUM::WITHOUT_POWER_OF_2) / 3 + 5);
            RenderLitleFrame();
            pocket->Render();
            Odnoklasniki();
            pocket->RenderButton();
            RenderSelection();
            partHelp->Render(0);
            partGlue->Render(0);
            ePartBullet->Render(0);
            RenderEffects();
            break;
        default:
            break;
    }
    return 0;
}

// Runs after Render, so the magnifier and the win panel lie over everything Render drew.
void PUZZLE_PIECES_SYSTEM::PostRender() {
    if (state == 4 && showMagnifer) RenderMagnifier();
    if (noGlowPiece == -2 && winPanel) winPanel->Render(0);
}

void PUZZLE_PIECES_SYSTEM::RenderSelection() {
    if (!videl) return;
    allocation->Render(0);
    const float x0 = allocation->pos.x, y0 = allocation->pos.y;
    // The band's far corner: its position plus the extent from vertex 0 to vertex 2.
    const float x1 = x0 + allocation->data.v[2].x - allocation->data.v[0].x;
    const float y1 = y0 + allocation->data.v[2].y - allocation->data.v[0].y;
    Outline(x0, y0, x1, y1, 0xFF1E90FFu);
}

void PUZZLE_PIECES_SYSTEM::Outline(float x0, float y0, float x1, float y1, ZOT::ZOTCOLOR col) {
    zot->RenderLine(x0, y0, x1, y0, col);
    zot->RenderLine(x1, y0, x1, y1, col);
    zot->RenderLine(x1, y1, x0, y1, col);
    zot->RenderLine(x0, y1, x0, y0, col);
}

}  // namespace GAME
