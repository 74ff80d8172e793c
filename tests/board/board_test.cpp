// The board's life: set-up of the preview, the state machine, the layout of the
// table in play, a cut puzzle whose pieces fly to their places, and the order in
// which pieces are drawn.
#include <memory>
#include <set>

#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_POCKET.h"
#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/board/BoardTest.h"

using GAME::PUZZLE_PIECES;
using GAME::PUZZLE_PIECES_SYSTEM;

TEST_F(BoardTest, ThePreviewFitsBetweenMarginsOfTheScreenHeight) {
    struct Case {
        int w, h, height;
        float scale;
        int y;
    };
    // 768 pixels high: margins of 38, so 692 for the picture at height 0.
    const Case cases[] = {{400, 300, 0, 1.0f, 384}, {400, 800, 0, 0.86f, 384}, {400, 300, 500, 1.0f, 250},
                          {400, 600, 500, 0.7f, 250}};
    // At height 0 the screen's 768 is used, and 38-pixel margins leave 692. The expected scales
    // are the fit ratio cut to two places: 692/800 = 0.865 gives 0.86, and (500 − 76)/600 ≈ 0.707
    // gives 0.7. Pictures that already fit keep scale 1. The preview is centred at half the
    // height: 384, or 250 for height 500.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " in " << c.height);
        const std::string picture = Picture(c.w, c.h);
        PUZZLE_PIECES_SYSTEM board;
        board.Init(picture.c_str(), 5, c.height, nullptr, true, 0.4f, 0);
        EXPECT_EQ(board.imgAdr, picture);
        EXPECT_EQ(board.pack_adr, "");
        EXPECT_EQ(board.opt.minCount, 5);
        EXPECT_FLOAT_EQ(board.opt.distortion, 0.4f);
        EXPECT_TRUE(board.opt.rotata);
        for (const ZSPRITE* s : {board.frame, board.frameGrid}) {
            EXPECT_FLOAT_EQ(s->size.x, c.scale);
            EXPECT_FLOAT_EQ(s->size.y, c.scale);
            EXPECT_EQ(s->pos.x, 512.0f);
            EXPECT_EQ(s->pos.y, static_cast<float>(c.y));
        }
        // The grid texture has the picture's own size, whatever the preview's scale.
        EXPECT_EQ(zot->GetTextureWH(board.frameGrid->GetTexture()), ZST::iPOINT(c.w, c.h));
    }
}

TEST_F(BoardTest, ResetRefitsThePreviewAndSpreadsTheTableOverTheClipArea) {
    auto board = Board(Picture(400, 600), 3, 0);
    board->state = 2;
    board->Reset(400);  // 400 - 2 * 38 = 324 of 600
    EXPECT_FLOAT_EQ(board->frame->size.x, 0.54f);
    EXPECT_EQ(board->frame->pos.y, 200.0f);
    EXPECT_EQ(board->frameGrid->pos.y, 200.0f);

    // At state 4 Reset lays the plate over the table's clip area. For a 1000 x 650 table that area
    // starts at (50, 50), and the plate's far corner is 900 by 600 away, with texture u reaching
    // 1.
    board->SetTable(1000, 650);
    board->state = 4;
    board->Reset(0);
    const ZSPRITE& table = *board->Colored;
    EXPECT_EQ(table.data.v[2].x, 900.0f);
    EXPECT_EQ(table.data.v[2].y, 600.0f);
    EXPECT_EQ(table.data.v[2].tx, 1.0f);
    EXPECT_EQ(table.HotSpot, ZST::iPOINT(0, 0));
    EXPECT_EQ(table.pos.x, 50.0f);
    EXPECT_EQ(table.pos.y, 50.0f);
    board->SetColored(ZOT::ZENUM::SHI);
    EXPECT_EQ(table.data.col, 0xFFBD683Du);
}

TEST_F(BoardTest, TheSetUpPreviewIsThePictureOnAWhiteSheetWithTheGridOverIt) {
    auto board = Board(Picture(400, 300), 3, 0);
    board->state = 2;
    board->DrawGrid(0xFFFFFFFFu, 1, 0);
    game.recorder().Clear();
    board->Render(0);
    const auto& drawn = Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].texture, whiteSplain->GetTexture());
    // The white sheet is 465 x 365 around the 400 x 300 picture, centred on the screen. Its halves
    // are integer, so its left edge is 512 − 232 = 280.
    EXPECT_EQ(drawn[0].corners[0].x, 512.0f - 465 / 2);
    EXPECT_EQ(drawn[0].corners[2].y, 384.0f - 365 / 2 + 365);
    EXPECT_EQ(drawn[1].texture, board->frame->GetTexture());
    EXPECT_EQ(drawn[2].texture, board->frameGrid->GetTexture());
    for (const auto& q : drawn) EXPECT_TRUE(q.smooth);
    // Play goes through the cut on the way.
    board->Update(0, 0);
    EXPECT_EQ(board->state, 3);
    EXPECT_TRUE(board->regularList.empty());
    board->Update(0, 0);
    EXPECT_EQ(board->state, 4);
    EXPECT_EQ(board->regularList.size(), 12u);
    EXPECT_EQ(board->pieceList.size(), 12u);
}

TEST_F(BoardTest, ACutPuzzleFliesInAndComesToRestOnTheTable) {
    // A 640 x 480 picture with at least 6 per side is cut 8 x 6, giving 48 pieces.
    auto board = Board(Picture(640, 480), 6, 1.0f, true);
    board->state = 3;
    board->Update(0, 0);
    ASSERT_EQ(board->state, 4);
    ASSERT_EQ(board->pieceList.size(), 48u);
    std::vector<ZOT::ZOTTEX> textures;
    for (const PUZZLE_PIECES* p : board->pieceList) textures.push_back(p->spr->GetTexture());
    // Everything starts off screen.
    for (const PUZZLE_PIECES* p : board->pieceList) {
        // OnScreen maps a table position to screen pixels, so every starting spot must fall
        // outside 1024 x 768.
        const ZST::iPOINT s = board->OnScreen(p->spr->pos.x, p->spr->pos.y);
        EXPECT_TRUE(s.x < 0 || s.y < 0 || s.x > 1024 || s.y > 768);
    }

    SetDt(1.0f / 60);
    // 150 steps at 1/60 s make 2.5 s, long enough for every piece to land.
    for (int frame = 0; frame < 150; ++frame) board->Update(0, 0);
    for (const PUZZLE_PIECES* p : board->pieceList) {
        SCOPED_TRACE(testing::Message() << p->icol << "," << p->irow);
        EXPECT_EQ(p->difference, ZST::iPOINT(0, 0));
        EXPECT_LT(std::abs(p->GetPosX() - p->destPoint.x), 6);
        EXPECT_LT(std::abs(p->GetPosY() - p->destPoint.y), 6);
        // Each destination lies inside the clip area, inset by half the piece's cell.
        EXPECT_GE(p->destPoint.x, board->startclip.x + p->radius.x / 2);
        EXPECT_LE(p->destPoint.x, board->endclip.x - p->radius.x / 2);
        EXPECT_GE(p->destPoint.y, board->startclip.y + p->radius.y / 2);
        EXPECT_LE(p->destPoint.y, board->endclip.y - p->radius.y / 2);
    }

    // On the table: the plate, every piece bottom first with its shadow, the score
    // panel, then the closed pocket with its shadow and, last, its button.
    game.recorder().Clear();
    board->Render(0);
    const auto& drawn = Drawn();
    // The count is the plate, then a shadow and a picture per piece, then the score panel at index
    // 1 + 2n, then 6 for the pocket. pieceList is walked from its end, so its last piece is drawn
    // first, at the bottom.
    ASSERT_EQ(drawn.size(), 2 + 2 * board->pieceList.size() + 6);
    EXPECT_EQ(drawn.front().texture, board->Colored->GetTexture());
    EXPECT_EQ(drawn[1 + 2 * board->pieceList.size()].texture, board->scorePanel->GetTexture());
    EXPECT_EQ(drawn.back().texture, board->pocket->btn->GetTexture());
    for (std::size_t i = 0; i < board->pieceList.size(); ++i) {
        const PUZZLE_PIECES* p = board->pieceList[board->pieceList.size() - 1 - i];
        EXPECT_EQ(drawn[1 + 2 * i].texture, p->spr->GetTexture());
        EXPECT_EQ(drawn[1 + 2 * i].colour, 0xCC000000u);
        EXPECT_EQ(drawn[2 + 2 * i].colour, 0xFFFFFFFFu);
        EXPECT_TRUE(drawn[2 + 2 * i].smooth);
    }

    board.reset();
    // Destroying the board frees every piece texture, which GetTextureWH then reports as (-1, -1).
    for (const ZOT::ZOTTEX t : textures) EXPECT_EQ(zot->GetTextureWH(t), ZST::iPOINT(-1, -1));
}

TEST_F(BoardTest, AMissingPictureStillGivesAPuzzle) {
    // The renderer stands in with its small default texture; the board carries on.
    auto board = Board((game.dir() / "no-such-picture.png").string(), 3, 1.0f, true);
    board->state = 3;
    board->Update(0, 0);
    EXPECT_EQ(board->state, 4);
    // The default texture is square, so 3 per side gives 3 x 3 = 9 pieces.
    EXPECT_EQ(board->regularList.size(), 9u);
    SetDt(0.1f);
    // One step and one frame after the cut must run without failing.
    board->Update(0, 0);
    board->Render(0);
}

TEST_F(BoardTest, RestingPiecesAreDrawnBottomFirstWithAGroupsShadowsUnderAllItsPieces) {
    auto board = Board(Picture(600, 600), 3, 0);
    // Narezator cuts the picture directly, with no pass through the state machine.
    board->Narezator();
    auto& list = board->pieceList;
    // z-order 0 is on top; entries 2..4 form a group, 6 is lifted, 7 is in the pocket.
    for (std::size_t i = 2; i <= 4; ++i) list[i]->nstr = 5;
    list[6]->height = 0.5f;
    list[7]->vk = 1;
    game.recorder().Clear();
    // Entry 6 (lifted) and entry 7 (in the pocket) are absent from the expected order, and the
    // rest is drawn from the list's end. The group 4, 3, 2 draws all its shadows before any of its
    // pieces, so no shadow falls on a piece of its own group.
    board->RenderPieces();
    std::vector<std::pair<ZOT::ZOTTEX, bool>> drawn;  // texture, shadow
    // Shadows are told apart from pieces by a colour other than opaque white.
    for (const auto& q : Drawn()) drawn.emplace_back(q.texture, q.colour != 0xFFFFFFFFu);
    const auto tex = [&](std::size_t i) { return list[i]->spr->GetTexture(); };
    const std::vector<std::pair<ZOT::ZOTTEX, bool>> want = {
        {tex(8), true}, {tex(8), false}, {tex(5), true}, {tex(5), false}, {tex(4), true}, {tex(3), true},
        {tex(2), true}, {tex(4), false}, {tex(3), false}, {tex(2), false}, {tex(1), true}, {tex(1), false},
        {tex(0), true}, {tex(0), false}};
    EXPECT_EQ(drawn, want);
}
