#include "GAME/BOARD/TABLE_VIEW.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace GAME {

namespace {

// Air between two places, as a share of a piece's longer side: ears reach
// beyond the cell, and two neighbours' ears should not meet.
constexpr float kAir = 0.3f;
// Air between the target and the places beside it, as a share of a piece's
// longer side: a piece's ears may reach over the target's edge, not its body.
constexpr float kTargetAir = 0.1f;
// Many pieces may shrink the target, but never below this share of the
// largest size the screen could show it at.
constexpr float kTargetShare = 0.5f;
constexpr float kScaleStep = 0.01f;

// Rows of places filling r, the block centred in it.
void AddRows(const TABLE_RECT& r, float side, std::vector<ZST::fPOINT>& out) {
    if (r.W() < side || r.H() < side) return;
    const int cols = static_cast<int>(r.W() / side), rows = static_cast<int>(r.H() / side);
    const float x0 = r.x0 + (r.W() - static_cast<float>(cols) * side) / 2 + side / 2;
    const float y0 = r.y0 + (r.H() - static_cast<float>(rows) * side) / 2 + side / 2;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            out.emplace_back(x0 + static_cast<float>(col) * side, y0 + static_cast<float>(row) * side);
}

// The places whose square touches `keepOut` taken away.
std::vector<ZST::fPOINT> Without(std::vector<ZST::fPOINT> places, float side, const TABLE_RECT& keepOut) {
    if (keepOut.W() <= 0 || keepOut.H() <= 0) return places;
    std::erase_if(places, [&](ZST::fPOINT at) {
        return at.x + side / 2 > keepOut.x0 && at.x - side / 2 < keepOut.x1 && at.y + side / 2 > keepOut.y0 &&
               at.y - side / 2 < keepOut.y1;
    });
    return places;
}

}  // namespace

TABLE_RECT TABLE_VIEW::ToTable(const TABLE_RECT& r) const {
    const ZST::fPOINT a = ToTable(ZST::fPOINT(r.x0, r.y0)), b = ToTable(ZST::fPOINT(r.x1, r.y1));
    return {a.x, a.y, b.x, b.y};
}

float PlaceSide(ZST::iPOINT cell) { return static_cast<float>(std::max(cell.x, cell.y)) * (1 + kAir); }

std::vector<ZST::fPOINT> FreePlaces(const TABLE_RECT& table, const TABLE_LOAD& load, const TABLE_RECT& keepOut) {
    const float side = PlaceSide(load.cell);
    // The target with a little air around it too.
    const float air = static_cast<float>(std::max(load.cell.x, load.cell.y)) * kTargetAir;
    const float tx = static_cast<float>(load.picture.x) / 2 + air, ty = static_cast<float>(load.picture.y) / 2 + air;
    std::vector<ZST::fPOINT> out;
    AddRows({table.x0, table.y0, -tx, table.y1}, side, out);
    AddRows({tx, table.y0, table.x1, table.y1}, side, out);
    AddRows({-tx, table.y0, tx, -ty}, side, out);
    AddRows({-tx, ty, tx, table.y1}, side, out);
    return Without(std::move(out), side, keepOut);
}

std::vector<ZST::fPOINT> AllPlaces(const TABLE_RECT& table, const TABLE_LOAD& load, const TABLE_RECT& keepOut) {
    std::vector<ZST::fPOINT> out;
    AddRows(table, PlaceSide(load.cell), out);
    return Without(std::move(out), PlaceSide(load.cell), keepOut);
}

TABLE_VIEW FitTable(const TABLE_RECT& area, const TABLE_LOAD& load, const TABLE_RECT& keepOut) {
    TABLE_VIEW v;
    v.offset = ZST::fPOINT((area.x0 + area.x1) / 2, (area.y0 + area.y1) / 2);
    const float whole = std::min(area.W() / static_cast<float>(std::max(1, load.picture.x)),
                                 area.H() / static_cast<float>(std::max(1, load.picture.y)));
    const float top = std::min(1.0f, whole), least = top * kTargetShare;
    const auto largest = [&](auto&& places) {
        for (v.scale = top; v.scale >= least; v.scale -= kScaleStep)
            if (static_cast<int>(places(v.ToTable(area), load, v.ToTable(keepOut)).size()) >= load.count) return true;
        return false;
    };
    // Around the target; else apart, over it as well; else as large as a
    // target that is still worth looking at.
    if (largest(FreePlaces) || largest(AllPlaces)) return v;
    v.scale = least;
    return v;
}

}  // namespace GAME
