// A fast hand at a low frame rate: a press, a move and a release can all reach
// the game between two of its steps. Each acts where it happened, not where
// the cursor is by the time the game looks.
#include <cstdlib>

#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/menu/PlayingGame.h"

namespace {

using LetGo = ScriptedPlayer::LetGo;

// Where a piece lies, to the fraction a fly-in may leave it at.
ZST::fPOINT At(const GAME::PUZZLE_PIECES* p) { return p->spr->pos; }

void ExpectAt(const GAME::PUZZLE_PIECES* p, ZST::fPOINT at, const char* what = "") {
    EXPECT_FLOAT_EQ(p->spr->pos.x, at.x) << what;
    EXPECT_FLOAT_EQ(p->spr->pos.y, at.y) << what;
}

}  // namespace

TEST_F(PlayingGame, AFlickTakesThePieceUnderThePressNotTheOneUnderTheCursor) {
    GAME::PUZZLE_PIECES_SYSTEM& b = board();
    struct Case {
        const char* name;
        bool ontoPiece;  // the cursor ends over another piece, else over the bare table
        LetGo letGo;
    };
    const Case cases[] = {
        {"held, cursor on another piece", true, LetGo::No},
        {"let go on another piece", true, LetGo::After},
        {"held, cursor on the table", false, LetGo::No},
        {"let go on the table", false, LetGo::After},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two loose pieces whose places in the picture lie apart, so that
        // dropping one on the other never joins them.
        const GAME::PUZZLE_PIECES* taken = nullptr;
        const GAME::PUZZLE_PIECES* other = nullptr;
        ZST::iPOINT from, to;
        for (const GAME::PUZZLE_PIECES* p : b.pieceList) {
            if (p->nstr != 0 || p->fixedPos || !ScriptedPlayer::GrabPoint(b, p, &from)) continue;
            taken = p;
            break;
        }
        ASSERT_NE(taken, nullptr);
        const ZST::iPOINT home = b.HomePosition(taken);
        for (const GAME::PUZZLE_PIECES* p : b.pieceList) {
            const ZST::iPOINT h = b.HomePosition(p);
            const bool apart = std::abs(h.x - home.x) > 3 * taken->radius.x || std::abs(h.y - home.y) > 3 * taken->radius.y;
            if (p != taken && p->nstr == 0 && apart && ScriptedPlayer::GrabPoint(b, p, &to)) {
                other = p;
                break;
            }
        }
        ASSERT_NE(other, nullptr);
        if (!c.ontoPiece) to = EmptyTable();
        const ZST::fPOINT takenWas = At(taken), otherWas = At(other);

        player->Flick(from, to, c.letGo);
        player->Step();
        const ZST::iPOINT by = ScriptedPlayer::Carried(b, from, to);
        const ZST::fPOINT moved(takenWas.x + static_cast<float>(by.x), takenWas.y + static_cast<float>(by.y));
        ExpectAt(taken, moved);
        ExpectAt(other, otherWas);
        if (c.letGo == LetGo::No) {
            ASSERT_NE(b.numcatched, 0);
            EXPECT_EQ(b.pieceList[static_cast<std::size_t>(b.numcatched - 1)], taken);
            player->Release();
            ExpectAt(taken, moved, "dropped where the hand let go");
        }
        EXPECT_EQ(b.numcatched, 0);
        EXPECT_FALSE(b.videl) << "no rubber band from the table under the cursor";
        player->Wait(0.3f);
    }
}

TEST_F(PlayingGame, AQuickClickOnAButtonCountsThoughTheHandHasMovedOffIt) {
    const BUTTONACT& mag = *panel().bnMag;
    const ZST::iPOINT on(static_cast<int>(mag.pos.x), static_cast<int>(mag.pos.y));
    player->Flick(on, EmptyTable(), LetGo::Before);
    player->Step();
    EXPECT_TRUE(board().showMagnifer);
    EXPECT_TRUE(Pushed(mag));
}
