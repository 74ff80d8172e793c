/*
 * Answers nearest-site and distance-to-cell-border queries for a fixed set of 2-D points, using a
 * uniform bucket grid over the sites' bounding box. The constructor sizes the grid cells to hold
 * about 2.25 sites on average and files each site index under its cell. Query scans square rings
 * of cells outward from the query point, first for the nearest site and then for the neighbours
 * whose bisectors bound that site's cell. JitteredSites makes a grid of sites reaching one spacing
 * beyond each edge, each nudged at random.
 */
#include "Voronoi.h"

#include "Rng.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Voronoi::Voronoi(std::vector<Point> sites) : sites_(std::move(sites))
{
    float maxX = -1e30f, maxY = -1e30f;
    minX_ = minY_ = 1e30f;
    for (const Point& p : sites_) {
        minX_ = std::min(minX_, p.x);
        minY_ = std::min(minY_, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // Clamped to at least 1, so collinear sites or a single site still give a finite cell size.
    const float area = std::max(1.f, (maxX - minX_) * (maxY - minY_));
    // The cell side is 1.5 × the square root of the area per site. For 100 sites over a 100 × 100
    // box, the area per site is 100 and the cells are 15 wide, giving a 7 × 7 grid.
    cell_ = std::max(1.f, std::sqrt(area / std::max<size_t>(1, sites_.size())) * 1.5f);
    // The +1 makes room for sites lying exactly on the maximum edge.
    cols_ = static_cast<int>((maxX - minX_) / cell_) + 1;
    rows_ = static_cast<int>((maxY - minY_) / cell_) + 1;
    buckets_.assign(size_t(cols_) * rows_, {});
    for (size_t i = 0; i < sites_.size(); ++i) {
        const int cx = static_cast<int>((sites_[i].x - minX_) / cell_);
        const int cy = static_cast<int>((sites_[i].y - minY_) / cell_);
        buckets_[size_t(cy) * cols_ + cx].push_back(static_cast<int>(i));
    }
}

Voronoi::Hit Voronoi::Query(float x, float y, float cap) const
{
    Hit hit;
    // floor rather than truncation gives points left of or above the grid negative cell indices.
    // visit skips those cells but still measures rings from them.
    const int cx = static_cast<int>(std::floor((x - minX_) / cell_));
    const int cy = static_cast<int>(std::floor((y - minY_) / cell_));
    // Visits only the cells on the boundary of the square ring, ring 0 being the query's own cell,
    // and skips cells outside the grid.
    auto visit = [&](int ring, auto&& onSite) {
        for (int by = cy - ring; by <= cy + ring; ++by) {
            if (by < 0 || by >= rows_)
                continue;
            for (int bx = cx - ring; bx <= cx + ring; ++bx) {
                if (bx < 0 || bx >= cols_ || (std::abs(bx - cx) != ring && std::abs(by - cy) != ring))
                    continue;
                for (int i : buckets_[size_t(by) * cols_ + bx])
                    onSite(i);
            }
        }
    };
    // Nearest site: grow rings of buckets until no closer site can exist.
    float best = 1e30f;
    // Large enough to reach every bucket, even from a query far outside the grid.
    const int maxRing = std::max(cols_, rows_) + std::abs(cx) + std::abs(cy);
    for (int ring = 0; ring <= maxRing; ++ring) {
        visit(ring, [&](int i) {
            const float d = (sites_[i].x - x) * (sites_[i].x - x) + (sites_[i].y - y) * (sites_[i].y - y);
            if (d < best) {
                best = d;
                hit.nearest = i;
            }
        });
        // A site in a later ring lies at least ring cell widths away, so once (ring - 1) cell
        // widths exceed the best distance found, no closer site can remain.
        if (hit.nearest >= 0 && (ring - 1) * cell_ > std::sqrt(best))
            break;
    }
    // Border distance: only sites within nearest + 2 cap can bound it.
    const Point a = sites_[hit.nearest];
    // With the nearest site 10 away and a cap of 4, reach is 18, so with cells 15 wide rings 0 to
    // 2 are searched.
    const float reach = std::sqrt(best) + 2.f * cap;
    const int rings = static_cast<int>(reach / cell_) + 1;
    // Starts at cap, so when no neighbour's border is closer the result reads as at least cap.
    hit.edge = cap;
    for (int ring = 0; ring <= rings; ++ring) {
        visit(ring, [&](int i) {
            if (i == hit.nearest)
                return;
            const Point b = sites_[i];
            const float bx = b.x - a.x, by = b.y - a.y;
            const float len = std::sqrt(bx * bx + by * by);
            // A second site at the same spot has no bisector and is skipped.
            if (len <= 0.f)
                return;
            // Signed distance of the point from the perpendicular bisector of a and b, positive on
            // b's side. Because a is nearest this is at most 0, so -d is the distance to that
            // border.
            const float d = ((x - (a.x + b.x) * 0.5f) * bx + (y - (a.y + b.y) * 0.5f) * by) / len;
            hit.edge = std::min(hit.edge, -d);
        });
    }
    // Clamps the slightly negative values rounding can give for a point lying on a border.
    hit.edge = std::max(0.f, hit.edge);
    return hit;
}

std::vector<Point> JitteredSites(float w, float h, float spacing, float jitter, unsigned long long seed)
{
    Rng rng(seed);
    std::vector<Point> sites;
    // Rows and columns start one spacing before each edge and run past the far edge, so the parts
    // of the w × h area near its edges are closed off by sites outside it.
    for (float y = -spacing; y < h + spacing; y += spacing)
        for (float x = -spacing; x < w + spacing; x += spacing)
            sites.push_back({x + spacing * (0.5f + jitter * rng.RangeF(-0.5, 0.5)),
                             y + spacing * (0.5f + jitter * rng.RangeF(-0.5, 0.5))});
    return sites;
}

} // namespace assetgen
