// The table as the board sees it and where it lies on the screen. Pieces, the
// target, clipping, sorting, snapping and picking all live in table units, the
// picture's own pixels, with the table's origin at the middle of the target.
// TABLE_VIEW alone turns table units into screen pixels for drawing and the
// mouse back into table units, so a camera over the table changes only it.
#pragma once

#include <vector>

#include "ST/STDATA.h"

namespace GAME {

struct TABLE_RECT {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float W() const { return x1 - x0; }
    float H() const { return y1 - y0; }
};

struct TABLE_VIEW {
    float scale = 1;
    ZST::fPOINT offset;  // where the table's origin lies on the screen

    ZST::fPOINT ToScreen(ZST::fPOINT t) const { return {t.x * scale + offset.x, t.y * scale + offset.y}; }
    ZST::fPOINT ToTable(ZST::fPOINT s) const { return {(s.x - offset.x) / scale, (s.y - offset.y) / scale}; }
    TABLE_RECT ToTable(const TABLE_RECT& r) const;
};

// What the table has to hold: the target picture, centred on the origin, and
// `count` pieces of `cell` size, each given a square place of its longer side
// and a little air, so it may lie turned either way.
struct TABLE_LOAD {
    ZST::iPOINT picture;
    ZST::iPOINT cell;
    int count = 0;
};

// The side of the square place one piece takes on the table.
float PlaceSide(ZST::iPOINT cell);

// The middles of the places, in rows, in the ring of the table around the
// target: left and right of it the full height, above and below it its width.
// No place touches `keepOut` (a button over the table), if it has an area.
std::vector<ZST::fPOINT> FreePlaces(const TABLE_RECT& table, const TABLE_LOAD& load, const TABLE_RECT& keepOut = {});
// The middles of the places in rows over the whole table, target or not.
std::vector<ZST::fPOINT> AllPlaces(const TABLE_RECT& table, const TABLE_LOAD& load, const TABLE_RECT& keepOut = {});

// The view that shows the screen area `area` as a table centred on the target,
// at the largest scale (never over the picture's own size) at which the ring
// around the target has a place for every piece. Many pieces would shrink the
// target to nothing: the scale stays at least half of the one at which the
// target fills the area, and the rows then go over the target too.
// `keepOut` is a part of the screen no piece may be laid on.
TABLE_VIEW FitTable(const TABLE_RECT& area, const TABLE_LOAD& load, const TABLE_RECT& keepOut = {});

}  // namespace GAME
