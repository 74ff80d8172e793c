// The table under the puzzle: the view that fits the target and every piece
// to the screen, the places the pieces are scattered to, and the rule that
// keeps whole units on the table when it changes size.
#include <algorithm>
#include <cmath>

#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/BOARD/PUZZLE_POCKET.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

TABLE_LOAD PUZZLE_PIECES_SYSTEM::Load() const {
    TABLE_LOAD load;
    load.picture = ZST::iPOINT(frame->GetMyTexWidth(ZOT::ZENUM::WITHOUT_POWER_OF_2),
                               frame->GetMyTexHeight(ZOT::ZENUM::WITHOUT_POWER_OF_2));
    const Grid g = GridFor(load.picture.x, load.picture.y);
    load.cell = ZST::iPOINT(g.cw, g.ch);
    load.count = g.countX * g.countY;
    return load;
}

ZST::iPOINT PUZZLE_PIECES_SYSTEM::OnScreen(float x, float y) const {
    const ZST::fPOINT s = view.ToScreen(ZST::fPOINT(x, y));
    return ZST::iPOINT(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
}

ZST::iPOINT PUZZLE_PIECES_SYSTEM::AtTable(float x, float y) const {
    const ZST::fPOINT t = view.ToTable(ZST::fPOINT(x, y));
    return ZST::iPOINT(static_cast<int>(std::lround(t.x)), static_cast<int>(std::lround(t.y)));
}

void PUZZLE_PIECES_SYSTEM::FitView() {
    view = FitTable(tableArea, Load(), pocketCorner);
    const TABLE_RECT t = view.ToTable(tableArea);
    startclip = ZST::iPOINT(static_cast<int>(std::ceil(t.x0)), static_cast<int>(std::ceil(t.y0)));
    endclip = ZST::iPOINT(static_cast<int>(std::floor(t.x1)), static_cast<int>(std::floor(t.y1)));
    for (PUZZLE_PIECES* p : regularList) p->spr->size = ZST::fPOINT(view.scale, view.scale);
    KeepOnTable(1, 1);
}

std::vector<ZST::iPOINT> PUZZLE_PIECES_SYSTEM::ScatterPlaces() {
    const TABLE_LOAD load = Load();
    const TABLE_RECT table = view.ToTable(tableArea);
    const TABLE_RECT corner = view.ToTable(pocketCorner);
    std::vector<ZST::fPOINT> places = FreePlaces(table, load, corner);
    // A table too small for the ring lays its rows over the target as well.
    if (static_cast<int>(places.size()) < load.count) places = AllPlaces(table, load, corner);
    for (std::size_t i = places.size(); i > 1; --i)
        std::swap(places[i - 1], places[static_cast<std::size_t>(Game->jrand.GetRandomI(0, static_cast<int>(i) - 1, 0))]);
    std::vector<ZST::iPOINT> out;
    for (std::size_t i = 0; i < static_cast<std::size_t>(load.count); ++i) {
        // More pieces than places only on a table below any playable size:
        // they share places rather than leave it.
        const ZST::fPOINT at = places.empty() ? ZST::fPOINT(0, 0) : places[i % places.size()];
        out.emplace_back(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    }
    return out;
}

void PUZZLE_PIECES_SYSTEM::KeepOnTable(float kx, float ky) {
    // The pocket lies on the screen: its corners in table units.
    const ZST::fPOINT pocket0 = view.ToTable(ZST::fPOINT(0, 0));
    const ZST::fPOINT pocket1 =
        view.ToTable(ZST::fPOINT(static_cast<float>(pocket->w), static_cast<float>(pocket->h)));
    std::vector<int> done;
    for (PUZZLE_PIECES* p : regularList) {
        if (p->vk != 0) {
            const ZST::fPOINT at = p->spr->pos;
            if (at.x < pocket0.x || at.y < pocket0.y || at.x > pocket1.x || at.y > pocket1.y) PlaceInPocket(p);
            continue;
        }
        if (p->nstr != 0 && std::find(done.begin(), done.end(), p->nstr) != done.end()) continue;
        if (p->nstr != 0) done.push_back(p->nstr);
        const float x = p->spr->pos.x, y = p->spr->pos.y;
        const float dx = std::round(x * kx - x), dy = std::round(y * ky - y);
        if (dx != 0 || dy != 0) {
            if (p->nstr != 0)
                MoveStr(p->nstr, dx, dy);
            else
                p->Move(dx, dy);
        }
        PullOntoTable(p);
    }
}

void PUZZLE_PIECES_SYSTEM::PullOntoTable(PUZZLE_PIECES* p) {
    // The same margin the clip rule keeps every frame: half a cell.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const PUZZLE_PIECES* q : regularList) {
        if (q != p && (p->nstr == 0 || q->nstr != p->nstr)) continue;
        const float r = static_cast<float>(q->radius.x / 2);
        x0 = std::min(x0, q->spr->pos.x - r);
        y0 = std::min(y0, q->spr->pos.y - r);
        x1 = std::max(x1, q->spr->pos.x + r);
        y1 = std::max(y1, q->spr->pos.y + r);
    }
    const auto shift = [](float lo, float hi, float from, float to) {
        if (lo < from) return std::ceil(from - lo);
        if (hi > to) return std::max(std::ceil(from - lo), -std::ceil(hi - to));
        return 0.0f;
    };
    const float dx = shift(x0, x1, static_cast<float>(startclip.x), static_cast<float>(endclip.x));
    const float dy = shift(y0, y1, static_cast<float>(startclip.y), static_cast<float>(endclip.y));
    if (dx == 0 && dy == 0) return;
    if (p->nstr != 0) {
        // A locked frame moves with its own step too.
        const int br = regBr;
        regBr = 2;
        MoveStr(p->nstr, dx, dy);
        regBr = br;
    } else {
        p->Move(dx, dy);
    }
}

}  // namespace GAME
