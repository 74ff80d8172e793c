#include "GAME/KEEPING/PUZZLE_SAVE_COUNTS.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace GAME {

namespace {

// Where the picture neighbour (dcol, drow) of a piece lies from it when both
// are turned `turn` quarters clockwise on the screen.
ZST::fPOINT Beside(int dcol, int drow, ZST::iPOINT cell, int turn) {
    float x = static_cast<float>(dcol * cell.x), y = static_cast<float>(drow * cell.y);
    for (int k = 0; k < turn; ++k) {
        const float was = x;
        x = -y;
        y = was;
    }
    return ZST::fPOINT(x, y);
}

// a and its picture neighbour b are joined as play joins them: one group, one
// turn, and b where the picture has it beside a.
bool LieTogether(const SAVED_PIECE& a, const SAVED_PIECE& b, int dcol, int drow, const SAVE_CUT& cut) {
    if (a.group == 0 || a.group != b.group || a.turn != b.turn) return false;
    const ZST::fPOINT want = Beside(dcol, drow, cut.cell, a.turn);
    const auto off = static_cast<float>(cut.tolerance);
    return std::fabs(b.x - a.x - want.x) <= off && std::fabs(b.y - a.y - want.y) <= off;
}

// The part of the pieces that i belongs to, by one of its pieces.
std::size_t Root(std::vector<std::size_t>& parent, std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

void SplitGroups(SAVE_FILE& s, const SAVE_CUT& cut) {
    std::vector<SAVED_PIECE>& pieces = s.pieces;
    const auto columns = static_cast<std::size_t>(cut.columns);
    std::vector<std::size_t> parent(pieces.size());
    std::iota(parent.begin(), parent.end(), std::size_t{0});
    const auto join = [&](std::size_t a, std::size_t b) { parent[Root(parent, a)] = Root(parent, b); };
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k % columns + 1 < columns && LieTogether(pieces[k], pieces[k + 1], 1, 0, cut)) join(k, k + 1);
        if (k + columns < pieces.size() && LieTogether(pieces[k], pieces[k + columns], 0, 1, cut)) join(k, k + columns);
    }
    std::map<std::size_t, int> size;  // pieces of each part
    for (std::size_t k = 0; k < pieces.size(); ++k)
        if (pieces[k].group != 0) ++size[Root(parent, k)];
    // A piece alone is loose; the first part of a group keeps its number.
    std::map<int, std::size_t> keeper;  // group -> the part that keeps it
    std::map<std::size_t, int> moved;   // another part -> its new number
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        SAVED_PIECE& p = pieces[k];
        if (p.group == 0) continue;
        const std::size_t root = Root(parent, k);
        if (size[root] < 2) {
            p.group = 0;
            continue;
        }
        if (keeper.try_emplace(p.group, root).first->second == root) continue;
        const auto [part, fresh] = moved.try_emplace(root, 0);
        if (fresh) part->second = ++s.cstr;
        p.group = part->second;
    }
}

}  // namespace

void RecountSave(SAVE_FILE& s) {
    std::map<int, int> members;
    for (const SAVED_PIECE& p : s.pieces)
        if (p.group != 0) ++members[p.group];
    int units = 0;
    for (SAVED_PIECE& p : s.pieces) {
        if (p.group != 0 && members[p.group] < 2) p.group = 0;
        if (p.group != 0) p.pocket = 0;
        if (p.group == 0) ++units;
    }
    for (const auto& [group, count] : members) {
        if (count < 2) continue;
        ++units;
        s.cstr = std::max(s.cstr, group);
    }
    s.regF = units;
    s.regCg = static_cast<int>(s.pieces.size()) - units;
    s.regFastGlue = std::min(s.regFastGlue, s.regCg);
}

void RecountSave(SAVE_FILE& s, const SAVE_CUT& cut) {
    s.pieces.resize(static_cast<std::size_t>(cut.columns) * static_cast<std::size_t>(cut.rows));
    for (const SAVED_PIECE& p : s.pieces) s.cstr = std::max(s.cstr, p.group);
    SplitGroups(s, cut);
    RecountSave(s);
    int looseBorder = 0;
    std::set<int> borderGroups;
    for (std::size_t k = 0; k < s.pieces.size(); ++k) {
        const int col = static_cast<int>(k) % cut.columns, row = static_cast<int>(k) / cut.columns;
        if (row != 0 && col != 0 && row != cut.rows - 1 && col != cut.columns - 1) continue;
        const int group = s.pieces[k].group;
        if (group == 0)
            ++looseBorder;
        else
            borderGroups.insert(group);
    }
    s.regBr = looseBorder + static_cast<int>(borderGroups.size());
    // The frame is the unit of the top-left piece.
    const int frame = s.pieces.empty() ? 0 : s.pieces.front().group;
    s.regFinishP = 0;
    if (s.regBr < 2 && !s.pieces.empty())
        s.regFinishP = frame == 0 ? 1
                                  : static_cast<int>(std::count_if(s.pieces.begin(), s.pieces.end(),
                                                                   [frame](const SAVED_PIECE& p) { return p.group == frame; }));
}

}  // namespace GAME
