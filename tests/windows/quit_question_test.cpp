// The quit question: its layout at two screen sizes and the answers from the
// buttons and the keys.
#include <memory>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WINDOWS/PUZZLE_QUIT_QUEST.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "tests/gfx/TestPictures.h"
#include "tests/windows/WindowsTest.h"

namespace {

class QuitQuestionTest : public WindowsTest {
protected:
    // The PackScope lives only while the constructor runs, so the question loads its pictures from
    // the GUI pack and no pack stays current after it returns.
    std::unique_ptr<PUZZLE_QUIT_QUEST> Question() {
        GAME::PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
        return std::make_unique<PUZZLE_QUIT_QUEST>();
    }
};

}  // namespace

TEST_F(QuitQuestionTest, ButtonsTouchAtTheCentreOnTheLowerEdgeAndTheQuestionFollowsThePicture) {
    auto q = Question();
    EXPECT_EQ(TexturePixels(q->GetTexture()), Pixels(C_NAME_PACK_GUI, C_PAS_GUI, chWINDOWMINI));
    EXPECT_EQ(TexturePixels(q->logo->GetTexture()), Pixels(C_NAME_PACK_GUI, C_PAS_GUI, chEXITQ));
    const int W = q->texture_size.x, H = q->texture_size.y;
    // The ok strip is four frames side by side, so one frame is x/4 wide and half a frame is x/8.
    // With a 400-pixel strip, a frame is 100 and half is 50, so ok sits 50 left of the centre and
    // cancel 50 right, and their edges meet at the centre.
    const int half = q->ok->texture_size.x / 8;  // a strip holds four frames
    // The buttons' centres sit a quarter of their strip's height above the window's lower edge.
    const int lift = q->ok->texture_size.y / 4;
    // half and lift come from ok alone, so cancel must be the same size for its expected position
    // to hold.
    ASSERT_EQ(q->cancel->texture_size, q->ok->texture_size);
    // Laid out again after the screen changes size.
    for (const ZST::iPOINT screen : {ZST::iPOINT(1024, 768), ZST::iPOINT(1920, 1080)}) {
        SCOPED_TRACE(screen.x);
        game.game->ChangeResolution(screen.x, screen.y, false);
        // Reset lays the question out again for the new screen; the change of resolution alone is
        // not expected to move it.
        q->Reset();
        const int X = screen.x / 2, Y = screen.y / 2;
        EXPECT_EQ(At(*q), Pt(X, Y));
        EXPECT_EQ(At(*q->logo), Pt(X - W / 4, Y));
        EXPECT_EQ(At(*q->ok), Pt(X - half, Y + H / 2 - lift));
        EXPECT_EQ(At(*q->cancel), Pt(X + half, Y + H / 2 - lift));
        // The recorder is cleared so Drawn() holds only this frame, and the dimming layer must be
        // its first draw.
        game.recorder().Clear();
        q->Render(0);
        ASSERT_FALSE(Drawn().empty());
        EXPECT_EQ(Drawn()[0].texture, blackTranslucent->GetTexture()) << "over the dimmed screen";
        ExpectBesidePicture(Lines(big), 6, *q, *q->logo, *q->ok);
    }
}

TEST_F(QuitQuestionTest, EnterOrOkSaysYesEscOrCancelNoWithOneSoundEach) {
    auto q = Question();
    // Button centres from the layout at construction; the cases click on them.
    const int okX = static_cast<int>(q->ok->pos.x), cancelX = static_cast<int>(q->cancel->pos.x);
    const int by = static_cast<int>(q->ok->pos.y);
    struct Case {
        int x, y;
        Mouse mouse;
        std::vector<int> keys;  // pressed in this step
        int answer, clicks;
    };
    // One row per step. answer is 1 for yes, -1 for no and 0 for none; clicks counts button sounds
    // so far. Enter held from row 2 gives 0 in row 3. A cancel press gives 0 and its release gives
    // -1, so a click answers on release. OK with Esc still answers yes.
    const Case cases[] = {
        {100, 100, Mouse::None, {}, 0, 0},
        {100, 100, Mouse::None, {kKeyEnter}, 1, 1},
        {100, 100, Mouse::None, {}, 0, 1},  // Enter still held
        {100, 100, Mouse::None, {kKeyEscape}, -1, 2},
        {cancelX, by, Mouse::Press, {}, 0, 2},
        {cancelX, by, Mouse::Release, {}, -1, 3},
        {okX, by, Mouse::Press, {}, 0, 3},
        {okX, by, Mouse::Release, {kKeyEscape}, 1, 4},  // OK and Esc together: yes
        {okX, by, Mouse::None, {kKeyEnter, kKeyEscape}, 1, 5},
    };
    for (const Case& c : cases) {
        // Keys this step presses were up before it.
        for (int k : c.keys) KeyUp(k);
        input().Update(0);
        // &c - cases is the row index, printed when a check fails.
        EXPECT_EQ(Step(c.x, c.y, c.mouse, c.keys, [&] { return q->Update(0, 0); }), c.answer) << &c - cases;
        EXPECT_EQ(Clicks(), c.clicks) << &c - cases;
    }
}
