// Point-in-outline test for picking pieces: even-odd ray casting toward -x in
// whole pixels, over the outline points in list order.
#include <vector>

#include "Tools/PUZZLE_TOOLS.h"

namespace GAMETOOLS {

bool InsideObj(const ZOT::ZOTCUTVECTOR* list, int px, int py, int x, int y) {
    // A piece's outline has 24 points; the buffer never grows after the first call.
    thread_local std::vector<ZST::iPOINT> pts;
    pts.clear();
    for (const ZOT::ZOTCUTVECTOR* p = list ? list->next : nullptr; p; p = p->next)
        pts.emplace_back(static_cast<int>(p->x), static_cast<int>(p->y));
    const int n = static_cast<int>(pts.size());
    const int lx = x - px, ly = y - py;
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const ZST::iPOINT a = pts[static_cast<std::size_t>(i)];
        const ZST::iPOINT b = pts[static_cast<std::size_t>(i == 0 ? n - 1 : i - 1)];
        if ((a.y < ly && ly <= b.y) || (b.y < ly && ly <= a.y)) {
            const int xc = a.x + (b.x - a.x) * (ly - a.y) / (b.y - a.y);
            if (xc < lx) inside = !inside;
        }
    }
    return inside;
}

}  // namespace GAMETOOLS
