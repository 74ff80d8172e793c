// The player's aids on the table: the hint, sorting, the border-only view and
// the ghost picture under the pieces.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/BOARD/PUZZLE_POCKET.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

bool PUZZLE_PIECES_SYSTEM::Toggle(bool& tool) {
    tool = !tool;
    Play(tool ? eToolOn : eToolOff);
    return tool;
}

bool PUZZLE_PIECES_SYSTEM::HintCandidate(const PUZZLE_PIECES* p) const {
    return (!renderborder || p->borda) && (p->vk == 0 || pocket->show);
}

void PUZZLE_PIECES_SYSTEM::HintToTop(PUZZLE_PIECES* p) {
    if (p->nstr == 0) {
        MoveInList(static_cast<int>(std::find(pieceList.begin(), pieceList.end(), p) - pieceList.begin()), 0);
    } else if (!p->borda) {
        // A border piece's group stays where it lies: it may be the frame.
        SwapStrDown(p->nstr, true);
    }
}

bool PUZZLE_PIECES_SYSTEM::Help() {
    if (regF <= 1 || pieceList.empty()) return false;
    Play(eToolHint);
    const int attempts = 2 * countPieceX * countPieceY;
    for (int k = 0; k < attempts; ++k) {
        PUZZLE_PIECES* a = PieceAt(Game->jrand.GetRandomI(0, Count() - 1, 0));
        if (!HintCandidate(a)) continue;
        // A new hint shows another part of the picture: not the rows and columns
        // of the last one, nor of a piece this search has tried already.
        if (a->irow == oldHelp1.y || a->irow == oldHelp2.y || a->icol == oldHelp1.x || a->icol == oldHelp2.x)
            continue;
        oldHelp1 = ZST::iPOINT(a->icol, a->irow);
        HintToTop(a);
        HelpOff();
        a->help = true;
        const auto partner = std::find_if(pieceList.begin(), pieceList.end(), [&](const PUZZLE_PIECES* c) {
            return HintCandidate(c) && (c->nstr == 0 || c->nstr != a->nstr) &&
                   std::abs(c->icol - a->icol) + std::abs(c->irow - a->irow) == 1;
        });
        if (partner == pieceList.end()) {
            a->help = false;
            continue;
        }
        PUZZLE_PIECES* c = *partner;
        c->help = true;
        HintToTop(c);
        oldHelp2 = ZST::iPOINT(c->icol, c->irow);
        help = true;
        regH += 1;
        return true;
    }
    HelpOff();
    return false;
}

void PUZZLE_PIECES_SYSTEM::HelpOff() {
    help = false;
    for (PUZZLE_PIECES* p : pieceList) p->help = false;
}

void PUZZLE_PIECES_SYSTEM::Sort() {
    Play(eToolSort);
    regGovno2 = true;
    if (regularList.empty()) return;
    // Groups stay whole where they are, and a piece faded by the border-only
    // view stays out of the way.
    std::vector<PUZZLE_PIECES*> loose;
    std::copy_if(regularList.begin(), regularList.end(), std::back_inserter(loose),
                 [](const PUZZLE_PIECES* p) { return p->nstr == 0 && p->vk == 0 && p->show != 0; });
    // Border pieces first, so the frame is laid out in the first rows.
    std::stable_partition(loose.begin(), loose.end(), [](const PUZZLE_PIECES* p) { return p->borda; });
    const TABLE_LOAD load = Load();
    const TABLE_RECT table = view.ToTable(tableArea);
    const float side = PlaceSide(load.cell);
    // A place a group lies on is not free.
    const auto open = [&](std::vector<ZST::fPOINT> all) {
        std::erase_if(all, [&](ZST::fPOINT at) {
            return std::any_of(regularList.begin(), regularList.end(), [&](const PUZZLE_PIECES* p) {
                return p->nstr != 0 && p->vk == 0 && std::abs(p->spr->pos.x - at.x) < side &&
                       std::abs(p->spr->pos.y - at.y) < side;
            });
        });
        return all;
    };
    const TABLE_RECT corner = view.ToTable(pocketCorner);
    std::vector<ZST::fPOINT> places = open(FreePlaces(table, load, corner));
    if (places.size() < loose.size()) places = open(AllPlaces(table, load, corner));
    if (places.size() < loose.size()) places = AllPlaces(table, load, corner);
    // Rows top to bottom, each left to right.
    std::stable_sort(places.begin(), places.end(), [](ZST::fPOINT a, ZST::fPOINT b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    for (std::size_t i = 0; i < loose.size() && !places.empty(); ++i) {
        const ZST::fPOINT at = places[i % places.size()];
        loose[i]->SetDestPoint(ZST::iPOINT(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))));
    }
}

bool PUZZLE_PIECES_SYSTEM::SetBorder() {
    // Once the light has run round the finished border the view has no use.
    if (noBorder == -2) return renderborder;
    return Toggle(renderborder);
}

// Where and how large the finished puzzle will lie: the target.
bool PUZZLE_PIECES_SYSTEM::bShowFrame() { return Toggle(showFrame); }

}  // namespace GAME
