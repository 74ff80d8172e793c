// Units on the table and their drawing order: moving and turning a piece, a
// group or a selection, lifting and dropping them, the rubber band, and the
// z-order, in which every group's pieces stay next to each other.
#include <algorithm>

#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/BOARD/PUZZLE_POCKET.h"
#include "ST/ST_INPUT.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

void PUZZLE_PIECES_SYSTEM::MoveInList(int from, int to) {
    PUZZLE_PIECES* p = PieceAt(from);
    pieceList.erase(pieceList.begin() + from);
    pieceList.insert(pieceList.begin() + to, p);
}

int PUZZLE_PIECES_SYSTEM::FrameGroup() const { return regularList.empty() ? 0 : regularList.front()->nstr; }

bool PUZZLE_PIECES_SYSTEM::Locked(const PUZZLE_PIECES* p) const {
    return regBr == 1 && p->nstr != 0 && p->nstr == FrameGroup();
}

bool PUZZLE_PIECES_SYSTEM::IsHintPiece(const PUZZLE_PIECES* p) const {
    const ZST::iPOINT at(p->icol, p->irow);
    return at == oldHelp1 || at == oldHelp2;
}

int PUZZLE_PIECES_SYSTEM::BottomSlot(int n) const {
    const int last = Count() - 1;
    // While the frame waits for the rest of the picture it keeps the bottom places.
    if (regBr < 2 && regF > 1 && n != FrameGroup()) return std::max(0, last - regFinishP);
    return last;
}

void PUZZLE_PIECES_SYSTEM::PieceMove(int i, float dx, float dy) {
    PUZZLE_PIECES* p = PieceAt(i);
    if (p->vstr)
        MoveVstr(dx, dy);
    else if (p->nstr != 0)
        MoveStr(p->nstr, dx, dy);
    else
        p->Move(dx, dy);
}

void PUZZLE_PIECES_SYSTEM::MoveStr(int n, float dx, float dy) {
    if (regBr == 1 && n == FrameGroup()) return;
    for (PUZZLE_PIECES* p : pieceList)
        if (p->nstr == n) p->Move(dx, dy);
}

void PUZZLE_PIECES_SYSTEM::MoveVstr(float dx, float dy) {
    for (PUZZLE_PIECES* p : pieceList)
        if (p->vstr && !Locked(p)) p->Move(dx, dy);
}

void PUZZLE_PIECES_SYSTEM::RotStr(int n, int x, int y) {
    for (PUZZLE_PIECES* p : pieceList)
        if (p->nstr == n && p->inrotation <= 0) p->ChangeRot(static_cast<float>(x), static_cast<float>(y));
}

void PUZZLE_PIECES_SYSTEM::SwapStrDown(int n, bool lift) {
    const auto first = pieceList.begin();
    const auto end = std::stable_partition(first, pieceList.end(), [n](const PUZZLE_PIECES* p) { return p->nstr == n; });
    for (auto it = first; it != end; ++it) {
        if (lift)
            (*it)->upOrDown = 1;
        else
            (*it)->height = 0;
    }
}

void PUZZLE_PIECES_SYSTEM::SwapStrUp(int n, bool drop) {
    std::vector<PUZZLE_PIECES*> members, others;
    for (PUZZLE_PIECES* p : pieceList) (p->nstr == n ? members : others).push_back(p);
    if (members.empty()) return;
    const int m = static_cast<int>(members.size());
    // The group ends at the bottom slot, its pieces in their order.
    const int start = std::clamp(BottomSlot(n) - m + 1, 0, Count() - m);
    pieceList.assign(others.begin(), others.begin() + start);
    pieceList.insert(pieceList.end(), members.begin(), members.end());
    pieceList.insert(pieceList.end(), others.begin() + start, others.end());
    if (drop)
        for (PUZZLE_PIECES* p : members) p->upOrDown = -1;
}

void PUZZLE_PIECES_SYSTEM::SwapDown(int i) {
    PUZZLE_PIECES* p = PieceAt(i);
    if (p->nstr != 0) return;
    int k = BottomSlot(0);
    while (k > 0 && PieceAt(k)->nstr != 0) --k;
    MoveInList(i, k);
    p->upOrDown = -1;
}

void PUZZLE_PIECES_SYSTEM::SwapVstr() {
    const auto end =
        std::stable_partition(pieceList.begin(), pieceList.end(), [](const PUZZLE_PIECES* p) { return p->vstr; });
    for (auto it = pieceList.begin(); it != end; ++it) (*it)->upOrDown = 1;
}

void PUZZLE_PIECES_SYSTEM::GlowNstr(int n) {
    if (n == 0) return;
    for (PUZZLE_PIECES* p : pieceList)
        if (p->nstr == n) p->glow = true;
}

void PUZZLE_PIECES_SYSTEM::ChangeShadow(int dir, int n, bool setHeight) {
    dir = dir < 0 ? -1 : 1;
    for (PUZZLE_PIECES* p : pieceList) {
        if (p->nstr != n) continue;
        p->upOrDown = dir;
        if (setHeight) p->height = dir == 1 ? 1.0f : 0.0f;
    }
}

void PUZZLE_PIECES_SYSTEM::ChangeShadowVstr(int dir) {
    for (PUZZLE_PIECES* p : pieceList)
        if (p->vstr) p->upOrDown = dir;
}

void PUZZLE_PIECES_SYSTEM::SelectionStart() {
    ResetAllocation();
    numcatched = 0;
    videl = true;
    // The band starts where the button went down, however far the hand is now.
    const ZST::iPOINT at = inp->mouse.press[ZOT::ST_INPUT::kLeft];
    videlXY0 = videlXY1 = AtTable(static_cast<float>(at.x), static_cast<float>(at.y));
    allocation->SetSizePix(0, 0);
    allocation->SetPos(at.x, at.y);
}

void PUZZLE_PIECES_SYSTEM::CheckTheSelection() {
    for (int i = 0; i < Count();) {
        PUZZLE_PIECES* p = PieceAt(i);
        if (!p->PieceInFrame(videlXY0.x, videlXY0.y, videlXY1.x, videlXY1.y)) {
            p->vstr = false;
            ++i;
            continue;
        }
        const bool selectable = !Locked(p) && !p->fixedPos && !(p->vk != 0 && !pocket->show);
        // A band drawn on the table takes table pieces, one drawn in the pocket pocket pieces.
        const bool sameLayer = ClickInPocket == (p->vk != 0);
        if (selectable && sameLayer && p->nstr != 0) {
            i = VidelStr(i);
            continue;
        }
        if (selectable && sameLayer) p->vstr = true;
        ++i;
    }
}

int PUZZLE_PIECES_SYSTEM::VidelStr(int i) {
    // A group's pieces are one run of the drawing order: mark that run only.
    const int n = PieceAt(i)->nstr;
    int k = i;
    while (k > 0 && PieceAt(k - 1)->nstr == n) --k;
    for (; k < Count() && PieceAt(k)->nstr == n; ++k) PieceAt(k)->vstr = true;
    return k;
}

void PUZZLE_PIECES_SYSTEM::CheckCountAllocation() {
    int units = 0;
    int remembered = -1;
    for (const PUZZLE_PIECES* p : regularList) {
        if (!p->vstr || p->nstr == remembered) continue;
        if (remembered == -1 && p->nstr != 0) remembered = p->nstr;
        // Two units or more make a selection worth keeping.
        if (++units > 1) return;
    }
    ResetAllocation();
}

void PUZZLE_PIECES_SYSTEM::ResetAllocation() {
    for (PUZZLE_PIECES* p : pieceList) p->vstr = false;
}

void PUZZLE_PIECES_SYSTEM::VK(bool on) {
    for (PUZZLE_PIECES* p : pieceList) {
        if (!p->vstr || p->nstr != 0) continue;
        p->vk = on ? 1 : 0;
        if (on && !pocket->show) PlaceInPocket(p);
    }
}

void PUZZLE_PIECES_SYSTEM::VKoffNSTR(int n) {
    for (PUZZLE_PIECES* p : pieceList)
        if (p->nstr == n) p->vk = 0;
}

}  // namespace GAME
