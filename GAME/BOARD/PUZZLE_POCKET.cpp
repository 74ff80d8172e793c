/*
 * Builds the pocket panel from four sprites and a button, slides it open or shut, and draws it
 * from the screen's top-left corner. Update or Slide runs once per frame: each first ends a slide
 * that has arrived, then moves it one step, so a step past the end is snapped on the next call.
 * Close and the button click set show and state, which Arrive and Move read. Render, MouseInPocket
 * and Offset all work from the current (x, y).
 */
#include "GAME/BOARD/PUZZLE_POCKET.h"

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZSPRITE.h"

// The open pocket covers 60% of the screen each way: on 1000 by 800 it is 600 by 480.
PUZZLE_POCKET::PUZZLE_POCKET()
    : inp(Game->GetInput()),
      w(static_cast<int>(Game->GetScreenWidth() * 0.6)),
      h(static_cast<int>(Game->GetScreenHeight() * 0.6)) {
    {
        // The sprites are read from the pocket's pack only while this scope lasts.
        GAME::PackScope pack(C_NAME_PACK_POCKET, C_PAS_POCKET);
        fixCenter = std::make_unique<ZSPRITE>(chPOCKETFIX);
        tileW = std::make_unique<ZSPRITE>(chPOCKETTILEW);
        tileH = std::make_unique<ZSPRITE>(chPOCKETTILEH);
        tileWH = std::make_unique<ZSPRITE>(chPOCKETTILEWH);
        btn = std::make_unique<ZBUTTONMAP4>(chBTNPOCKET);
    }
    // Fully open, the corner piece's right and bottom edges meet (w, h).
    const ZST::iPOINT corner = fixCenter->texture_size;
    openX = w - corner.x;
    openY = h - corner.y;
    // The edges and the inside repeat their pictures over their length.
    tileW->SetSizePix(openX, tileW->texture_size.y);
    // Each hot spot puts the matching corner of the sprite on (x, y), so the edges reach left and
    // up from the corner piece and the inside fills the block up and left of it.
    tileW->CalculateHotSpot(ZOT::ZENUM::UR);
    tileW->StreckenTexelz();
    tileH->SetSizePix(tileH->texture_size.x, openY);
    tileH->CalculateHotSpot(ZOT::ZENUM::DL);
    tileH->StreckenTexelz();
    tileWH->SetSizePix(openX, openY);
    tileWH->CalculateHotSpot(ZOT::ZENUM::DR);
    tileWH->StreckenTexelz();
    fixCenter->CalculateHotSpot(ZOT::ZENUM::UL);
    btn->SetPos(btn->wh.x / 2, btn->wh.y / 2);
}

PUZZLE_POCKET::~PUZZLE_POCKET() = default;

void PUZZLE_POCKET::Arrive() {
    // Opening ends once either coordinate is within 5 pixels of its open value, and both snap
    // fully open.
    if (state == 1 && (x > static_cast<float>(openX - 5) || y > static_cast<float>(openY - 5))) {
        state = 0;
        x = static_cast<float>(openX);
        y = static_cast<float>(openY);
    }
    // Closing ends once x is less than the corner piece's width, and both snap back to kClosed.
    if (state == -1 && x < static_cast<float>(fixCenter->texture_size.x)) {
        state = 0;
        x = y = kClosed;
    }
}

void PUZZLE_POCKET::Move() {
    // Each axis moves twice its full length per second: at 60 frames per second and a w of 600, x
    // gains 20 a frame.
    const float step = 2 * Game->GetDt();
    if (state == 1) {
        x += static_cast<float>(w) * step;
        y += static_cast<float>(h) * step;
    } else if (state == -1) {
        x -= static_cast<float>(w) * step;
        y -= static_cast<float>(h) * step;
    }
}

int PUZZLE_POCKET::Update() {
    Arrive();
    const bool clicked = btn->Update(0, 0) == 1;
    if (clicked) {
        // A click in the middle of a slide turns it round where it is.
        if (show) {
            Play(eClosePocket);
            Close();
        } else {
            Play(eUsePocket);
            show = true;
            state = 1;
            btn->Activate(false);  // the pressed look while open
        }
    }
    Move();
    if (clicked) return 1;
    return btn->pushed ? -2 : 0;
}

void PUZZLE_POCKET::Slide() {
    Arrive();
    Move();
}

void PUZZLE_POCKET::Close() {
    show = false;
    state = -1;
    btn->Activate(true);
}

void PUZZLE_POCKET::Render() {
    const ZST::iPOINT corner = fixCenter->texture_size;
    // A shadow 20 pixels down and right of the pocket's outer corner.
    shadowSplain->SetSizePix(w + 10, h + 10);
    shadowSplain->CalculateHotSpot(ZOT::ZENUM::DR);
    // The shadow's lower-right corner lies 20 pixels beyond the pocket's outer corner, and the
    // shadow is 10 pixels larger than the pocket each way.
    shadowSplain->Render(static_cast<float>(corner.x) + x + 20, static_cast<float>(corner.y) + y + 20);
    // The corner piece goes last, over the ends of the edges.
    for (ZSPRITE* s : {tileW.get(), tileH.get(), tileWH.get(), fixCenter.get()}) s->Render(x, y);
}

void PUZZLE_POCKET::RenderButton() { btn->Render(0); }

bool PUZZLE_POCKET::MouseInPocket() const {
    if (show) {
        const ZST::iPOINT corner = fixCenter->texture_size;
        // The area runs from just off the screen corner to the pocket's outer corner, which moves
        // with the slide.
        return inp->IsMouseInFrame(-1, -1, static_cast<int>(static_cast<float>(corner.x) + x),
                                   static_cast<int>(static_cast<float>(corner.y) + y)) != 0;
    }
    // Closed, only the button counts, plus 2 pixels past its lower-right edge.
    return inp->IsMouseInFrame(-1, -1, static_cast<int>(static_cast<float>(btn->wh.x / 2) + btn->pos.x + 2),
                               static_cast<int>(static_cast<float>(btn->wh.y / 2) + btn->pos.y + 2)) != 0;
}

ZST::fPOINT PUZZLE_POCKET::Offset() const {
    // Fully open this gives (0, 0); closed at rest it gives (20 - openX, 20 - openY).
    return ZST::fPOINT(x - static_cast<float>(openX), y - static_cast<float>(openY));
}
