#include "GAME/BOARD/PUZZLE_FLUING_FRAME.h"

#include <algorithm>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "gfx/HELPERS/BOTTONMAP4.h"

namespace GAME {

namespace {
// Each size step shows this much more of the picture.
constexpr float kStep = 0.3f;
}  // namespace

FLUING_FRAME::FLUING_FRAME(int w, int h)
    : inp(Game->GetInput()),
      b1(std::make_unique<ZBUTTONMAP4>(chX1)),
      b2(std::make_unique<ZBUTTONMAP4>(chX2)),
      b3(std::make_unique<ZBUTTONMAP4>(chX3)),
      bx(std::make_unique<ZBUTTONMAP4>(chX)),
      wh(w, h),
      // The first placement keeps the window on the screen by the whole picture.
      cwh(w, h) {}

FLUING_FRAME::~FLUING_FRAME() = default;

void FLUING_FRAME::SetSize(int n) {
    n = std::clamp(n, 1, 3);
    ZBUTTONMAP4* steps[] = {b1.get(), b2.get(), b3.get()};
    for (ZBUTTONMAP4* b : steps) b->Activate(true);
    steps[n - 1]->Activate(false);
    showsize = static_cast<float>(n) * kStep;
    Repos();
}

void FLUING_FRAME::SetPos(int x, int y) {
    pos = ZST::fPOINT(static_cast<float>(x), static_cast<float>(y));
    Repos();
}

void FLUING_FRAME::Move(int dx, int dy) {
    pos.x += static_cast<float>(dx);
    pos.y += static_cast<float>(dy);
    Repos();
}

void FLUING_FRAME::Repos() {
    // Kept on the screen by the size shown so far, so a window just made larger
    // may reach past the edge until it is moved. One larger than the screen
    // keeps its top-left corner, and the size buttons there, in sight.
    pos.x = std::max(0.0f, std::min(pos.x, static_cast<float>(Game->GetScreenWidth() - cwh.x)));
    pos.y = std::max(0.0f, std::min(pos.y, static_cast<float>(Game->GetScreenHeight() - cwh.y)));
    cwh = ZST::iPOINT(static_cast<int>(showsize * static_cast<float>(wh.x)),
                      static_cast<int>(showsize * static_cast<float>(wh.y)));
    // The size buttons side by side from the top-left corner, the close button
    // centred on the top-right one.
    int left = 0;
    for (ZBUTTONMAP4* b : {b1.get(), b2.get(), b3.get()}) {
        b->SetPos(static_cast<int>(pos.x + static_cast<float>(left + b->wh.x / 2)),
                  static_cast<int>(pos.y + static_cast<float>(b->wh.y / 2)));
        left += b->wh.x;
    }
    bx->SetPos(static_cast<int>(pos.x + static_cast<float>(cwh.x)), static_cast<int>(pos.y));
}

int FLUING_FRAME::Update(int, float) {
    if (b1->Update(0, 0) == 1) return SIZE1;
    if (b2->Update(0, 0) == 1) return SIZE2;
    if (b3->Update(0, 0) == 1) return SIZE3;
    if (bx->Update(0, 0) == 1) return CLOSE;
    if (bx->GetState() != 0) return OVER;
    if (!inp->IsMouseInFrame(static_cast<int>(pos.x), static_cast<int>(pos.y), cwh.x, cwh.y)) {
        activated = false;
        return 0;
    }
    // Either button drags, from a press that began on the window until the
    // mouse leaves it.
    const int l = inp->Lkm(), r = inp->Rkm();
    if ((l == 1 || r == 1) && !activated) {
        activated = true;
        return DRAG;
    }
    if ((l >= 2 || r >= 2) && activated) return DRAG;
    activated = false;
    return OVER;
}

int FLUING_FRAME::Render(int) {
    for (ZBUTTONMAP4* b : {b1.get(), b2.get(), b3.get(), bx.get()}) b->Render(0);
    return 0;
}

}  // namespace GAME
