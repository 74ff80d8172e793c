// The nine-tile frame: where each tile lands for a size and a centre, how the
// pictures repeat, and which tiles are drawn in which order.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "gfx/HELPERS/ZTILE_MAP_9.h"
#include "tests/widgets/WidgetTest.h"

using namespace ZOT;
using GAME::ZTILE_MAP_9;

namespace {

// A tile's drawn rectangle from its first corner to its third, as Draw reads them; the defaulted
// equality lets EXPECT_EQ compare whole rectangles, and the stream operator prints them when a
// comparison fails.
struct Rect {
    float x1, y1, x2, y2;
    bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Rect& r) {
    return o << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ")";
}

// Tile names are row then column, 11 top-left to 33 bottom-right, in the same order as each case's
// tiles array.
constexpr int kNames[9] = {11, 12, 13, 21, 22, 23, 31, 32, 33};

class TileMapTest : public WidgetTest {
protected:
    // Nine 32 x 32 tiles, or a top-left corner of its own size.
    std::unique_ptr<ZTILE_MAP_9> Make(int corner11 = 32) {
        // Eight tiles share one 32 x 32 picture; the top-left gets its own, so a case can give it
        // another size.
        const std::string s = Picture(32, 32), c = Picture(corner11, corner11);
        return std::make_unique<ZTILE_MAP_9>(c.c_str(), s.c_str(), s.c_str(), s.c_str(), s.c_str(), s.c_str(),
                                             s.c_str(), s.c_str(), s.c_str());
    }
    // Each drawn tile's rectangle by its name, in drawing order.
    std::vector<std::pair<int, Rect>> Draw(ZTILE_MAP_9& f) {
        // Maps each tile's texture back to its name; names.at throws for a drawn primitive whose
        // texture is none of the nine.
        std::map<ZOTTEX, int> names;
        for (int k : kNames) names[Tile(f, k).GetTexture()] = k;
        game.recorder().Clear();
        f.Render(0);
        std::vector<std::pair<int, Rect>> out;
        for (const RecordedPrimitive& p : Drawn())
            out.emplace_back(names.at(p.texture), Rect{p.corners[0].x, p.corners[0].y, p.corners[2].x, p.corners[2].y});
        return out;
    }
    static ZSPRITE& Tile(ZTILE_MAP_9& f, int k) {
        ZSPRITE* const all[9] = {f.spr11.get(), f.spr12.get(), f.spr13.get(), f.spr21.get(), f.spr22.get(),
                                 f.spr23.get(), f.spr31.get(), f.spr32.get(), f.spr33.get()};
        // Name 23 gives (2 - 1) * 3 + 3 - 1 = 5, the sixth pointer, spr23.
        return *all[(k / 10 - 1) * 3 + k % 10 - 1];
    }
};

// Compares the texture coordinates of the first and third vertices, the same two corners Draw
// reads as a tile's rectangle.
void ExpectTexels(const ZSPRITE& s, float u0, float v0, float u1, float v1, const char* what) {
    EXPECT_FLOAT_EQ(s.data.v[0].tx, u0) << what;
    EXPECT_FLOAT_EQ(s.data.v[0].ty, v0) << what;
    EXPECT_FLOAT_EQ(s.data.v[2].tx, u1) << what;
    EXPECT_FLOAT_EQ(s.data.v[2].ty, v1) << what;
}

}  // namespace

TEST_F(TileMapTest, SizeThenCentreLaysTheTilesOut) {
    struct Case {
        const char* what;
        // The top-left tile's side; at 48 the middle row starts at 298 and the middle column at
        // 348, while the 32-pixel tiles beside the corner are centred on it: the top edge at
        // 258..290 within 250..298, the left edge at 308..340 within 300..348.
        int corner11;
        std::function<void(ZTILE_MAP_9&)> layout;
        Rect tiles[9];  // 11, 12, 13, 21, 22, 23, 31, 32, 33
    };
    // In the first case the box spans 300..500 by 250..350 around (400, 300), and the 32-pixel
    // corners leave the edges 136 wide and 36 high; at 201 x 101 the halves truncate to 100 and
    // 50, so the middle tiles run 137 and 37 long while the right and bottom tiles still start at
    // 468 and 318.
    const Case cases[] = {
        {"200 x 100 at (400, 300)", 32, [](ZTILE_MAP_9& f) { f.SetSizePix(200, 100); f.SetPos(400, 300); },
         {{300, 250, 332, 282}, {332, 250, 468, 282}, {468, 250, 500, 282},
          {300, 282, 332, 318}, {332, 282, 468, 318}, {468, 282, 500, 318},
          {300, 318, 332, 350}, {332, 318, 468, 350}, {468, 318, 500, 350}}},
        {"too small: raised to the corners", 32, [](ZTILE_MAP_9& f) { f.SetSizePix(10, 10); f.SetPos(400, 300); },
         {{368, 268, 400, 300}, {400, 268, 400, 300}, {400, 268, 432, 300},
          {368, 300, 400, 300}, {400, 300, 400, 300}, {400, 300, 432, 300},
          {368, 300, 400, 332}, {400, 300, 400, 332}, {400, 300, 432, 332}}},
        {"odd size: placed by truncated halves", 32, [](ZTILE_MAP_9& f) { f.SetSizePix(201, 101); f.SetPos(400, 300); },
         {{300, 250, 332, 282}, {332, 250, 469, 282}, {468, 250, 500, 282},
          {300, 282, 332, 319}, {332, 282, 469, 319}, {468, 282, 500, 319},
          {300, 318, 332, 350}, {332, 318, 469, 350}, {468, 318, 500, 350}}},
        {"larger top-left corner: the outer box is centred", 48,
         [](ZTILE_MAP_9& f) { f.SetSizePix(200, 100); f.SetPos(400, 300); },
         {{300, 250, 348, 298}, {348, 258, 468, 290}, {468, 258, 500, 290},
          {308, 298, 340, 318}, {348, 298, 468, 318}, {468, 298, 500, 318},
          {308, 318, 340, 350}, {348, 318, 468, 350}, {468, 318, 500, 350}}},
        {"grown from the top-left, height kept above the minimum", 32,
         [](ZTILE_MAP_9& f) {
             f.SetSizePix(200, 100);
             f.SetPos(400, 300);
             // Adds 20 to the width and -100 to the height: 220 wide spans 290..510, and height 0
             // is raised to the 64 of two corners, 268..332, both around (400, 300).
             f.ResizePix(20, -100);
         },
         {{290, 268, 322, 300}, {322, 268, 478, 300}, {478, 268, 510, 300},
          {290, 300, 322, 300}, {322, 300, 478, 300}, {478, 300, 510, 300},
          {290, 300, 322, 332}, {322, 300, 478, 332}, {478, 300, 510, 332}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = Make(c.corner11);
        c.layout(*f);
        std::map<int, Rect> drawn;
        for (const auto& [k, r] : Draw(*f)) drawn[k] = r;
        // Nine distinct names means every tile was drawn; a tile missed or drawn twice leaves
        // fewer keys.
        ASSERT_EQ(drawn.size(), 9u);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(drawn[kNames[i]], c.tiles[i]) << "tile " << kNames[i];
    }
}

TEST_F(TileMapTest, EdgesAndCentreRepeatWhileCornersStayInset) {
    auto f = Make();
    for (int pass = 0; pass < 2; ++pass) {  // the same layout again changes nothing
        SCOPED_TRACE(pass);
        f->SetSizePix(200, 100);
        f->SetPos(400, 300);
        // The centre repeats its picture 136 / 32 = 4.25 times across and 36 / 32 = 1.125 down;
        // edges repeat only along their length and keep the 0.005 inset across it, and corners
        // keep it on both axes.
        ExpectTexels(*f->spr22, 0, 0, 4.25f, 1.125f, "centre: 136 x 36 over 32 x 32");
        ExpectTexels(*f->spr12, 0.005f, 0.005f, 4.25f, 0.995f, "top edge");
        ExpectTexels(*f->spr21, 0.005f, 0.005f, 0.995f, 1.125f, "left edge");
        for (int k : {11, 13, 31, 33}) ExpectTexels(Tile(*f, k), 0.005f, 0.005f, 0.995f, 0.995f, "corner");
        EXPECT_EQ(f->pos.x, 400);
        EXPECT_EQ(f->pos.y, 300);
    }
}

TEST_F(TileMapTest, MiddleRowDrawsLastAndSwitchedOffTilesNotAtAll) {
    auto f = Make();
    f->SetSizePix(200, 100);
    f->SetPos(400, 300);
    std::vector<int> order;
    for (const auto& [k, r] : Draw(*f)) order.push_back(k);
    // Bottom row, top row, then the middle row last.
    EXPECT_EQ(order, (std::vector<int>{31, 32, 33, 11, 12, 13, 21, 22, 23}));

    // 40 names no tile; the order below shows it switches none off.
    f->DisableSprite(40);
    f->DisableSprite(22);
    f->SetColor(0x80FFFFFFu);
    f->SetSizePix(200, 100);  // the switched-off centre still sizes the layout
    f->SetPos(400, 300);
    order.clear();
    for (const auto& [k, r] : Draw(*f)) {
        order.push_back(k);
        if (k == 21) {
            EXPECT_EQ(r, (Rect{300, 282, 332, 318}));
        }
    }
    EXPECT_EQ(order, (std::vector<int>{31, 32, 33, 11, 12, 13, 21, 23}));
    // SetColor reaches every tile still drawn.
    for (const RecordedPrimitive& p : Drawn()) EXPECT_EQ(p.colour, 0x80FFFFFFu);
}
