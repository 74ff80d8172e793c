#pragma once

#include <vector>

namespace assetgen {

struct Point {
    float x = 0.f, y = 0.f;
};

// Nearest-site queries over a fixed set of sites, bucketed on a grid so a
// whole picture can be classified pixel by pixel.
class Voronoi {
public:
    explicit Voronoi(std::vector<Point> sites);

    struct Hit {
        int nearest = -1;
        float edge = 0.f;  // distance to the cell's border, at most the cap
    };
    // `cap` bounds the border distance that must be exact; beyond it the
    // answer is just "at least cap", which keeps the search small.
    Hit Query(float x, float y, float cap) const;

    const std::vector<Point>& Sites() const { return sites_; }

private:
    std::vector<Point> sites_;
    float minX_ = 0.f, minY_ = 0.f, cell_ = 1.f;
    int cols_ = 1, rows_ = 1;
    std::vector<std::vector<int>> buckets_;
};

// Jittered grid of sites covering w x h with the given spacing.
std::vector<Point> JitteredSites(float w, float h, float spacing, float jitter, unsigned long long seed);

} // namespace assetgen
