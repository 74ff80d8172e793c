// Snapping: a dropped unit that lies one cell from a true picture neighbour, in
// the same turn and on the right side, is put exactly into place and the two
// become one group. Groups are kept exact every frame, fast assembly places
// pieces dropped near their home, and the finished border is held at the centre.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "gfx/HELPERS/PARTICLE_CIRCLE.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "ST/Log.h"

namespace GAME {

namespace {

// The picture neighbour (column, row offset of a from b) that must lie below, to
// the left of, above and to the right of b on screen, for a turned r quarters.
constexpr ZST::iPOINT kSides[4][4] = {
    {{0, 1}, {-1, 0}, {0, -1}, {1, 0}},
    {{1, 0}, {0, 1}, {-1, 0}, {0, -1}},
    {{0, -1}, {1, 0}, {0, 1}, {-1, 0}},
    {{-1, 0}, {0, -1}, {1, 0}, {0, 1}},
};

// The cell as the piece lies: turned a quarter, width and height swap.
ZST::iPOINT CellAsItLies(const PUZZLE_PIECES* p) {
    return (p->rottata & 1) ? ZST::iPOINT(p->radius.y, p->radius.x) : p->radius;
}

int IndexOf(const std::deque<PUZZLE_PIECES*>& list, const PUZZLE_PIECES* p) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == p) return static_cast<int>(i);
    return -1;
}

}  // namespace

bool PUZZLE_PIECES_SYSTEM::Banzai(int i) {
    PUZZLE_PIECES* a = PieceAt(i);
    bool glued = false;
    for (int j = Count() - 1; j >= 0; --j) {
        if (j == i) continue;
        // Only a picture neighbour in the same turn can join; that is a few
        // integer compares, so it is asked before the distance.
        if (TestTwo(i, j) == 0 || !RadiusTest(i, j)) continue;
        ZOT::LogDebug("Test complete\n");
        if (!GlueTest(i, j)) continue;
        GlueTwo(i, j);
        Campai(i, j);
        glued = true;
        // The merged group went to the top; go on with the list as it is now.
        i = IndexOf(pieceList, a);
    }
    if (!glued) ZOT::LogDebug("BANZAI NO NO NO \n");
    return glued;
}

int SnapTolerance(ZST::iPOINT cell) {
    return std::max(kMinSnap, std::min(cell.x, cell.y) / 5);
}

bool PUZZLE_PIECES_SYSTEM::RadiusTest(int i, int j) {
    const PUZZLE_PIECES* a = PieceAt(i);
    const PUZZLE_PIECES* b = PieceAt(j);
    const float dx = static_cast<float>(b->GetPosX() - a->GetPosX());
    const float dy = static_cast<float>(b->GetPosY() - a->GetPosY());
    const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    const int snap = SnapTolerance(b->radius);
    return std::abs(d - b->radius.y) <= snap || std::abs(d - b->radius.x) <= snap;
}

int PUZZLE_PIECES_SYSTEM::TestTwo(int i, int j) {
    const PUZZLE_PIECES* a = PieceAt(i);
    const PUZZLE_PIECES* b = PieceAt(j);
    if (a->rottata != b->rottata) return 0;
    if (a->nstr != 0 && a->nstr == b->nstr) return 0;
    if (a->show != 1.0f || b->show != 1.0f) return 0;
    if (std::abs(a->icol - b->icol) == 1 && a->irow == b->irow) return 1;
    if (std::abs(a->irow - b->irow) == 1 && a->icol == b->icol) return 2;
    return 0;
}

bool PUZZLE_PIECES_SYSTEM::GlueTest(int i, int j) {
    const PUZZLE_PIECES* a = PieceAt(i);
    const PUZZLE_PIECES* b = PieceAt(j);
    const int ax = a->GetPosX(), ay = a->GetPosY(), bx = b->GetPosX(), by = b->GetPosY();
    const int snap = SnapTolerance(b->radius);
    const bool onScreen[4] = {
        by < ay && std::abs(ax - bx) <= snap,  // a below b
        ax < bx && std::abs(ay - by) <= snap,  // a left of b
        ay < by && std::abs(ax - bx) <= snap,  // a above b
        ax > bx && std::abs(ay - by) <= snap,  // a right of b
    };
    const ZST::iPOINT inPicture(a->icol - b->icol, a->irow - b->irow);
    const ZST::iPOINT* sides = kSides[a->rottata & 3];
    for (int s = 0; s < 4; ++s)
        if (onScreen[s] && sides[s] == inPicture) return true;
    return false;
}

void PUZZLE_PIECES_SYSTEM::GlueTwo(int i, int j) {
    if (!RadiusTest(i, j)) return;
    const PUZZLE_PIECES* a = PieceAt(i);
    const PUZZLE_PIECES* b = PieceAt(j);
    const ZST::iPOINT cell = CellAsItLies(a);
    const int ax = a->GetPosX(), ay = a->GetPosY(), bx = b->GetPosX(), by = b->GetPosY();
    const int dx = bx - ax, dy = by - ay;
    // A neighbour above or below lies within the tolerance sideways; one
    // beside lies a whole cell (several tolerances) sideways.
    const int snap = SnapTolerance(b->radius);
    if (std::abs(ax - bx) <= snap)
        PieceMove(i, static_cast<float>(dx), static_cast<float>(ay > by ? dy + cell.y : dy - cell.y));
    else if (std::abs(ay - by) <= snap)
        PieceMove(i, static_cast<float>(ax > bx ? dx + cell.x : dx - cell.x), static_cast<float>(dy));
}

void PUZZLE_PIECES_SYSTEM::Campai(int i, int j) {
    PUZZLE_PIECES* a = PieceAt(i);
    PUZZLE_PIECES* b = PieceAt(j);
    if (timePieceUp < 2.0f) regFastGlue += 1;
    const int pts = CalculateRegistr(i, j);
    a->vk = 0;
    b->vk = 0;
    float xa = 0, ya = 0, xb = 0, yb = 0;
    a->GetPos(&xa, &ya);
    b->GetPos(&xb, &yb);
    partGlue->radius = static_cast<int>(static_cast<float>(a->radius.x) / 1.5f * view.scale);
    char text[16];
    std::snprintf(text, sizeof text, "+%d", pts);
    // The sparks and the "+N" are drawn on the screen where the joint is seen.
    const ZST::iPOINT at = OnScreen((xb + xa) / 2, (yb + ya) / 2);
    eCreateGlue(at.x, at.y, text);
    countstr += 1;
    for (PUZZLE_PIECES* p : {a, b}) {
        if (p->nstr == 0)
            p->nstr = countstr;
        else
            SetNewStrTo(p->nstr, countstr);
    }
    a->height = 0;
    // The joined group rises over everything and visibly drops into place.
    SwapStrDown(countstr, true);
    ChangeShadow(1, countstr, true);
    ChangeShadow(-1, countstr, false);
    nstrDown = countstr;
    nstrGlow = countstr;
    HelpOff();
}

void PUZZLE_PIECES_SYSTEM::SetNewStrTo(int from, int to) {
    for (PUZZLE_PIECES* p : pieceList)
        if (p->nstr == from) p->nstr = to;
}

void PUZZLE_PIECES_SYSTEM::GlueNstr(int i) {
    const int n = PieceAt(i)->nstr;
    std::vector<PUZZLE_PIECES*> members;
    for (PUZZLE_PIECES* p : pieceList)
        if (p->nstr == n) members.push_back(p);
    // Every piece of the dropped group gets its chance, even after the group has
    // merged with another and been renumbered.
    for (PUZZLE_PIECES* p : members)
        while (Banzai(IndexOf(pieceList, p))) {
        }
}

void PUZZLE_PIECES_SYSTEM::Debug() {
    const int nx = countPieceX, ny = countPieceY;
    for (int k = 0; k < static_cast<int>(regularList.size()); ++k) {
        const PUZZLE_PIECES* p = regularList[static_cast<std::size_t>(k)];
        if (p->nstr == 0 || p->inrotation > 0) continue;
        const int g = p->nstr, row = k / nx, col = k % nx;
        const auto in = [&](int m) { return regularList[static_cast<std::size_t>(m)]->nstr == g; };
        if (row > 0 && in(k - nx)) GlueTwoRot(k, k - nx);
        if (col > 0 && in(k - 1)) GlueTwoRot(k, k - 1);
        if (col < nx - 1 && in(k + 1)) GlueTwoRot(k + 1, k);
        if (row < ny - 1 && in(k + nx)) GlueTwoRot(k + nx, k);
    }
}

void PUZZLE_PIECES_SYSTEM::GlueTwoRot(int i, int j) {
    PUZZLE_PIECES* a = regularList[static_cast<std::size_t>(i)];
    const PUZZLE_PIECES* b = regularList[static_cast<std::size_t>(j)];
    const ZST::iPOINT cell = CellAsItLies(a);
    const int ax = a->GetPosX(), ay = a->GetPosY(), bx = b->GetPosX(), by = b->GetPosY();
    const int dx = bx - ax, dy = by - ay;
    if (std::abs(ax - bx) >= cell.y / 1.5) {
        if (std::abs(by - ay) < cell.x / 1.5)
            a->Move(static_cast<float>(ax > bx ? dx + cell.x : dx - cell.x), static_cast<float>(dy));
    } else {
        a->Move(static_cast<float>(dx), static_cast<float>(ay > by ? dy + cell.y : dy - cell.y));
    }
}

ZST::iPOINT PUZZLE_PIECES_SYSTEM::HomePosition(const PUZZLE_PIECES* p) const {
    const ZST::iPOINT cell = regularList.front()->radius;
    const float w = static_cast<float>(frame->GetMyTexWidth(ZOT::ZENUM::WITHOUT_POWER_OF_2));
    const float h = static_cast<float>(frame->GetMyTexHeight(ZOT::ZENUM::WITHOUT_POWER_OF_2));
    // The target is centred on the table's origin.
    return ZST::iPOINT(cell.x * p->icol + static_cast<int>(static_cast<float>(cell.x / 2) - w / 2),
                       cell.y * p->irow + static_cast<int>(static_cast<float>(cell.y / 2) - h / 2));
}

int PUZZLE_PIECES_SYSTEM::TestFastCollector(int i) {
    PUZZLE_PIECES* p = PieceAt(i);
    if (p->rottata != 0) return 0;
    const ZST::iPOINT home = HomePosition(p);
    const float dx = static_cast<float>(home.x - p->GetPosX()), dy = static_cast<float>(home.y - p->GetPosY());
    const int d = std::abs(static_cast<int>(std::sqrt(dx * dx + dy * dy)));
    if (d >= p->radius.x / 3 && d >= p->radius.y / 3) return 0;
    PieceMove(i, dx, dy);
    DisablePieces(i);
    return 1;
}

void PUZZLE_PIECES_SYSTEM::DisablePieces(int i) {
    PUZZLE_PIECES* p = PieceAt(i);
    if (p->nstr == 0) {
        p->fixedPos = true;
        return;
    }
    for (PUZZLE_PIECES* q : pieceList)
        if (q->nstr == p->nstr) q->fixedPos = true;
}

void PUZZLE_PIECES_SYSTEM::BorderToCenter() {
    PUZZLE_PIECES* c0 = regularList.front();
    // One quarter turn at a time until the frame stands upright.
    if (c0->rottata > 0)
        for (int k = 0; k < 4 - c0->rottata; ++k) RotStr(c0->nstr, c0->GetPosX(), c0->GetPosY());
    const ZST::iPOINT home = HomePosition(c0);
    const int tx = home.x, ty = home.y;
    // The frame cannot be moved while locked; unlock it for its own step.
    regBr = 2;
    MoveStr(c0->nstr, static_cast<float>(tx - c0->GetPosX()), static_cast<float>(ty - c0->GetPosY()));
    regBr = 1;
}

}  // namespace GAME
