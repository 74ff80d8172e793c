/*
 * Draws and drives a slider from one picture holding four equal frames side by side: start cap,
 * track, end cap and thumb. VALUE is the thumb's percentage of travel and REALVALUE the value in
 * MIN..MAX. SetPercent and SetReal each set one and derive the other, then PlaceThumb moves the
 * thumb. Update handles a thumb drag first, then single steps from end-cap presses or, once
 * AddButtons has been called, from the step buttons with hold-to-repeat. A vertical slider lays
 * the same geometry along y and draws each piece a quarter turn round.
 */
#include "gfx/HELPERS/ZSLIDER_BASE.h"

#include <algorithm>

#include "ST/ST_GAME.h"

namespace ZOT {

namespace {
constexpr float kQuarterTurn = 1.57079633f;
// A held step button waits this long before it repeats, then steps this often.
constexpr float kRepeatPause = 0.4f;
constexpr float kRepeatEvery = 0.08f;
}  // namespace

ZSLIDER_BASE::ZSLIDER_BASE(const char* name, bool vertical_)
    : ZSPRITE(name, 0), inp(GetGame()->GetInput()), vertical(vertical_) {
    // The whole picture's width, so one frame is width / 4 and half a frame width / 8.
    width = static_cast<float>(texture_size.x);
    height = static_cast<float>(texture_size.y);
    // One frame plus 100 pixels, which leaves exactly 100 pixels of travel.
    totalSize = width / 4 + 100;
    slider.r = height / 2;
    PlaceThumb();
}

void ZSLIDER_BASE::AddButtons(const char* minus, const char* plus) {
    btnMinus = std::make_unique<ZBUTTONMAP4>(minus);
    btnPlus = std::make_unique<ZBUTTONMAP4>(plus);
    PlaceButtons();
}

void ZSLIDER_BASE::SetPos(int x, int y) {
    posX = static_cast<float>(x);
    posY = static_cast<float>(y);
    PlaceThumb();
    PlaceButtons();
}

void ZSLIDER_BASE::SetTotalSize(float t) {
    totalSize = t;
    PlaceThumb();
    PlaceButtons();
}

void ZSLIDER_BASE::SetMax(float v) {
    MAX = v;
    // The current value is clamped to the new maximum and its percentage recomputed.
    SetReal(REALVALUE);
}

int ZSLIDER_BASE::Update(int, float) {
    // A drag begins only with a press near the thumb and lasts while the button stays down, even
    // after the mouse leaves the thumb.
    if (inp->IsMouseNear(slider.x, slider.y, slider.r) && inp->Lkm() == 1) MousState = true;
    if (MousState && inp->Lkm() != 0) {
        dVALUE = VALUE;
        const float mouse = static_cast<float>(vertical ? inp->GetMouseY() : inp->GetMouseX());
        // Travel starts half a frame in from the slider's position, where the thumb centre sits at
        // 0 percent.
        const float start = (vertical ? posY : posX) + width / 8;
        const float travel = Travel();
        const float moved = std::clamp(mouse - start, 0.0f, travel);
        // Travel 100 with the mouse 40 past start gives 40 percent, which is REALVALUE 4 for a
        // 0..10 range. The return is 1 only when the percentage changed.
        SetPercent(travel > 0 ? moved / (travel / 100) : 0);
        return VALUE != dVALUE ? 1 : 0;
    }
    MousState = false;
    const int step = StepAsked();
    // A step counts only toward room left: -1 needs REALVALUE above MIN, +1 needs it below MAX.
    const bool room = step < 0 ? REALVALUE > MIN : step > 0 && MAX > REALVALUE;
    if (!room) return 0;
    // A drag leaves fractions, so a whole step may overshoot the range: the
    // value stays inside it.
    SetReal(REALVALUE + static_cast<float>(step) * stepSize);
    return 1;
}

int ZSLIDER_BASE::ButtonStep() {
    int clicked = 0;
    // Minus is tested first, so a click reported by both buttons in one frame steps down.
    if (btnMinus->Update(0, 0) == 1)
        clicked = -1;
    else if (btnPlus->Update(0, 0) == 1)
        clicked = 1;
    if (clicked != 0) {
        // The release of a held button that has repeated is no extra step.
        const bool again = repeated;
        heldSide = 0;
        heldFor = 0;
        repeated = false;
        return again ? 0 : clicked;
    }
    const int side = btnMinus->GetState() == 2 ? -1 : btnPlus->GetState() == 2 ? 1 : 0;
    // A hold that starts or switches side restarts the timer with no step yet.
    if (side == 0 || side != heldSide) {
        heldSide = side;
        heldFor = 0;
        repeated = false;
        return 0;
    }
    // A slow frame owes every repeat its time held has earned.
    heldFor += GetGame()->GetDt();
    int steps = 0;
    // heldFor 0.5 yields two steps (0.5, then 0.42) and leaves 0.34, so the next repeat comes 0.06
    // seconds later and later ones every 0.08.
    for (; heldFor >= kRepeatPause; heldFor -= kRepeatEvery) ++steps;
    if (steps > 0) repeated = true;
    return side * steps;
}

int ZSLIDER_BASE::StepAsked() {
    if (btnMinus) return ButtonStep();
    // Without step buttons, a press on either end cap steps once; the minus cap is tested first.
    if (inp->Lkm() != 1) return 0;
    const ZST::fPOINT first = At(0), last = At(totalSize);
    if (inp->IsMouseNear(first.x, first.y, height / 2)) return -1;
    if (inp->IsMouseNear(last.x, last.y, height / 2)) return 1;
    return 0;
}

void ZSLIDER_BASE::SetPercent(float p) {
    VALUE = std::clamp(p, 0.0f, 100.0f);
    // For MIN 2, MAX 12 and 30 percent this is 10 / 100 * 30 + 2 = 5.
    REALVALUE = InRange((MAX - MIN) / 100 * VALUE + MIN);
    PlaceThumb();
}

void ZSLIDER_BASE::SetReal(float v) {
    REALVALUE = InRange(v);
    // An empty range has one place only: its start.
    VALUE = MAX > MIN ? 100 / (MAX - MIN) * (REALVALUE - MIN) : 0;
    PlaceThumb();
}

// Below MIN never, even when a range set backwards puts MAX below it.
float ZSLIDER_BASE::InRange(float v) const { return std::max(std::min(v, MAX), MIN); }

// Never negative, so a slider shorter than one frame has no travel and a drag sets 0 percent.
float ZSLIDER_BASE::Travel() const { return std::max(totalSize - width / 4, 0.0f); }

ZST::fPOINT ZSLIDER_BASE::At(float d) const {
    return vertical ? ZST::fPOINT(posX, posY + d) : ZST::fPOINT(posX + d, posY);
}

void ZSLIDER_BASE::PlaceThumb() {
    // With travel 100, VALUE 25 and width 64, the thumb centre is 25 + 8 = 33 pixels from the
    // start.
    const ZST::fPOINT p = At(Travel() / 100 * VALUE + width / 8);
    slider.x = p.x;
    slider.y = p.y;
}

void ZSLIDER_BASE::PlaceButtons() {
    if (!btnMinus) return;
    const ZST::fPOINT minus = At(static_cast<float>(-(btnMinus->GetW() / 8)));
    const ZST::fPOINT plus = At(totalSize + static_cast<float>(btnPlus->GetW() / 4));
    btnMinus->SetPos(static_cast<int>(minus.x), static_cast<int>(minus.y));
    btnPlus->SetPos(static_cast<int>(plus.x), static_cast<int>(plus.y));
}

int ZSLIDER_BASE::Render(int) {
    const float frame = width / 4;
    // The caps are centred on 0 and totalSize. The track runs from half a frame in, totalSize
    // minus one frame long, so it exactly fills the gap between them.
    DrawPiece(0, At(0), frame, frame / 2);
    DrawPiece(1, At(width / 8), totalSize - frame, 0);
    DrawPiece(2, At(totalSize), frame, frame / 2);
    DrawPiece(3, ZST::fPOINT(slider.x, slider.y), frame, frame / 2);
    if (btnMinus) {
        btnMinus->Render(0);
        btnPlus->Render(0);
    }
    return 0;
}

void ZSLIDER_BASE::DrawPiece(int frame, ZST::fPOINT at, float length, float hot) {
    const float u = static_cast<float>(frame) * 0.25f;
    // u selects the frame at 0, 0.25, 0.5 or 0.75 of the picture's width.
    SetTexelCoord(u, 0, u + 0.25f, 1);
    SetSizePix(static_cast<int>(length), static_cast<int>(height));
    // Positions are cut to whole pixels, and the hot spot's half height centres each piece on the
    // slider's line.
    RenderMe(static_cast<float>(static_cast<int>(at.x)), static_cast<float>(static_cast<int>(at.y)), 1, 1,
             vertical ? kQuarterTurn : 0, static_cast<int>(hot), static_cast<int>(height) / 2);
}

}  // namespace ZOT
