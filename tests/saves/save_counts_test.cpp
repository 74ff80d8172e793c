// A saved puzzle's counts taken from its pieces on a 4 x 3 cut, whatever its
// header claims, and the groups no play can make mended first.
#include <gtest/gtest.h>

#include <vector>

#include "GAME/KEEPING/PUZZLE_SAVE_COUNTS.h"

using GAME::SAVE_FILE;
using GAME::SAVED_PIECE;

namespace {

// Cells of 100 x 80 table units; a piece of a group may lie 20 off.
const GAME::SAVE_CUT kCut{4, 3, ZST::iPOINT(100, 80), 20};

// Twelve loose pieces, each far from the others, unturned, out of the pocket.
std::vector<SAVED_PIECE> Loose() {
    // Each piece lies 1000 units along x from the next, far beyond the 20-unit tolerance, so no
    // two pieces count as joined.
    std::vector<SAVED_PIECE> pieces;
    for (int k = 0; k < 12; ++k) pieces.push_back({1000.0f * static_cast<float>(k), -500, 0, 0, 0});
    return pieces;
}

// Pieces (col, row) of `cells` put into `group` where the finished picture has
// them around (500, 500), unturned.
std::vector<SAVED_PIECE> Joined(std::vector<SAVED_PIECE> pieces, std::initializer_list<int> cells, int group) {
    // Cell k has column k % 4 and row k / 4 and goes to (500 + 100 * column, 500 + 80 * row),
    // exactly one cell from its neighbours; cell 6 goes to (700, 580).
    for (const int k : cells)
        pieces[static_cast<std::size_t>(k)] = {500.0f + 100.0f * static_cast<float>(k % 4),
                                               500.0f + 80.0f * static_cast<float>(k / 4), 0, group, 0};
    return pieces;
}

// Copies the pieces, lets `change` edit the copy and returns it, so each case stays a single
// expression.
template <class Change>
std::vector<SAVED_PIECE> With(std::vector<SAVED_PIECE> pieces, Change change) {
    change(pieces);
    return pieces;
}

}  // namespace

TEST(SaveCounts, CountsComeFromThePiecesAndImpossibleGroupsAreMended) {
    struct Case {
        const char* what;
        std::vector<SAVED_PIECE> pieces;
        std::vector<int> groups;  // by cell, after mending
        // units is the expected regF, border regBr, framed regFinishP and last cstr; pocket
        // defaults to no piece in the pocket.
        int units, border, framed, last;
        std::vector<int> pocket = std::vector<int>(12, 0);
    };
    // Worked case: the whole border in group 4 leaves 3 units, the frame plus the inner cells 5
    // and 6, so 9 joins, 1 border unit and 10 framed pieces; group 1 split into cells 0-1 and
    // 10-11 gives the far part 5, one past the header's 4.
    const Case cases[] = {
        {"all loose, whatever the header says", Loose(), std::vector<int>(12, 0), 12, 10, 0, 4},
        {"a pair in place keeps its number", Joined(Loose(), {5, 6}, 3), {0, 0, 0, 0, 0, 3, 3, 0, 0, 0, 0, 0}, 11, 10,
         0, 4},
        {"a pair turned a quarter: the right neighbour lies below",
         With(Loose(), [](auto& p) { p[1] = {500, 500, 1, 2, 0}, p[2] = {500, 600, 1, 2, 0}; }),
         {0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 11, 9, 0, 4},
        {"a pair within the tolerance", With(Joined(Loose(), {5, 6}, 1), [](auto& p) { p[6].x += 19, p[6].y -= 19; }),
         {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, 11, 10, 0, 4},
        {"a pair far apart is two loose pieces", With(Joined(Loose(), {5, 6}, 1), [](auto& p) { p[6].x += 21; }),
         std::vector<int>(12, 0), 12, 10, 0, 4},
        {"a pair in two turns is two loose pieces", With(Joined(Loose(), {5, 6}, 1), [](auto& p) { p[6].turn = 2; }),
         std::vector<int>(12, 0), 12, 10, 0, 4},
        {"a group in two places: the part of its first piece keeps the number",
         With(Joined(Joined(Loose(), {0, 1}, 1), {10, 11}, 1), [](auto& p) { p[10].y += 300, p[11].y += 300; }),
         {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5}, 10, 8, 0, 5},
        {"a piece cut off from its group is loose", With(Joined(Loose(), {0, 1, 2}, 1), [](auto& p) { p[2].x = 0; }),
         {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 11, 9, 0, 4},
        {"grouped pieces come out of the pocket",
         With(Joined(Loose(), {5, 6}, 1), [](auto& p) { p[6].pocket = 1, p[7].pocket = 1; }),
         {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, 11, 10, 0, 4, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"a group of one piece is loose", With(Loose(), [](auto& p) { p[3].group = 2; }), std::vector<int>(12, 0), 12,
         10, 0, 4},
        {"a border marked whole beside loose border pieces", Joined(Loose(), {0, 1, 2}, 1),
         {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10, 8, 0, 4},
        {"the whole border: its frame holds its pieces", Joined(Loose(), {0, 1, 2, 3, 4, 7, 8, 9, 10, 11}, 4),
         {4, 4, 4, 4, 4, 0, 0, 4, 4, 4, 4, 4}, 3, 1, 10, 4},
        {"missing pieces are loose", With(Joined(Loose(), {0, 1}, 1), [](auto& p) { p.resize(5); }),
         {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 11, 9, 0, 4},
        {"pieces beyond the cut are dropped",
         With(Loose(), [](auto& p) { p.insert(p.end(), 3, Joined(Loose(), {0, 1}, 9)[0]); }), std::vector<int>(12, 0),
         12, 10, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SAVE_FILE s;
        s.pieces = c.pieces;
        // What the header claimed: the picture nearly whole, the border done.
        s.regF = 2;
        s.regBr = 1;
        s.regFinishP = 11;
        s.regCg = 10;
        s.regFastGlue = 10;
        s.cstr = 4;
        GAME::RecountSave(s, kCut);
        // Both too few and too many pieces come back as exactly the cut's 12.
        ASSERT_EQ(s.pieces.size(), 12u);
        std::vector<int> groups, pocket;
        for (const SAVED_PIECE& p : s.pieces) {
            groups.push_back(p.group);
            pocket.push_back(p.pocket);
        }
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(pocket, c.pocket);
        EXPECT_EQ(s.regF, c.units);
        // Joins are pieces minus units; in a pair case that is 12 - 11 = 1.
        EXPECT_EQ(s.regCg, 12 - c.units);
        EXPECT_EQ(s.regFastGlue, 12 - c.units) << "no more quick joins than joins";
        EXPECT_EQ(s.regBr, c.border);
        EXPECT_EQ(s.regFinishP, c.framed);
        EXPECT_EQ(s.cstr, c.last);
    }
}

TEST(SaveCounts, WithoutTheCutTheUnitsAndJoinsAreStillThePieces) {
    SAVE_FILE s;
    // The three pieces in group 6 stay joined, which gives 10 units and 2 joins, while group 8 has
    // a single piece and is dissolved.
    s.pieces = With(Loose(), [](auto& p) {
        p[0].group = p[7].group = p[9].group = 6;  // where they lie takes the cut to judge
        p[3].group = 8;                            // alone
        p[7].pocket = p[3].pocket = 1;
    });
    s.regF = 2;
    s.regCg = 0;
    s.regFastGlue = 7;
    s.cstr = 1;
    // Called without the cut, so only group numbers can be judged: cstr becomes 6, the largest
    // number still in use, since the dissolved 8 no longer counts.
    GAME::RecountSave(s);
    EXPECT_EQ(s.regF, 10);
    EXPECT_EQ(s.regCg, 2);
    EXPECT_EQ(s.regFastGlue, 2);
    EXPECT_EQ(s.cstr, 6) << "no later join may hand out a number in use";
    EXPECT_EQ(s.pieces[3].group, 0);
    EXPECT_EQ(s.pieces[3].pocket, 1) << "a loose piece stays in the pocket";
    EXPECT_EQ(s.pieces[7].pocket, 0);
}
