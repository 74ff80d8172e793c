// Cutting: every piece's texture and outline, the random layout and its order of
// draws, and the same puzzle every time.
#include <bit>
#include <cmath>
#include <cstdint>
#include <set>

#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/board/BoardTest.h"

using GAME::PUZZLE_PIECES;

namespace {

// Folds 64-bit values into one running hash a byte at a time, lowest byte first: each byte is
// xored in and the result multiplied by a fixed odd constant, so the order of Add calls changes
// the result as much as the values do.
struct Hash {
    std::uint64_t h = 1469598103934665603ull;
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xFF)) * 1099511628211ull;
    }
    // Hashes the float's exact bit pattern, widened to 64 bits, so a change in the last bit of a
    // coordinate changes the hash, and 0.0f and -0.0f hash differently.
    void AddFloat(float f) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
};

}  // namespace

class CutTest : public BoardTest {
protected:
    // Everything a cut produces that the player could tell apart.
    std::uint64_t CutHash(const std::string& picture, int minCount, float distortion, bool rotata) {
        auto board = Board(picture, minCount, distortion, rotata);
        // Pieces and the preview grid are read only after Narezator has cut the board.
        board->Narezator();
        Hash hash;
        // The hash depends on order, so pieces listed in a different order count as a different
        // cut even with identical pieces.
        for (const PUZZLE_PIECES* p : board->regularList) {
            for (const std::uint32_t px : Pixels(p->spr->GetTexture())) hash.Add(px);
            // The walk starts at pointMass->next because the head node carries no outline point.
            for (const ZOT::ZOTCUTVECTOR* v = p->pointMass->next; v; v = v->next) {
                hash.Add(static_cast<std::uint64_t>(v->id));
                hash.AddFloat(v->x);
                hash.AddFloat(v->y);
            }
            hash.Add(static_cast<std::uint64_t>(p->rottata));
            // Packs x into the high 32 bits and y into the low 32; y goes through uint32 so a
            // negative value does not sign-extend over x, e.g. (3, -1) packs to
            // 0x00000003FFFFFFFF.
            hash.Add(static_cast<std::uint64_t>(p->destPoint.x) << 32 | static_cast<std::uint32_t>(p->destPoint.y));
            hash.AddFloat(p->spr->pos.x);
            hash.AddFloat(p->spr->pos.y);
        }
        for (const std::uint32_t px : Pixels(board->frameGrid->GetTexture())) hash.Add(px);
        return hash.h;
    }
};

// The cut must depend only on the picture and settings: reseeding the game's generator, drawing
// from it and cutting another puzzle in between leave the hash unchanged.
TEST_F(CutTest, TheSamePictureIsCutTheSameWayWhateverRanBefore) {
    const std::string picture = Picture(640, 480);
    const std::uint64_t first = CutHash(picture, 4, 1.0f, true);
    // Other draws, another seed and another puzzle in between.
    Game->jrand.Seed(12345.0f);
    for (int i = 0; i < 777; ++i) Game->Rand(0, 1000);
    CutHash(Picture(500, 700), 3, 0.3f, false);
    EXPECT_EQ(CutHash(picture, 4, 1.0f, true), first);
    // These two show the hash notices distortion and rotation, so the equality above is not
    // trivially true.
    EXPECT_NE(CutHash(picture, 4, 0.5f, true), first);
    EXPECT_NE(CutHash(picture, 4, 1.0f, false), first);
}

TEST_F(CutTest, LayoutIsDrawnPieceByPieceInAFixedOrder) {
    // An 800 x 600 picture with a minimum of 3 gives 4 x 3 cells of 200 x 200, so 12 pieces.
    auto board = Board(Picture(800, 600), 3, 1.0f, true);
    board->Narezator();
    ASSERT_EQ(board->regularList.size(), 12u);
    // The same draws by hand: the places around the target shuffled, then per
    // piece its turn, fly-in angle and fly-in speed.
    ZOT::ST_RANDOM r;
    const GAME::TABLE_VIEW& v = board->view;
    std::vector<ZST::fPOINT> places = GAME::FreePlaces(v.ToTable(board->tableArea), {{800, 600}, {200, 200}, 12},
                                                        v.ToTable(board->pocketCorner));
    ASSERT_GE(places.size(), 12u);
    // Shuffles from the back: position i - 1 swaps with a drawn index in [0, i - 1], and all these
    // draws come before any per-piece draw.
    for (std::size_t i = places.size(); i > 1; --i)
        std::swap(places[i - 1], places[static_cast<std::size_t>(r.GetRandomI(0, static_cast<int>(i) - 1, 0))]);
    const ZST::fPOINT middle = v.ToTable(ZST::fPOINT(512, 384));
    const float flyR = (512 + 200) / v.scale;
    // Three draws per piece in regularList order (turn, angle, speed); reordering them shifts
    // every later value.
    for (const PUZZLE_PIECES* p : board->regularList) {
        SCOPED_TRACE(testing::Message() << p->icol << "," << p->irow);
        EXPECT_EQ(p->rottata, r.GetRandomI(0, 3, 0));
        // Places are indexed row-major with 4 columns, so piece (col 1, row 2) takes place 9.
        const ZST::fPOINT place = places[static_cast<std::size_t>(p->irow * 4 + p->icol)];
        // The destination is rounded to nearest, while the start below is truncated toward zero by
        // the cast.
        const int x = static_cast<int>(std::lround(place.x)), y = static_cast<int>(std::lround(place.y));
        EXPECT_EQ(p->destPoint, ZST::iPOINT(x, y));
        // The angle lies on a full turn, and the start point sits flyR table units from the middle
        // along it.
        const float a = r.GetRandomF(0, 6.2831855f, 0);
        const ZST::iPOINT start(static_cast<int>(middle.x + std::cos(a) * flyR),
                                static_cast<int>(middle.y + std::sin(a) * flyR));
        EXPECT_EQ(p->spr->pos.x, static_cast<float>(start.x));
        EXPECT_EQ(p->spr->pos.y, static_cast<float>(start.y));
        const float speed = r.GetRandomF(0.5f, 0.8f, 0);
        // Each component is the displacement times the speed, truncated: a gap of 100 at speed
        // 0.65 gives 65.
        EXPECT_EQ(p->difference, ZST::iPOINT(static_cast<int>(static_cast<float>(x - start.x) * speed),
                                             static_cast<int>(static_cast<float>(y - start.y) * speed)));
        // The sprite angle is the number of quarter turns times a quarter turn in radians.
        EXPECT_FLOAT_EQ(p->spr->rot, static_cast<float>(p->rottata) * 1.5707964f);
    }
}

TEST_F(CutTest, EveryPieceHoldsItsOwnCellOfThePicture) {
    const std::string picture = Picture(800, 600);
    auto board = Board(picture, 3, 1.0f);
    board->Narezator();
    const auto source = Pixels(board->frame->GetTexture());
    // Cell 200 x 200, margins 2 * 40 + 2 * 60: textures of 401 x 401.
    for (const PUZZLE_PIECES* p : board->regularList) {
        SCOPED_TRACE(testing::Message() << p->icol << "," << p->irow);
        EXPECT_EQ(p->radius, ZST::iPOINT(200, 200));
        // Only the outer ring of the 4 x 3 grid is border: column 0 or 3, row 0 or 2.
        EXPECT_EQ(p->borda, p->icol == 0 || p->irow == 0 || p->icol == 3 || p->irow == 2);
        const auto px = Pixels(p->spr->GetTexture());
        ASSERT_EQ(px.size(), 401u * 401u);
        int opaque = 0;
        // A pixel counts as opaque only when its top (alpha) byte is 255.
        for (const std::uint32_t v : px) opaque += (v >> 24) == 255;
        // Ears add to the cell's area and sockets take from it, so the opaque count must stay
        // between 70% and 140% of one cell.
        EXPECT_GT(opaque, 200 * 200 * 7 / 10);
        EXPECT_LT(opaque, 200 * 200 * 14 / 10);
        // The cell's centre, far from any edge, is the picture's pixel unchanged.
        const int cx = p->icol * 200 + 100, cy = p->irow * 200 + 100;
        // Row-major with width 401, index 201 * 401 + 201 is texture pixel (201, 201).
        EXPECT_EQ(px[201 * 401 + 201], source[static_cast<std::size_t>(cy * 800 + cx)]);
        // The outline list runs from point 23 down to 0, relative to the cell centre.
        int id = 23;
        for (const ZOT::ZOTCUTVECTOR* v = p->pointMass->next; v; v = v->next, --id) {
            ASSERT_EQ(v->id, id);
            const ZST::iPOINT& q =
                board->pointsPieces[static_cast<std::size_t>((p->irow * 4 + p->icol) * 24 + id)];
            EXPECT_EQ(v->x, static_cast<float>(q.x));
            EXPECT_EQ(v->y, static_cast<float>(q.y));
        }
        // Ending at -1 proves exactly 24 nodes, with none missing or extra.
        EXPECT_EQ(id, -1);
    }
}

TEST_F(CutTest, TheCornerPieceStopsStraightAtThePictureEdge) {
    auto board = Board(Picture(800, 600), 3, 1.0f);
    board->Narezator();
    const auto px = Pixels(board->regularList[0]->spr->GetTexture());
    // Picture pixel (0, 0) lies at 201 - 100 = 101 in both directions of the texture.
    const int edge = 101;
    int onEdge = 0;
    for (int y = 0; y < 401; ++y) {
        for (int x = 0; x < 401; ++x) {
            const bool shown = (px[static_cast<std::size_t>(y * 401 + x)] >> 24) != 0;
            // Anything above row 101 or left of column 101 lies outside the picture and must stay
            // transparent.
            if (y < edge || x < edge) {
                EXPECT_FALSE(shown) << x << "," << y;
            }
            // For x below 101 shown is already false, so this counts texture columns 101 to 250:
            // the first 150 of the 200 top-row pixels, which must all be shown on a straight side.
            if (y == edge && x < edge + 150) onEdge += shown;
        }
    }
    EXPECT_EQ(onEdge, 150);
}

TEST_F(CutTest, TheBorderRingRunsClockwiseFromTheTopLeftCorner) {
    auto board = Board(Picture(800, 600), 3, 0.0f);
    board->Narezator();
    const std::vector<ZST::iPOINT> ring = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1},
                                           {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    ASSERT_EQ(board->borderList.size(), ring.size());
    // Ten pieces, 2 * (4 + 3 - 2), go round a 4 x 3 grid's border.
    ASSERT_EQ(ring.size(), static_cast<std::size_t>(2 * (board->countPieceX + board->countPieceY - 2)));
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // The order runs along the top left to right, down the right column, back along the
        // bottom, then up the left column.
        EXPECT_EQ(ZST::iPOINT(board->borderList[i]->icol, board->borderList[i]->irow), ring[i]) << i;
        EXPECT_TRUE(board->borderList[i]->borda);
    }
}
