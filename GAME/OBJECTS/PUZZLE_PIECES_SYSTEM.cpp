/*
 * Keeps one puzzle's board through its phases, driven by the state number. Init loads the picture,
 * makes a blank texture of the same size for the cut lines and fits both into the given height.
 * Update then steps state 1 to 2 to 3, one step per call; at 3 it cuts the picture with Narezator
 * and settles in 4, where Routin animates the pieces each frame. Render shows the plain picture in
 * state 1 and, in state 2, the picture on a white sheet under its grid. In state 4 it draws the
 * table plate, the optional faint picture, the pieces and the score panel, and states 0 and 3 draw
 * nothing. Reset lays out whichever phase is current after a size change.
 */
#include "GAME/OBJECTS/PUZZLE_PIECES_SYSTEM.h"

#include <cstdio>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/OBJECTS/PUZZLE_PIECES.h"
#include "GAME/PackScope.h"
#include "ST/ST_A.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

namespace {

// The height a picture may take in `height` pixels (0: the screen height): a
// margin of 5 % of the screen height above and below.
int AvailHeight(int height) {
    const int screenH = Game->GetScreenHeight();
    if (height == 0) height = screenH;
    // The margin always comes from the screen height, even when a height is given: a 768-pixel
    // screen with height 0 leaves 768 - 2 * 38 = 692.
    return height - 2 * static_cast<int>(screenH * 0.05);
}

}  // namespace

PUZZLE_PIECES_SYSTEM::PUZZLE_PIECES_SYSTEM() {
    std::printf("puzzle piece constructor\n");
    SetClip(Game->GetScreenWidth(), Game->GetScreenHeight());
    {
        PackScope pack(C_NAME_PACK_GUI, C_PAS_GUI);
        Colored = new ZSPRITE(chFrontColor);
    }
    {
        PackScope pack(C_NAME_PACK_LEVEL, C_PAS_LEVEL);
        scorePanel = new ZSPRITE(chUP_SCORE_PANEL);
    }
    // The score panel hangs from the top edge, centred across the screen.
    scorePanel->SetPos(Game->MS->x, 0);
    scorePanel->CalculateHotSpot(ZOT::ZENUM::MU);
    scorePanel->CompressTexture();
    // The level's melody replaces the menu's; the destructor switches back.
    if (eBack1) eBack1->Stop();
    Play(eBack2);
}

PUZZLE_PIECES_SYSTEM::~PUZZLE_PIECES_SYSTEM() {
    std::printf("~PUZZLE_PIECES_SYSTEM()\n");
    delete frame;
    delete frameGrid;
    delete Colored;
    delete scorePanel;
    Play(eBack1);
    if (eBack2) eBack2->Stop();
    pointsPieces.clear();
    // Only pieceList's pieces are deleted here; regularList and borderList are just emptied.
    for (PUZZLE_PIECES* p : pieceList) delete p;
    pieceList.clear();
    regularList.clear();
    borderList.clear();
    std::printf("~PUZZLE_PIECES_SYSTEM() OK!\n");
}

void PUZZLE_PIECES_SYSTEM::Init(const char* img, int minCount, int height, PUZZLE_PLAYER_PROFILE* profile,
                                bool rotata, float distortion, int typeBorder) {
    // The pack current at Init is remembered, or an empty name when none is open.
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
    // A blank texture of the picture's size holds DrawGrid's cut lines, so both sprites share one
    // scale and position.
    frameGrid = new ZSPRITE(zot->TextureCreate(w, h));
    const int avail = AvailHeight(height);
    if (avail < h) {
        // The scale is truncated to whole percent: avail 692 for a picture 1200 pixels high gives
        // 69200 / 1200 = 57, a scale of 0.57. A picture that fits keeps its size.
        const float scale = static_cast<float>(avail * 100 / h) / 100.0f;
        frame->size = frameGrid->size = ZST::fPOINT(scale, scale);
    }
    // Centred across the screen's width and within the given height.
    if (height == 0) height = Game->GetScreenHeight();
    frame->SetPos(Game->GetScreenWidth() / 2, height / 2);
    frameGrid->pos = frame->pos;
}

void PUZZLE_PIECES_SYSTEM::SetOptions(int minCount, float distortion, bool rotata, int typeBorder) {
    opt.minCount = minCount;
    opt.distortion = distortion;
    opt.rotata = rotata;
    opt.typeBorder = typeBorder;
}

void PUZZLE_PIECES_SYSTEM::SetColored(ZOT::ZENUM::COLORS col) { Colored->SetColor(col); }

void PUZZLE_PIECES_SYSTEM::SetClip(int w, int h) {
    startclip = ZST::iPOINT(50, 50);
    // On a 1024 x 768 screen, pieces are kept within (50, 50) to (974, 718).
    endclip = ZST::iPOINT(w - 50, h - 50);
}

void PUZZLE_PIECES_SYSTEM::Reset(int height) {
    std::printf("Piece system reset ...\n");
    // States 1 and 2 re-fit the preview, state 0 has no picture to fit yet, and state 3 changes
    // nothing.
    if (state < 3) {
        std::printf(" state<3 \n");
        const int avail = AvailHeight(height);
        if (state != 0) {
            const int h = frame->GetMyTexHeight(ZOT::ZENUM::WITHOUT_POWER_OF_2);
            if (avail < h) {
                // Here the exact ratio is used: 692 / 1200 gives about 0.577.
                const float scale = static_cast<float>(avail) / static_cast<float>(h);
                frame->size = frameGrid->size = ZST::fPOINT(scale, scale);
            }
            if (height == 0) height = Game->GetScreenHeight();
            frame->SetPos(Game->GetScreenWidth() / 2, height / 2);
            frameGrid->pos = frame->pos;
        }
    } else if (state == 4) {
        std::printf(" state=4 \n");
        frame->SetPos(Game->MS->x, Game->MS->y);
        // The table plate covers the clip rectangle, centred on the screen.
        Colored->SetSizePix(endclip.x - startclip.x, endclip.y - startclip.y);
        Colored->SetPos(Game->GetScreenWidth() / 2, Game->GetScreenHeight() / 2);
        Colored->CalculateHotSpot(ZOT::ZENUM::MID);
        Colored->SetTexelCoord(0, 0, 1, 1);
    }
    std::printf("Reset ok\n");
}

int PUZZLE_PIECES_SYSTEM::Update(int, float) {
    switch (state) {
        // States 1 and 2 each move on by one state per call before the cut.
        case 1:
            state = 2;
            return 0;
        case 2:
            state = 3;
            return 0;
        case 3:
            Narezator();
            // The state is set to 4 before Reset(0), so Reset takes its state-4 branch and lays
            // out the table plate.
            state = 4;
            Reset(0);
            return 0;
        case 4:
            Routin();
            return 0;
        default:
            return 0;
    }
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
        case 4:
            Colored->Render(0);
            if (showFrame) {
                // The picture is drawn with alpha 0xAA, then set back to opaque white for later
                // draws.
                frame->SetColor(0xAAFFFFFFu);
                frame->Render(0);
                frame->SetColor(0xFFFFFFFFu);
            }
            RenderPieces();
            scorePanel->Render(0);
            break;
        default:
            break;
    }
    return 0;
}

void PUZZLE_PIECES_SYSTEM::Routin() {
    for (PUZZLE_PIECES* p : pieceList) {
        p->Update(renderborder);
        p->glow = false;  // hover glow lasts one frame
    }
}

void PUZZLE_PIECES_SYSTEM::RenderPieces() {
    zot->SetAnisotropic(true);
    // The loop starts from the back of pieceList, the bottom of the z-order, so pieces nearer
    // index 0 are drawn over it.
    for (int i = static_cast<int>(pieceList.size()) - 1; i >= 0; --i) {
        PUZZLE_PIECES* p = pieceList[static_cast<std::size_t>(i)];
        // Pieces with a non-zero vk or height are skipped here.
        if (p->vk != 0 || p->height != 0) continue;
        if (p->nstr == 0) {
            p->RenderShadow();
            p->Render();
        } else {
            // The scan continues below the group's run, since the loop's decrement moves on to top
            // - 1.
            i = DrawPieceShadowNstr(i);
        }
    }
    zot->SetAnisotropic(false);
}

int PUZZLE_PIECES_SYSTEM::DrawPieceShadowNstr(int i) {
    const int n = pieceList[static_cast<std::size_t>(i)]->nstr;
    int top = i;
    while (top > 0 && pieceList[static_cast<std::size_t>(top - 1)]->nstr == n) --top;
    // All shadows of a group first, so no shadow falls on a piece of its own group.
    for (int k = i; k >= top; --k) pieceList[static_cast<std::size_t>(k)]->RenderShadow();
    for (int k = i; k >= top; --k) pieceList[static_cast<std::size_t>(k)]->Render();
    // With nstr 2 at indices 5 to 7 and i = 7, the shadows of 7, 6 and 5 are drawn, then the
    // pieces 7, 6 and 5, and 5 is returned.
    return top;
}

}  // namespace GAME
