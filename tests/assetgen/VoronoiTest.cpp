/*
 * Compares Voronoi::Query against a brute-force search over 300 seeded random sites, probing 2000
 * points inside, near and outside the sites' box. The nearest site must match exactly, and the
 * reported edge distance must agree within 1e-3 after clamping and the cap.
 */
#include "Rng.h"
#include "Voronoi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace assetgen;

TEST(Voronoi, AgreesWithBruteForce)
{
    // The fixed seed makes the sites and probes identical on every run.
    Rng rng(7);
    std::vector<Point> sites;
    for (int i = 0; i < 300; ++i)
        sites.push_back({rng.RangeF(0, 400), rng.RangeF(0, 300)});
    const Voronoi v(sites);
    const float cap = 6.f;
    // Points inside, near the edges and well outside the sites' box.
    for (int k = 0; k < 2000; ++k) {
        const float x = rng.RangeF(-60, 460), y = rng.RangeF(-60, 360);
        size_t best = 0;
        float bestD = 1e30f;
        for (size_t i = 0; i < sites.size(); ++i) {
            const float d = std::hypot(sites[i].x - x, sites[i].y - y);
            if (d < bestD) {
                bestD = d;
                best = i;
            }
        }
        float edge = cap;
        for (size_t i = 0; i < sites.size(); ++i) {
            if (i == best)
                continue;
            const Point a = sites[best], b = sites[i];
            const float len = std::hypot(b.x - a.x, b.y - a.y);
            // The signed distance from the probe to the perpendicular bisector of best and site i
            // is positive on best's side. The minimum over all other sites is the distance to the
            // nearest cell edge, and starting from cap limits it to 6.
            edge = std::min(edge, -((x - (a.x + b.x) / 2) * (b.x - a.x) + (y - (a.y + b.y) / 2) * (b.y - a.y)) / len);
        }
        const Voronoi::Hit hit = v.Query(x, y, cap);
        ASSERT_EQ(hit.nearest, static_cast<int>(best)) << x << "," << y;
        ASSERT_NEAR(hit.edge, std::max(0.f, edge), 1e-3f) << x << "," << y;
    }
}
