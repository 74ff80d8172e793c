// One piece by itself: its set-up, flight, lift, fading, quarter turns, and what
// it draws.
#include <cmath>
#include <memory>
#include <vector>

#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "Tools/PUZZLE_TOOLS.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "GAME/GameGlobals.h"
#include "tests/board/BoardTest.h"

using GAME::PUZZLE_PIECES;
// Table units drawn as screen pixels.
const GAME::TABLE_VIEW kNoView{};

// Builds single pieces with a known texture and outline and reads back their outline, so the
// piece's own maths can be checked without cutting a board.
class PieceTest : public BoardTest {
protected:
    // A piece on a 41 x 41 texture whose outline point k is (k, 100 + k).
    std::unique_ptr<PUZZLE_PIECES> Piece(ZST::iPOINT start, ZST::iPOINT dest, int rottata = 0) {
        // A 41 x 41 texture puts the hotspot at (20, 20).
        const ZOT::ZOTTEX tex = zot->TextureCreate(41, 41);
        GAMETOOLS::PillAll(0xFF808080u, tex);
        std::vector<ZST::iPOINT> pts;
        // Each point differs from the others, so the order of points and any turn can be read back
        // from the outline.
        for (int k = 0; k < 24; ++k) pts.emplace_back(k, 100 + k);
        // The head node carries no point; readers start at head->next.
        auto* head = new ZOT::ZOTCUTVECTOR{0, 0, 0, nullptr};
        GAMETOOLS::IpointToCutVector(pts.data(), head, 24);
        auto p = std::make_unique<PUZZLE_PIECES>();
        p->SetPoints(head);
        GAME::PIECE_OPT o;
        o.tex = tex;
        o.rc = ZST::iPOINT(2, 1);
        o.pos = dest;
        o.radius = ZST::iPOINT(30, 30);
        o.startPos = start;
        o.rottata = rottata;
        // InitPiece makes exactly one draw from Game->jrand, for the flight speed.
        p->InitPiece(o);
        return p;
    }
    static std::vector<ZST::fPOINT> Outline(const PUZZLE_PIECES& p) {
        std::vector<ZST::fPOINT> out;
        for (const ZOT::ZOTCUTVECTOR* v = p.pointMass->next; v; v = v->next) out.emplace_back(v->x, v->y);
        return out;
    }
    // Updates until the running quarter turn is over.
    static void FinishTurn(PUZZLE_PIECES& p) {
        // The cap of 100 updates keeps a turn that never ends from hanging the test.
        for (int i = 0; i < 100 && p.inrotation > 0; ++i) p.Update(false);
    }
};

TEST_F(PieceTest, SetUpTurnsTheOutlineAndSendsThePieceToItsRestingPlace) {
    Game->jrand.Seed(77.0f);
    // The copy taken before the piece is built reproduces the speed that InitPiece draws.
    ZOT::ST_RANDOM copy = Game->jrand;
    const auto p = Piece({-300, 900}, {400, 300}, 1);
    const float r = copy.GetRandomF(0.5f, 0.8f, 0);
    EXPECT_EQ(Game->jrand.seed, copy.seed) << "one draw";
    // The gap (400 - -300, 300 - 900) = (700, -600) is scaled by the drawn speed and truncated.
    EXPECT_EQ(p->difference, ZST::iPOINT(static_cast<int>(700 * r), static_cast<int>(-600 * r)));
    EXPECT_EQ(p->destPoint, ZST::iPOINT(400, 300));
    EXPECT_EQ(p->spr->pos.x, -300.0f);
    EXPECT_EQ(p->spr->pos.y, 900.0f);
    EXPECT_EQ(p->spr->HotSpot, ZST::iPOINT(20, 20));
    EXPECT_EQ(p->icol, 2);
    EXPECT_EQ(p->irow, 1);
    EXPECT_EQ(p->show, 1.0f);
    EXPECT_FLOAT_EQ(p->spr->rot, 1.5707964f);
    // Point k = (k, 100 + k), listed from 23 down: a quarter turn makes it (-(100 + k), k).
    const auto out = Outline(*p);
    ASSERT_EQ(out.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        const int k = 23 - i;
        EXPECT_NEAR(out[static_cast<std::size_t>(i)].x, -(100 + k), 1e-4) << k;
        EXPECT_NEAR(out[static_cast<std::size_t>(i)].y, k, 1e-4) << k;
    }
}

// With dt seconds, a step is speed * dt: speed 60 over 0.05 s moves 3 to 103, and speed 50 over
// 1.5 s would reach 175, so it stops on 150 and its speed is cleared.
TEST_F(PieceTest, FlightStopsShortOfTheLastPixelsAndNeverOvershoots) {
    struct Case {
        int dest, speed;
        float dt;
        float x;     // after one update, starting at 100
        int after;   // speed after it
    };
    const Case cases[] = {
        {105, 50, 0.1f, 100, 0},     // closer than 6: stops where it is
        {95, -50, 0.1f, 100, 0},
        {106, 60, 0.05f, 103, 60},   // 6 away still moves
        {50, -50, 0.5f, 75, -50},
        {150, 50, 1.5f, 150, 0},     // would overshoot: lands exactly
        {50, -50, 2.0f, 50, 0},
        {300, 0, 0.5f, 100, 0},      // no speed, no move
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dest);
        auto p = Piece({100, 100}, {100, 100});
        // SetPos overwrites difference with the position, so the speed is set after it.
        p->SetPos(100, 100);
        p->destPoint = ZST::iPOINT(c.dest, 100);
        p->difference = ZST::iPOINT(c.speed, 0);
        SetDt(c.dt);
        // Passing false keeps the piece from fading, as the fading test shows.
        p->Update(false);
        EXPECT_EQ(p->spr->pos.x, c.x);
        EXPECT_EQ(p->difference.x, c.after);
        EXPECT_EQ(p->spr->pos.y, 100.0f);
    }
}

TEST_F(PieceTest, FlightsTakeTheirTimeAndEndAtRest) {
    auto p = Piece({0, 0}, {0, 0});
    p->SetPos(200, 100);
    EXPECT_EQ(p->difference, ZST::iPOINT(200, 100)) << "the speed field holds the position";
    SetDt(0.01f);
    // That stored position is treated as a flight that has already ended, so one update clears it
    // and leaves the piece at 200.
    p->Update(false);
    EXPECT_EQ(p->difference, ZST::iPOINT(0, 0));
    EXPECT_EQ(p->GetPosX(), 200);

    // A one-second move, in steps of 50 ms.
    p->SetDestPoint({500, 400});
    // SetDestPoint stores the gap as a speed per second: (500 - 200, 400 - 100) = (300, 300).
    EXPECT_EQ(p->difference, ZST::iPOINT(300, 300));
    SetDt(0.05f);
    for (int i = 0; i < 10; ++i) p->Update(false);
    // Ten steps of 50 ms are half a second: 200 + 300 * 0.5 = 350.
    EXPECT_NEAR(p->spr->pos.x, 350, 0.01);
    // Twelve more steps bring the piece within 6 of the target, where flight stops and the speed
    // is cleared.
    for (int i = 0; i < 12; ++i) p->Update(false);
    EXPECT_EQ(p->difference, ZST::iPOINT(0, 0));
    EXPECT_LT(std::abs(p->GetPosX() - 500), 6);
    EXPECT_LT(std::abs(p->GetPosY() - 400), 6);

    // Moving keeps destination and turn pivot with the piece.
    p->destPoint = ZST::iPOINT(10, 20);
    p->hx = 1;
    p->strY = 2;
    float x0, y0;
    p->GetPos(&x0, &y0);
    p->Move(5.5f, -3.0f);
    EXPECT_EQ(p->spr->pos.x, x0 + 5.5f);
    EXPECT_EQ(p->spr->pos.y, y0 - 3.0f);
    // The destination moves by the same amount, truncated: (10 + 5.5, 20 - 3) gives (15, 17).
    EXPECT_EQ(p->destPoint, ZST::iPOINT(15, 17));
    EXPECT_EQ(p->hx, 6.5f);
    EXPECT_EQ(p->strY, -1.0f);
}

TEST_F(PieceTest, LiftAndDropTakeHalfASecond) {
    auto p = Piece({0, 0}, {0, 0});
    SetDt(0.3f);
    p->upOrDown = 1;
    // Height rises 2 per second: 0.3 s gives 0.6, and the next step clamps at 1 and clears
    // upOrDown.
    p->Update(false);
    EXPECT_FLOAT_EQ(p->height, 0.6f);
    EXPECT_EQ(p->upOrDown, 1);
    p->Update(false);
    EXPECT_EQ(p->height, 1.0f);
    EXPECT_EQ(p->upOrDown, 0);
    p->upOrDown = -1;
    // Dropping mirrors lifting: two steps bring height back to 0 and clear upOrDown.
    p->Update(false);
    p->Update(false);
    EXPECT_EQ(p->height, 0.0f);
    EXPECT_EQ(p->upOrDown, 0);
}

// With fading on, an ordinary piece loses 1 of show per second (0.5 after 0.5 s) and bottoms out
// at 0, while border or grouped pieces stay at 1; two updates without fading restore it in every
// case.
TEST_F(PieceTest, BorderAndGroupedPiecesNeverFade) {
    struct Case {
        bool borda;
        int nstr;
        float shown;
    };
    for (const Case& c : {Case{false, 0, 0.5f}, Case{true, 0, 1.0f}, Case{false, 3, 1.0f}, Case{true, 3, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.borda << " " << c.nstr);
        auto p = Piece({0, 0}, {0, 0});
        p->borda = c.borda;
        p->nstr = c.nstr;
        SetDt(0.5f);
        p->Update(true);
        EXPECT_FLOAT_EQ(p->show, c.shown);
        for (int i = 0; i < 3; ++i) p->Update(true);
        EXPECT_EQ(p->show, c.shown == 1.0f ? 1.0f : 0.0f);
        p->Update(false);
        p->Update(false);
        EXPECT_EQ(p->show, 1.0f);
    }
}

TEST_F(PieceTest, AQuarterTurnSwingsAboutThePivotAndFourComeBack) {
    auto p = Piece({0, 0}, {0, 0});
    p->SetPos(300, 200);
    const auto start = Outline(*p);
    SetDt(0.02f);

    p->fixedPos = true;
    // A piece fixed in place ignores ChangeRot: no turn starts and the outline stays as it was.
    p->ChangeRot(250, 200);
    EXPECT_EQ(p->inrotation, 0.0f);
    EXPECT_EQ(Outline(*p)[0].x, start[0].x);
    p->fixedPos = false;

    p->ChangeRot(250, 200);
    // The outline takes the new orientation at once, before the sprite has moved.
    EXPECT_EQ(Outline(*p)[0].x, -start[0].y);
    EXPECT_EQ(Outline(*p)[0].y, start[0].x);
    // The sprite angle moves toward the quarter turn over several updates, with inrotation above 0
    // while it runs.
    p->Update(false);
    EXPECT_GT(p->inrotation, 0.0f);
    EXPECT_GT(p->spr->rot, 0.0f);
    EXPECT_LT(p->spr->rot, 1.5708f);
    FinishTurn(*p);
    EXPECT_EQ(p->rottata, 1);
    EXPECT_FLOAT_EQ(p->spr->rot, 1.5708f);
    // (300, 200) turned a quarter clockwise about (250, 200).
    EXPECT_EQ(p->spr->pos.x, 250.0f);
    EXPECT_EQ(p->spr->pos.y, 250.0f);
    EXPECT_EQ(p->destPoint, ZST::iPOINT(250, 250));

    // Four quarter turns about the same pivot bring rottata back to 0 and the position back
    // exactly.
    for (int turn = 0; turn < 3; ++turn) {
        p->ChangeRot(250, 200);
        FinishTurn(*p);
    }
    EXPECT_EQ(p->rottata, 0);
    EXPECT_EQ(p->spr->rot, 0.0f);
    EXPECT_EQ(p->spr->pos.x, 300.0f);
    EXPECT_EQ(p->spr->pos.y, 200.0f);
    const auto back = Outline(*p);
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].x, start[i].x);
        EXPECT_EQ(back[i].y, start[i].y);
    }

    // A piece whose outline was stored unturned gets its turns applied in one go.
    p->rottata = 3;
    // With rottata 3, RotationPoint applies three quarter turns, mapping (x, y) to (y, -x).
    p->RotationPoint();
    EXPECT_EQ(Outline(*p)[0].x, start[0].y);
    EXPECT_EQ(Outline(*p)[0].y, -start[0].x);
}

TEST_F(PieceTest, PieceInFrameWantsTheCentreStrictlyInsideAndThePieceShown) {
    auto p = Piece({0, 0}, {0, 0});
    p->SetPos(100, 100);
    struct Case {
        int x0, y0, x1, y1;
        bool in;
    };
    // Corners may come in either order; a centre on the frame's edge (x0 = 100) or outside it (y0
    // = 101 against 100) is not in.
    for (const Case& c : {Case{50, 50, 150, 150, true}, Case{150, 150, 50, 50, true}, Case{100, 50, 150, 150, false},
                          Case{50, 50, 100, 150, false}, Case{50, 101, 150, 150, false}})
        EXPECT_EQ(p->PieceInFrame(c.x0, c.y0, c.x1, c.y1), c.in) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    p->show = 0.99f;
    // Even a slightly faded piece is not counted as in the frame.
    EXPECT_FALSE(p->PieceInFrame(50, 50, 150, 150));
}

TEST_F(PieceTest, DrawingShowsShadowTintAndGlow) {
    auto p = Piece({0, 0}, {0, 0});
    p->SetPos(300, 200);
    struct Quad {
        float x, y;  // top-left corner
        ZOT::ZOTCOLOR colour;
        ZOT::ZENUM::BLEND_MODE blend;
    };
    const auto draw = [&](auto&& how) {
        // The recorder is cleared first, so each call sees only the quads drawn inside it.
        game.recorder().Clear();
        how();
        std::vector<Quad> out;
        for (const auto& q : Drawn()) out.push_back({q.corners[0].x, q.corners[0].y, q.colour, q.blend});
        return out;
    };
    const auto expect = [](const std::vector<Quad>& got, const std::vector<Quad>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].x, want[i].x) << i;
            EXPECT_EQ(got[i].y, want[i].y) << i;
            EXPECT_EQ(got[i].colour, want[i].colour) << i << std::hex << " " << got[i].colour;
            EXPECT_EQ(got[i].blend, want[i].blend) << i;
        }
    };
    using ZOT::ZENUM::BLEND_NORMAL;
    using ZOT::ZENUM::BLEND_SHADOW;
    // Resting: the shadow 2 pixels down-right at alpha 0.8, then the piece.
    expect(draw([&] {
               // The quad's top-left is the position minus the hotspot: (300 - 20, 200 - 20) =
               // (280, 180), and the shadow alpha 0xCC is 0.8 * 255.
               p->RenderShadow(kNoView);
               p->Render(kNoView);
           }),
           {{282, 182, 0xCC000000u, BLEND_NORMAL}, {280, 180, 0xFFFFFFFFu, BLEND_NORMAL}});
    // Lifted: 12 pixels away at alpha 0.4.
    p->height = 1.0f;
    // Alpha 0x66 is 0.4 * 255.
    expect(draw([&] { p->RenderShadow(kNoView); }), {{292, 192, 0x66000000u, BLEND_NORMAL}});
    p->height = 0;
    // Hover glow and selection tint.
    p->glow = true;
    p->vstr = true;
    // Selection tints the piece itself; the glow is a second quad in the same place drawn with
    // BLEND_SHADOW.
    expect(draw([&] { p->Render(kNoView); }),
           {{280, 180, 0xFF8C8CFFu, BLEND_NORMAL}, {280, 180, 0x14FFFFFFu, BLEND_SHADOW}});
    // A piece placed for good does not glow on the board, but does where it is drawn elsewhere.
    p->vstr = false;
    p->fixedPos = true;
    expect(draw([&] { p->Render(kNoView); }), {{280, 180, 0xFFFFFFFFu, BLEND_NORMAL}});
    // Drawn at a given point, the piece is placed by its hotspot: (50 - 20, 60 - 20) = (30, 40).
    expect(draw([&] { p->Render(50, 60); }), {{30, 40, 0xFFFFFFFFu, BLEND_NORMAL}, {30, 40, 0x14FFFFFFu, BLEND_SHADOW}});
    // The hint pulses with the clock.
    p->help = true;
    const double f = (1 - std::sin(0.005 * Game->jtime.GetCurTime())) * 0.4;
    // The clock may tick between the expected value and the draw, hence the tolerance of one alpha
    // step.
    const auto pulse = draw([&] { p->Render(kNoView); });
    ASSERT_EQ(pulse.size(), 2u);
    EXPECT_EQ(pulse[1].blend, BLEND_SHADOW);
    EXPECT_NEAR(static_cast<double>(pulse[1].colour >> 24), f * 255, 1.0);
    // Fading: drawn see-through, without shadow or glow.
    p->show = 0.5f;
    // Alpha 0x80 is 0.5 * 255 rounded up.
    expect(draw([&] {
               p->RenderShadow(kNoView);
               p->Render(kNoView);
           }),
           {{280, 180, 0x80FFFFFFu, BLEND_NORMAL}});
}
