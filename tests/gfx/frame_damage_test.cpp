// Where a frame differs from the one before: the places of what one frame draws
// and the other does not, small when little changed, and always covering every
// change (a miss would leave a stale piece of picture on screen).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "gfx/ZOTGL/FrameDamage.h"
#include "gfx/ZOTGL/Transforms.h"

using namespace ZOT;

namespace {

constexpr int kW = 640, kH = 480;

// Pixels as the game draws them: x to the right, y down, on a 640 x 480 picture.
Transform Pixels(float dx = 0) {
    return {xform::Identity(), xform::Identity(), glm::translate(glm::ortho(0.0f, float(kW), float(kH), 0.0f, -1.0f, 1.0f), glm::vec3(dx, 0, 0))};
}

struct Quad {
    PixelRect at;
    ZOTCOLOR colour = 0xFFFFFFFFu;
};

// A scene: quads in drawing order, then points of size 8.
struct Scene {
    std::vector<Quad> quads;
    std::vector<glm::vec2> points;
    float shift = 0;  // the whole scene moved right through its transform

    DrawList List() const {
        DrawList list;
        list.SetTransform(Pixels(shift));
        DrawState s;
        s.texture = 7;
        for (const Quad& q : quads) {
            const float x0 = float(q.at.x0), y0 = float(q.at.y0), x1 = float(q.at.x1), y1 = float(q.at.y1);
            const ZOTVERTEX v[4] = {{x0, y0, 0, q.colour, 0, 0}, {x0, y1, 0, q.colour, 0, 1},
                                    {x1, y1, 0, q.colour, 1, 1}, {x1, y0, 0, q.colour, 1, 0}};
            list.AddQuad(v, s);
        }
        for (const glm::vec2& p : points) {
            const ZOTVERTEX v{p.x, p.y, 0, 0xFFFFFFFFu, 0, 0};
            list.AddPoints(&v, 1, 8, s);
        }
        return list;
    }
};

// Fifty quads in a row of rows, none overlapping.
Scene Table() {
    Scene s;
    for (int i = 0; i < 50; ++i) {
        const int x = 20 + (i % 10) * 60, y = 20 + (i / 10) * 60;
        s.quads.push_back({{x, y, x + 40, y + 40}});
    }
    return s;
}

bool Covered(const Damage& d, const PixelRect& r) {
    for (const PixelRect& had : d.Rects())
        if (had.x0 <= r.x0 && had.y0 <= r.y0 && had.x1 >= r.x1 && had.y1 >= r.y1) return true;
    return false;
}

}  // namespace

TEST(FrameDamage, CoversEveryChangeAndLittleElse) {
    struct Case {
        std::string what;
        std::function<void(Scene&)> change;
        std::vector<PixelRect> covered;  // each inside one damaged rectangle
        long long most;                  // pixels damaged at most
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}, {}, 0},
        {"a quad moved",
         [](Scene& s) { s.quads[12].at = {300, 400, 340, 440}; },
         {{140, 80, 180, 120}, {300, 400, 340, 440}},
         2 * 45 * 45},
        {"a quad in the middle lifted to the top (a piece picked up)",
         [](Scene& s) {
             const Quad q = s.quads[20];
             s.quads.erase(s.quads.begin() + 20);
             s.quads.push_back(q);
         },
         {{20, 140, 60, 180}},
         45 * 45},
        {"a quad's colour",
         [](Scene& s) { s.quads[49].colour = 0x80FFFFFFu; },
         {{560, 260, 600, 300}},
         45 * 45},
        {"a spark appears", [](Scene& s) { s.points.push_back({200, 450}); }, {{196, 446, 204, 454}}, 14 * 14},
        {"everything moved by its transform",
         [](Scene& s) { s.shift = 3; },
         {{20, 20, 603, 300}},
         kW * kH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene before = Table(), after = Table();
        c.change(after);
        const Damage d = FindDamage(before.List(), after.List(), kW, kH);
        for (const PixelRect& r : c.covered) EXPECT_TRUE(Covered(d, r)) << r.x0 << "," << r.y0;
        EXPECT_LE(d.Area(), c.most);
        EXPECT_LE(d.Rects().size(), static_cast<std::size_t>(Damage::kMaxRects));
    }
}

TEST(FrameDamage, ManyScatteredChangesStayAFewRectanglesThatCoverThemAll) {
    Scene before = Table(), after = Table();
    for (int i = 0; i < 50; i += 3) after.quads[static_cast<std::size_t>(i)].colour = 0xFF00FF00u;
    const Damage d = FindDamage(before.List(), after.List(), kW, kH);
    EXPECT_LE(d.Rects().size(), static_cast<std::size_t>(Damage::kMaxRects));
    for (int i = 0; i < 50; i += 3) EXPECT_TRUE(Covered(d, after.quads[static_cast<std::size_t>(i)].at)) << i;
    // Clipped to the picture, however far a primitive reaches.
    Damage edge(kW, kH);
    edge.Add({-50, -50, 10000, 20});
    EXPECT_EQ(edge.Rects(), (std::vector<PixelRect>{{0, 0, kW, 20}}));
}
