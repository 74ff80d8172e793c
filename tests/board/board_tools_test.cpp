// The player's aids on the board: the hint, sorting, the border-only view, the
// pocket, the floating preview and the magnifier, worked through the mouse as the
// player works them where the mouse reaches them.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_FLUING_FRAME.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_POCKET.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/board/BoardTest.h"

using GAME::FLUING_FRAME;
using GAME::PUZZLE_PIECES;
using GAME::PUZZLE_PIECES_SYSTEM;

namespace {

// The pocket's corner piece is 40 x 40, its button's frames 48 x 48; the
// preview's buttons have 32 x 32 frames. On the 1024 x 768 screen the open
// pocket is 614 x 460 and its corner piece rests at (574, 420).
constexpr int kCorner = 40, kPocketButton = 48, kPreviewButton = 32;
constexpr ZST::iPOINT kButtonAt{kPocketButton / 2, kPocketButton / 2};

class ToolsTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Pack(C_NAME_PACK_POCKET, C_PAS_POCKET,
             {{chPOCKETFIX, {kCorner, kCorner}},
              {chPOCKETTILEW, {64, kCorner}},
              {chPOCKETTILEH, {kCorner, 64}},
              {chPOCKETTILEWH, {64, 64}},
              {chBTNPOCKET, {4 * kPocketButton, kPocketButton}}});
        const ZST::iPOINT strip{4 * kPreviewButton, kPreviewButton};
        Pack(C_NAME_PACK_LEVEL, C_PAS_LEVEL, {{chX1, strip}, {chX2, strip}, {chX3, strip}, {chX, strip}});
    }

    // A 4 x 3 puzzle at rest on the table.
    std::unique_ptr<PUZZLE_PIECES_SYSTEM> Settled() {
        auto board = Playing(Picture(400, 300), 3, false);
        player.Wait(2.5f);
        return board;
    }

    static bool Returned(int result) {
        return std::find(Results().begin(), Results().end(), result) != Results().end();
    }

    // The pieces the hint shows.
    static std::vector<PUZZLE_PIECES*> Hinted(const PUZZLE_PIECES_SYSTEM& board) {
        std::vector<PUZZLE_PIECES*> out;
        std::copy_if(board.pieceList.begin(), board.pieceList.end(), std::back_inserter(out),
                     [](const PUZZLE_PIECES* p) { return p->help; });
        return out;
    }

    // Where the (unturned) piece was drawn in the last frame: its own picture,
    // not its shadow or glow.
    ZST::fPOINT DrawnAt(const PUZZLE_PIECES* p) {
        for (const ZOT::RecordedPrimitive& q : Drawn()) {
            if (q.texture != p->spr->GetTexture() || q.colour != 0xFFFFFFFFu) continue;
            return ZST::fPOINT(q.corners[0].x + static_cast<float>(p->spr->HotSpot.x),
                               q.corners[0].y + static_cast<float>(p->spr->HotSpot.y));
        }
        ADD_FAILURE() << "piece not drawn";
        return {};
    }

    static bool Takeable(PUZZLE_PIECES_SYSTEM& board, const PUZZLE_PIECES* p) {
        ZST::iPOINT at;
        return ScriptedPlayer::GrabPoint(board, p, &at);
    }

    // A piece on the table and a point where a press takes it, beyond the reach
    // of the open pocket.
    ZST::iPOINT GrabOnTable(PUZZLE_PIECES_SYSTEM& board, PUZZLE_PIECES** piece) {
        for (PUZZLE_PIECES* p : board.pieceList) {
            ZST::iPOINT at;
            if (p->vk == 0 && ScriptedPlayer::GrabPoint(board, p, &at) &&
                (at.x > board.pocket->w || at.y > board.pocket->h)) {
                *piece = p;
                return at;
            }
        }
        ADD_FAILURE() << "no piece beyond the pocket";
        return {};
    }
};

bool Neighbours(const PUZZLE_PIECES* a, const PUZZLE_PIECES* b) {
    return std::abs(a->icol - b->icol) + std::abs(a->irow - b->irow) == 1;
}

TEST_F(ToolsTest, TheHintShowsTwoTrueNeighboursAwayFromTheRowsAndColumnsOfTheLastHint) {
    auto board = Playing(Picture(640, 480), 6, false);
    player.Wait(2.5f);
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(testing::Message() << "hint " << k);
        const ZST::iPOINT last1 = board->oldHelp1, last2 = board->oldHelp2;
        ASSERT_TRUE(board->Help());
        const std::vector<PUZZLE_PIECES*> shown = Hinted(*board);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_TRUE(Neighbours(shown[0], shown[1]));
        EXPECT_TRUE(board->help);
        EXPECT_EQ(board->regH, k);
        // Both on top of the table, the first one never in a row or column of the last hint.
        EXPECT_TRUE(board->pieceList[0]->help && board->pieceList[1]->help);
        const PUZZLE_PIECES* first = board->pieceList[1];
        EXPECT_EQ(board->oldHelp1, ZST::iPOINT(first->icol, first->irow));
        for (const ZST::iPOINT last : {last1, last2}) {
            EXPECT_NE(first->icol, last.x);
            EXPECT_NE(first->irow, last.y);
        }
        board->HelpOff();
        EXPECT_TRUE(Hinted(*board).empty());
    }
}

TEST_F(ToolsTest, TheHintOffersOnlyWhatThePlayerMayTake) {
    struct Case {
        const char* name;
        std::function<void(PUZZLE_PIECES_SYSTEM&)> setUp;
        bool found;
        std::function<bool(const PUZZLE_PIECES*)> eachShown;
    };
    const Case cases[] = {
        {"the finished picture has nothing to hint", [](PUZZLE_PIECES_SYSTEM& b) { b.regF = 1; }, false, nullptr},
        {"the border-only view hints border pieces",
         [](PUZZLE_PIECES_SYSTEM& b) { b.renderborder = true; }, true,
         [](const PUZZLE_PIECES* p) { return p->borda; }},
        // All but the inner pair (1, 1)-(2, 1) lie in the closed pocket.
        {"pieces in the closed pocket are not hinted",
         [](PUZZLE_PIECES_SYSTEM& b) {
             for (PUZZLE_PIECES* p : b.pieceList) p->vk = p->irow == 1 && (p->icol == 1 || p->icol == 2) ? 0 : 1;
         },
         true, [](const PUZZLE_PIECES* p) { return p->vk == 0; }},
        {"in the open pocket they are",
         [](PUZZLE_PIECES_SYSTEM& b) {
             b.pocket->show = true;
             for (PUZZLE_PIECES* p : b.pieceList) p->vk = 1;
         },
         true, [](const PUZZLE_PIECES* p) { return p->vk != 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = Settled();
        c.setUp(*board);
        for (int k = 0; k < 4; ++k) {
            // No row or column is kept free of the last hint here.
            board->oldHelp1 = board->oldHelp2 = ZST::iPOINT(-1, -1);
            ASSERT_EQ(board->Help(), c.found);
            const std::vector<PUZZLE_PIECES*> shown = Hinted(*board);
            ASSERT_EQ(shown.size(), c.found ? 2u : 0u);
            for (const PUZZLE_PIECES* p : shown) EXPECT_TRUE(c.eachShown(p));
        }
        EXPECT_EQ(board->regH, c.found ? 4 : 0);
    }
    // A board that has not been cut has no pieces to choose from.
    EXPECT_FALSE(Board(Picture(400, 300), 3, 0)->Help());
}

TEST_F(ToolsTest, SortingLaysLoosePiecesInRowsAroundTheTargetAndLeavesGroupsAndThePocket) {
    auto board = Settled();
    const auto piece = [&](int i) { return board->regularList[static_cast<std::size_t>(i)]; };
    // Ten pieces on the table (one group of two among them) and two in the pocket.
    piece(5)->nstr = piece(6)->nstr = 7;
    piece(9)->vk = piece(10)->vk = 1;
    std::vector<ZST::iPOINT> before;
    for (const PUZZLE_PIECES* p : board->regularList) before.push_back(p->destPoint);
    board->Sort();
    EXPECT_TRUE(board->regGovno2);
    for (const int i : {5, 6, 9, 10}) EXPECT_EQ(piece(i)->destPoint, before[static_cast<std::size_t>(i)]) << i;
    std::vector<PUZZLE_PIECES*> sorted;
    for (const int i : {0, 1, 2, 3, 4, 7, 8, 11}) sorted.push_back(piece(i));
    ExpectApart(sorted, true);
    // On the table around the 400 x 300 target, never on it.
    for (const PUZZLE_PIECES* p : sorted) {
        SCOPED_TRACE(testing::Message() << "piece " << p->icol << "," << p->irow);
        const GAME::TABLE_RECT box = CellBox(p, true);
        EXPECT_TRUE(box.x1 <= -200 || box.x0 >= 200 || box.y1 <= -150 || box.y0 >= 150);
        EXPECT_GE(box.x0, board->startclip.x);
        EXPECT_LE(box.x1, board->endclip.x);
        EXPECT_GE(box.y0, board->startclip.y);
        EXPECT_LE(box.y1, board->endclip.y);
    }
    // They fly there, and stop within a few units.
    player.Wait(1.2f);
    EXPECT_NEAR(piece(11)->GetPosX(), piece(11)->destPoint.x, 6);
    EXPECT_NEAR(piece(11)->GetPosY(), piece(11)->destPoint.y, 6);
}

TEST_F(ToolsTest, SortingWithFewPiecesOnTheTableMovesOnlyThose) {
    auto board = Playing(Picture(300, 300), 2, false);
    player.Wait(2.5f);
    ASSERT_EQ(board->regularList.size(), 4u);
    const auto piece = [&](int i) { return board->regularList[static_cast<std::size_t>(i)]; };
    // Two on the table, two in the pocket.
    piece(1)->vk = piece(2)->vk = 1;
    const ZST::iPOINT pocket1 = piece(1)->destPoint, pocket2 = piece(2)->destPoint;
    board->Sort();
    ExpectApart({piece(0), piece(3)}, true);
    EXPECT_EQ(piece(1)->destPoint, pocket1);
    EXPECT_EQ(piece(2)->destPoint, pocket2);
    // Nothing on the table: nothing moves, but sorting was used.
    board->regGovno2 = false;
    for (PUZZLE_PIECES* p : board->regularList) p->vk = 1;
    const ZST::iPOINT corner = piece(0)->destPoint;
    board->Sort();
    EXPECT_TRUE(board->regGovno2);
    EXPECT_EQ(piece(0)->destPoint, corner);
    // Nor does a board that has not been cut break (one board at a time: they
    // share the play screen's emitters).
    board.reset();
    Board(Picture(400, 300), 3, 0)->Sort();
}

TEST_F(ToolsTest, TheBorderSwitchWorksUntilTheLightHasRunRoundTheFinishedBorder) {
    auto board = Settled();
    EXPECT_TRUE(board->SetBorder());
    EXPECT_FALSE(board->SetBorder());
    EXPECT_TRUE(board->SetBorder());
    // Inner pieces fade and cannot be taken; the first finished border ends the view.
    player.Wait(1.2f);
    const PUZZLE_PIECES* inner = board->regularList[5];
    EXPECT_EQ(inner->show, 0.0f);
    EXPECT_FALSE(Takeable(*board, inner));
    while (board->regBr > 1) ASSERT_TRUE(player.PlaceOne(*board));
    EXPECT_FALSE(board->renderborder);
    EXPECT_TRUE(board->SetBorder());
    EXPECT_FALSE(board->SetBorder());
    player.Wait(2.0f);
    ASSERT_EQ(board->noBorder, -2);
    EXPECT_FALSE(board->SetBorder());
    EXPECT_FALSE(board->SetBorder());
    EXPECT_FALSE(board->renderborder);
}

TEST_F(ToolsTest, ThePocketOpensClosesAndTurnsRoundWhereItIs) {
    auto board = Settled();
    const PUZZLE_POCKET& pocket = *board->pocket;
    ASSERT_EQ(ZST::iPOINT(pocket.openX, pocket.openY), ZST::iPOINT(574, 420));
    EXPECT_FALSE(board->regGovno);
    player.Click(kButtonAt.x, kButtonAt.y);
    EXPECT_TRUE(board->regGovno);
    EXPECT_TRUE(pocket.show);
    EXPECT_EQ(pocket.state, 1);
    EXPECT_EQ(pocket.btn->GetState(), 3);  // pressed in while open
    player.Wait(0.6f);
    EXPECT_EQ(pocket.state, 0);
    EXPECT_EQ(pocket.x, 574.0f);
    EXPECT_EQ(pocket.y, 420.0f);
    EXPECT_EQ(pocket.Offset().x, 0.0f);

    // Closing, turned round halfway: it opens again from where it was.
    player.Click(kButtonAt.x, kButtonAt.y);
    EXPECT_EQ(pocket.state, -1);
    player.Wait(0.1f);
    const float halfway = pocket.x;
    player.Click(kButtonAt.x, kButtonAt.y);
    EXPECT_EQ(pocket.state, 1);
    const float turned = pocket.x;
    EXPECT_LT(turned, halfway);
    EXPECT_GT(turned, 200.0f);
    player.Step();
    EXPECT_GT(pocket.x, turned);
    player.Wait(0.6f);
    EXPECT_EQ(pocket.x, 574.0f);
    player.Click(kButtonAt.x, kButtonAt.y);
    player.Wait(0.6f);
    EXPECT_EQ(pocket.state, 0);
    EXPECT_FALSE(pocket.show);
    EXPECT_EQ(pocket.x, 20.0f);
    EXPECT_EQ(pocket.y, 20.0f);
    EXPECT_EQ(pocket.btn->GetState(), 1);  // hovered, no longer pressed in
}

TEST_F(ToolsTest, APieceInThePocketTravelsWithItAndIsOutOfReachWhileItIsClosed) {
    auto board = Settled();
    const PUZZLE_POCKET& pocket = *board->pocket;
    player.Click(kButtonAt.x, kButtonAt.y);
    player.Wait(0.6f);
    PUZZLE_PIECES* p = nullptr;
    const ZST::iPOINT grab = GrabOnTable(*board, &p);
    ASSERT_NE(p, nullptr);
    player.Drag(grab, {300, 300});
    EXPECT_NE(p->vk, 0);
    EXPECT_TRUE(Returned(PUZZLE_PIECES_SYSTEM::RELEASE_HINT));
    const ZST::iPOINT at(p->GetPosX(), p->GetPosY());

    player.Click(kButtonAt.x, kButtonAt.y);
    for (int step = 0; step < 60 && pocket.state != 0; ++step) {
        game.recorder().Clear();
        player.Step();
        if (Drawn().empty()) continue;  // no frame drawn in this step
        const ZST::fPOINT drawn = DrawnAt(p);
        const ZST::fPOINT seen = board->view.ToScreen(p->spr->pos);
        EXPECT_EQ(drawn.x, static_cast<float>(static_cast<int>(seen.x + pocket.Offset().x)));
        EXPECT_EQ(drawn.y, static_cast<float>(static_cast<int>(seen.y + pocket.Offset().y)));
    }
    ASSERT_FALSE(pocket.show);
    EXPECT_EQ(ZST::iPOINT(p->GetPosX(), p->GetPosY()), at);
    EXPECT_FALSE(Takeable(*board, p));

    // Dropped on the button of the closed pocket, a piece goes to a place inside it.
    PUZZLE_PIECES* q = nullptr;
    const ZST::iPOINT from = GrabOnTable(*board, &q);
    ASSERT_NE(q, nullptr);
    player.Drag(from, kButtonAt);
    EXPECT_NE(q->vk, 0);
    const ZST::iPOINT inPocket = board->OnScreen(static_cast<float>(q->GetPosX()), static_cast<float>(q->GetPosY()));
    const int cell = static_cast<int>(static_cast<float>(q->radius.x) * board->view.scale);
    EXPECT_GE(inPocket.x, 0);
    EXPECT_LE(inPocket.x, pocket.w - cell);
    EXPECT_GE(inPocket.y, 0);
    EXPECT_LE(inPocket.y, pocket.h - cell);
    player.Click(kButtonAt.x, kButtonAt.y);
    player.Wait(0.6f);
    EXPECT_TRUE(Takeable(*board, q));
}

TEST_F(ToolsTest, AtTheWinTheOpenPocketSlidesBackInAndItsButtonComesUp) {
    auto board = Settled();
    player.Click(kButtonAt.x, kButtonAt.y);
    player.Wait(0.6f);
    ASSERT_TRUE(board->pocket->show);
    board->noGlowPiece = -2;  // the closing flashes are over
    player.Wait(0.8f);
    ASSERT_NE(board->winPanel, nullptr);
    EXPECT_FALSE(board->pocket->show);
    EXPECT_EQ(board->pocket->state, 0);
    EXPECT_EQ(board->pocket->x, 20.0f);
    EXPECT_TRUE(board->pocket->btn->active);
}

TEST_F(ToolsTest, ThePreviewComesInThreeSizesAndKeepsItsCornerOnTheScreen) {
    struct Case {
        const char* name;
        ZST::iPOINT picture;
        int step;  // 0: as made
        ZST::iPOINT placed;
        ZST::iPOINT shown, at;
    };
    const Case cases[] = {
        {"as made, the whole picture keeps it on the screen", {1000, 700}, 0, {50, 50}, {1000, 700}, {24, 50}},
        {"step 1", {1000, 700}, 1, {50, 50}, {300, 210}, {50, 50}},
        {"step 2", {1000, 700}, 2, {50, 50}, {600, 420}, {50, 50}},
        {"step 3 past the right edge", {1000, 700}, 3, {2000, 50}, {900, 630}, {124, 50}},
        {"past the top-left corner", {1000, 700}, 3, {-30, -40}, {900, 630}, {0, 0}},
        {"larger than the screen", {1400, 1000}, 3, {300, 300}, {1260, 900}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<FLUING_FRAME> made;
        {
            GAME::PackScope pack(C_NAME_PACK_LEVEL, C_PAS_LEVEL);
            made.emplace(c.picture.x, c.picture.y);
        }
        FLUING_FRAME& preview = *made;
        if (c.step != 0) preview.SetSize(c.step);
        preview.SetPos(c.placed.x, c.placed.y);
        preview.Move(0, 0);
        EXPECT_EQ(preview.cwh, c.shown);
        EXPECT_EQ(ZST::iPOINT(static_cast<int>(preview.pos.x), static_cast<int>(preview.pos.y)), c.at);
        // The size buttons from the top-left corner inward, the close button on the top-right corner.
        EXPECT_EQ(preview.b1->pos.x, static_cast<float>(c.at.x + preview.b1->wh.x / 2));
        EXPECT_EQ(preview.b3->pos.x, static_cast<float>(c.at.x + preview.b1->wh.x + preview.b2->wh.x +
                                                         preview.b3->wh.x / 2));
        EXPECT_EQ(preview.bx->pos.x, static_cast<float>(c.at.x + c.shown.x));
        EXPECT_EQ(preview.bx->pos.y, static_cast<float>(c.at.y));
    }
}

TEST_F(ToolsTest, ThePreviewIsDraggedSizedAndClosedWithTheMouse) {
    auto board = Settled();
    EXPECT_TRUE(board->bShowLitleFrame());
    const FLUING_FRAME& preview = *board->Frame;
    // Made beside the pocket's button at step 2: 240 x 180 of the 400 x 300 picture.
    ASSERT_EQ(preview.cwh, ZST::iPOINT(240, 180));
    const float x0 = preview.pos.x;
    ASSERT_EQ(x0, static_cast<float>(board->pocket->btn->GetW() + 20));
    ASSERT_EQ(preview.pos.y, 50.0f);

    // The window and the picture on its white sheet, both at the window's scale.
    player.MoveTo(600, 600);
    const auto picture = std::find_if(Drawn().begin(), Drawn().end(), [&](const ZOT::RecordedPrimitive& q) {
        return q.texture == board->frame->GetTexture() && q.pass == ZOT::Pass::Offscreen;
    });
    ASSERT_NE(picture, Drawn().end());
    EXPECT_EQ(picture->corners[0].x, x0);
    EXPECT_EQ(picture->corners[2].x, x0 + 240);
    EXPECT_EQ(picture->corners[2].y, 50.0f + 180);

    // Pressed on the picture and moved, it follows; the piece under it is not taken.
    player.MoveTo(static_cast<int>(x0) + 100, 150);
    player.Press();
    player.MoveTo(static_cast<int>(x0) + 180, 190);
    player.Release();
    EXPECT_EQ(board->numcatched, 0);
    EXPECT_FALSE(board->videl);
    EXPECT_EQ(preview.pos.x, x0 + 80);
    EXPECT_EQ(preview.pos.y, 90.0f);

    const int y = static_cast<int>(preview.pos.y) + kPreviewButton / 2;
    const int x = static_cast<int>(preview.pos.x);
    player.Click(x + kPreviewButton / 2, y);
    EXPECT_FLOAT_EQ(preview.showsize, 0.3f);
    EXPECT_EQ(preview.b1->GetState(), 3);
    player.Click(x + 2 * kPreviewButton + kPreviewButton / 2, y);
    EXPECT_FLOAT_EQ(preview.showsize, 0.9f);
    EXPECT_EQ(preview.cwh, ZST::iPOINT(360, 270));
    player.Click(static_cast<int>(preview.bx->pos.x), static_cast<int>(preview.bx->pos.y) + 4);
    EXPECT_FALSE(board->showLitleFrame);
    EXPECT_TRUE(Returned(PUZZLE_PIECES_SYSTEM::RELEASE_PREVIEW));
}

TEST_F(ToolsTest, TheMagnifierShowsTheAreaAroundTheMouseAndAClickPutsItAway) {
    struct Case {
        const char* name;
        bool right;
        ZST::iPOINT mouse;
        ZST::fPOINT lensAt, rimFrom;
    };
    const Case cases[] = {
        {"left click, screen centre", false, {512, 384}, {512, 384}, {412, 309}},
        {"right click, top-left corner", true, {0, 0}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = Settled();
        EXPECT_TRUE(board->SetMagnifer());
        EXPECT_EQ(board->magnifier->GetTexture(), zot->GetScreen());
        player.MoveTo(c.mouse.x, c.mouse.y);
        player.Step();
        // Over the screen picture copied to the back buffer: the lens on the same
        // picture, then its rim.
        const auto& drawn = Drawn();
        const auto lens = std::find_if(drawn.rbegin(), drawn.rend(), [](const ZOT::RecordedPrimitive& q) {
            return q.texture == zot->GetScreen() && q.pass == ZOT::Pass::BackBuffer;
        });
        ASSERT_NE(lens, drawn.rend());
        ASSERT_EQ(lens - drawn.rbegin(), 4);
        EXPECT_EQ((lens->corners[0].x + lens->corners[2].x) / 2, c.lensAt.x);
        EXPECT_EQ((lens->corners[0].y + lens->corners[2].y) / 2, c.lensAt.y);
        EXPECT_EQ(lens->corners[2].x - lens->corners[0].x, 200.0f);
        EXPECT_EQ(lens->corners[2].y - lens->corners[0].y, 150.0f);
        const ZOT::RecordedPrimitive& rim = *(lens - 1);
        EXPECT_EQ(rim.kind, ZOT::Primitive::Lines);
        EXPECT_EQ(rim.corners[0].x, c.rimFrom.x);
        EXPECT_EQ(rim.corners[0].y, c.rimFrom.y);
        EXPECT_EQ(rim.colour, 0xFF1A4780u);

        const int pieces = static_cast<int>(board->pieceList.size());
        if (c.right)
            player.RightClick(c.mouse.x, c.mouse.y);
        else
            player.Click(c.mouse.x, c.mouse.y);
        EXPECT_FALSE(board->showMagnifer);
        EXPECT_TRUE(Returned(PUZZLE_PIECES_SYSTEM::RELEASE_MAGNIFIER));
        EXPECT_FALSE(board->videl);  // the click went to the lens only
        EXPECT_EQ(static_cast<int>(board->pieceList.size()), pieces);
    }
}

TEST_F(ToolsTest, TheMagnifierFindsTheMouseInALetterboxedScreenPicture) {
    auto board = Settled();
    board->SetMagnifer();
    // The screen picture is the back buffer's size; the 1024 x 768 logical
    // screen is scaled into it and centred.
    const ZST::iPOINT backs[] = {{1024, 768}, {1920, 1080}, {1280, 1024}};
    for (const ZST::iPOINT back : backs) {
        SCOPED_TRACE(testing::Message() << back.x << "x" << back.y);
        zot->SetBackBuffer(back.x, back.y);
        zot->SetAdaptScreen(1024, 768);
        const float scale = zot->percentCompressionX;
        Game->GetInput()->EventMouseMove(512, 384);
        game.recorder().Clear();
        board->PostRender();
        ASSERT_FALSE(Drawn().empty());
        const auto& lens = Drawn().front();
        // The area around the screen centre is the middle of the picture, 140 x 105
        // logical pixels of it.
        EXPECT_FLOAT_EQ((lens.corners[0].tx + lens.corners[2].tx) / 2, 0.5f);
        EXPECT_FLOAT_EQ((lens.corners[0].ty + lens.corners[2].ty) / 2, 0.5f);
        EXPECT_FLOAT_EQ((lens.corners[2].tx - lens.corners[0].tx) * static_cast<float>(back.x), 140 * scale);
        EXPECT_FLOAT_EQ((lens.corners[2].ty - lens.corners[0].ty) * static_cast<float>(back.y), 105 * scale);
    }
    zot->SetBackBuffer(1024, 768);
    zot->SetAdaptScreen(1024, 768);
}

}  // namespace
