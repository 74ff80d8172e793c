// The player's aids on the table: the hint, sorting, the border-only view and
// the ghost picture under the pieces.
#include <algorithm>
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
    std::vector<PUZZLE_PIECES*> table;
    std::copy_if(regularList.begin(), regularList.end(), std::back_inserter(table),
                 [](const PUZZLE_PIECES* p) { return p->vk == 0; });
    const int n = static_cast<int>(table.size());
    const int q = n / 4 + 1;
    const int s = regularList.front()->radius.x;
    const ZST::iPOINT m = *Game->MS;
    // Groups stay whole where they are, and a piece faded by the border-only
    // view stays out of the way.
    const auto sortable = [](const PUZZLE_PIECES* p) { return p->nstr == 0 && p->vk == 0 && p->show != 0; };
    struct Area {
        int x0, x1, y0, y1;
    };
    const Area quarters[4] = {
        {startclip.x + s, m.x - s, startclip.y + s, m.y - s},
        {m.x + s, endclip.x - s, startclip.y + s, m.y - s},
        {startclip.x + s, m.x - s, m.y + s, endclip.y - s},
        {m.x + s, endclip.x - s, m.y + s, endclip.y - s},
    };
    const auto draw = [](int from, int to) {
        return static_cast<int>(Game->jrand.GetRandomF(static_cast<float>(from), static_cast<float>(to), 0));
    };
    // Piece i of each quarter of the list in turn, into its quarter of the table.
    for (int i = 0; i < q; ++i) {
        for (int k = 0; k < 4; ++k) {
            const int index = k * q + i;
            if (index >= n || !sortable(table[static_cast<std::size_t>(index)])) continue;
            const Area& a = quarters[k];
            const int y = draw(a.y0, a.y1);
            const int x = draw(a.x0, a.x1);
            table[static_cast<std::size_t>(index)]->SetDestPoint(ZST::iPOINT(x, y));
        }
    }
    // The picture's corners into the table's.
    const std::size_t all = regularList.size(), cols = static_cast<std::size_t>(countPieceX);
    const std::pair<std::size_t, ZST::iPOINT> corners[] = {
        {0, {startclip.x + s, startclip.y + s}},
        {cols - 1, {endclip.x - s, startclip.y + s}},
        {all - cols, {startclip.x + s, endclip.y - s}},
        {all - 1, {endclip.x - s, endclip.y - s}},
    };
    for (const auto& [index, at] : corners)
        if (sortable(regularList[index])) regularList[index]->SetDestPoint(at);
}

bool PUZZLE_PIECES_SYSTEM::SetBorder() {
    // Once the light has run round the finished border the view has no use.
    if (noBorder == -2) return renderborder;
    return Toggle(renderborder);
}

bool PUZZLE_PIECES_SYSTEM::bShowFrame() {
    // Where and how large the finished puzzle will lie.
    frame->size = ZST::fPOINT(1, 1);
    SetFrame();
    return Toggle(showFrame);
}

void PUZZLE_PIECES_SYSTEM::SetFrame() { frame->SetPos(Game->MS->x, Game->MS->y); }

}  // namespace GAME
