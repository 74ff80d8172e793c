// The win dialog: where the trophies of a game stand, the play time text, how
// it closes, and that it frees what it was handed.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PLAYERS/TROFEI_RULE.h"
#include "GAME/BOARD/ZDIALOGWIN.h"
#include "ST/iFile.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/SoundVoices.h"
#include "tests/support/TempDir.h"
#include "tests/win/WinTest.h"
#include "tools/packwriter/PackWriter.h"

using namespace GAME;
using testsupport::Voices;

namespace {

// The screen centre of the 1024 x 768 test screen.
constexpr int X = 512, Y = 384;

class DialogTest : public WinTest {
protected:
    // A 600 x 500 window; the OK button's frames are 80 x 40. The trophy pack
    // holds every kind's level-1 picture (the overlord's single one), each kind
    // 40 + 2 k pixels wide, so a trophy shows which picture it was given.
    void SetUp() override {
        // The base set-up runs first, so the game and its folder exist before any picture is
        // written there.
        WinTest::SetUp();
        window = Picture("window.png", 600, 500);
        // The win picture and the OK button are loose files under the names the dialog loads; 320
        // wide holds four 80-pixel button frames side by side.
        Picture(chWINPIC, 300, 200);
        Picture(chBUTTON_OK, 320, 40);
        std::vector<packwriter::PackEntry> entries;
        // Each kind's picture is written, read back as bytes into the pack, then deleted below, so
        // the dialog can load it only from the pack; the width checks show the pack was read.
        for (int k = COLLECTOR; k <= OVERLORD; ++k) {
            const std::string name = TrophyPicture(static_cast<TROFEIS>(k), 1);
            entries.push_back({name, testsupport::ReadBytes(Picture(name, PictureWidth(k), 60))});
        }
        std::filesystem::create_directories(game.dir() / "DATA");
        ASSERT_TRUE(packwriter::WritePack(C_NAME_PACK_TROFEI, entries, C_PAS_TROFEI));
        for (const auto& e : entries) std::filesystem::remove(game.dir() / e.name);
    }

    // Kind 0 is 40 wide, kind 3 is 46.
    static int PictureWidth(int kind) { return 40 + 2 * kind; }

    // The dialog of a game whose first `n` kinds reached level 1.
    std::unique_ptr<ZDIALOGWIN> Dialog(int n) {
        // Kinds 0 to n - 1 get level 1, the rest stay as REG starts them; the REG is not deleted
        // here.
        auto* reg = new REG;
        for (int k = 0; k < n; ++k) reg->t[k] = 1;
        return Dialog(reg);
    }
    std::unique_ptr<ZDIALOGWIN> Dialog(REG* reg) {
        return std::make_unique<ZDIALOGWIN>(window.c_str(), "", comix, reg, 25, 10, 10, 50);
    }

    std::string window;
};

}  // namespace

// Up to four trophies share one row at Y + 120, 190 apart: an odd count puts one at the centre, an
// even count starts at X ± 95, and each further pair goes outward, right before left. From five
// on, the first four take the row at Y + 95 and the rest go to Y + 188, centred the same way.
TEST_F(DialogTest, TrophiesStandInRowsUnderTheWinPictureWhichMovesUpForThem) {
    constexpr int one = Y + 120, up = Y + 95, low = Y + 188;
    const std::vector<ZST::iPOINT> slots[] = {
        {},
        {{X, one}},
        {{X + 95, one}, {X - 95, one}},
        {{X, one}, {X + 190, one}, {X - 190, one}},
        {{X + 95, one}, {X - 95, one}, {X + 285, one}, {X - 285, one}},
        {{X + 95, up}, {X - 95, up}, {X + 285, up}, {X - 285, up}, {X, low}},
        {{X + 95, up}, {X - 95, up}, {X + 285, up}, {X - 285, up}, {X + 190, low}, {X - 190, low}},
        {{X + 95, up}, {X - 95, up}, {X + 285, up}, {X - 285, up}, {X + 190, low}, {X - 190, low}, {X, low}},
    };
    const char* headers[] = {"Собиратель", "Мастер пазлов", "Терпение", "Медитация",
                             "Непостоянство", "Мудрец", "Повелитель пазлов"};
    for (int n = 0; n <= 7; ++n) {
        SCOPED_TRACE(n);
        auto dialog = Dialog(n);
        EXPECT_EQ(ZOT::ifile.ZipCurrentPack, nullptr) << "no pack is left current";
        EXPECT_EQ(dialog->pos.x, X);
        EXPECT_EQ(dialog->pos.y, Y);
        // A quarter of the window's height above the centre, a third with trophies.
        EXPECT_EQ(dialog->bluePic->pos.y, n == 0 ? Y - 125 : 217);
        // Y + 250 is the window's lower edge; the button stands 10 above it, at 624.
        EXPECT_EQ(dialog->buttonNo->pos.y, Y + 250 - 10);
        ASSERT_EQ(dialog->trofeiMassive.size(), slots[n].size());
        for (int i = 0; i < n; ++i) {
            const TROFEI& t = *dialog->trofeiMassive[static_cast<std::size_t>(i)];
            EXPECT_EQ(t.pos.x, slots[n][static_cast<std::size_t>(i)].x) << i;
            EXPECT_EQ(t.pos.y, slots[n][static_cast<std::size_t>(i)].y) << i;
            EXPECT_EQ(t.texture_size.x, PictureWidth(i)) << "from the trophy pack, kind " << i;
            EXPECT_EQ(t.size.x, n <= 4 ? 0.75f : 0.5f) << "smaller in two rows";
            EXPECT_STREQ(dialog->captions[static_cast<std::size_t>(i)], headers[i]);
            EXPECT_TRUE(t.hint.empty()) << "the name is written under it, no tooltip needed";
        }
    }
}

// A first win run through the rule gives one trophy, inconstancy at level one; its picture's width
// identifies it, and alone it stands centred at Y + 120.
TEST_F(DialogTest, FirstWinShowsInconstancyLevelOne) {
    PUZZLE_PLAYER_PROFILE player{};
    auto* reg = new REG;
    ApplyTrophyRule(player, {4, 30, 4, 95.0f, 0, false, false, 0}, *reg);
    auto dialog = Dialog(reg);
    ASSERT_EQ(dialog->trofeiMassive.size(), 1u);
    const TROFEI& t = *dialog->trofeiMassive[0];
    EXPECT_EQ(t.texture_size.x, PictureWidth(BICH)) << "trofi_nepostoyanstvo1.png";
    EXPECT_EQ(t.pos.x, X);
    EXPECT_EQ(t.pos.y, Y + 120);
}

// Below an hour the text is minutes and seconds; from one hour on, hours come first, in two digits
// at least and not wrapped at 24.
TEST(WinTimeText, MinutesAndSecondsThenHoursFromTheFirstHour) {
    struct Case {
        int h, mo, s;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 0, "00:00"}, {0, 5, 7, "05:07"}, {0, 59, 59, "59:59"}, {1, 0, 0, "01:00:00"}, {1, 5, 7, "01:05:07"},
        {27, 3, 9, "27:03:09"},
    };
    for (const Case& c : cases) {
        REG reg;
        reg.h = c.h;
        reg.mo = c.mo;
        reg.s = c.s;
        EXPECT_EQ(WinTimeText(reg), c.text);
    }
}

TEST_F(DialogTest, OkClickOrEnterClosesWithTheButtonSound) {
    ASSERT_TRUE(game.game->sound.inited) << "dummy audio driver expected";
    const std::unique_ptr<ZOT::ST_A> click = testsupport::LoopingSound(game.game->sound);
    // eButton is the sound the button plays; it is cleared at the end before click is destroyed,
    // so it never points at the freed sound.
    eButton = click.get();
    auto dialog = Dialog(2);
    // The button's hit box is x 472..552, y 604..644.
    struct Step {
        int x, y;
        enum { None, Press, Release, Enter } event;
        int result;
        int clicks;  // button sounds so far
    };
    // Moving onto the button plays nothing; a press outside released over it does not close; a
    // press and release on it closes with -1 and one sound; Enter closes from anywhere, also with
    // the sound.
    const Step steps[] = {
        {512, 300, Step::None, 0, 0},       {512, 624, Step::None, 0, 0},
        {700, 624, Step::Press, 0, 0},      {512, 624, Step::Release, 0, 0},  // pressed elsewhere
        {512, 624, Step::Press, 0, 0},      {512, 624, Step::Release, -1, 1},
        {100, 100, Step::None, 0, 1},       {100, 100, Step::Enter, -1, 2},
    };
    for (const Step& s : steps) {
        input().EventMouseMove(s.x, s.y);
        if (s.event == Step::Press || s.event == Step::Release) input().EventMouseLkm(s.event == Step::Press);
        if (s.event == Step::Enter) input().EventKeyDown(0x0D);
        EXPECT_EQ(dialog->Update(0, 0), s.result) << s.x << "," << s.y << " " << s.event;
        // Ageing the input after each step keeps a press, release or Enter from being seen again
        // in the next step.
        EndStep();
        EXPECT_EQ(Voices(*click), s.clicks);
    }
    eButton = nullptr;
}

TEST_F(DialogTest, EachTrophyHasItsNameUnderItAndTheTurnIsSaidInWords) {
    for (const int rot : {0, 1}) {
        SCOPED_TRACE(rot);
        auto* reg = new REG;
        reg->countPiece = 12;
        reg->rot = rot;
        for (int k = 0; k < 7; ++k) reg->t[k] = 1;
        auto dialog = Dialog(reg);
        game.recorder().Clear();
        dialog->Render(0);
        // The test font draws each letter as its own square: a text shows as a
        // run of glyphs starting where the centred line begins.
        const auto drawnFrom = [&](int x, int y) {
            return std::any_of(Drawn().begin(), Drawn().end(), [&](const ZOT::RecordedPrimitive& p) {
                return p.corners[0].x == static_cast<float>(x) && p.corners[0].y == static_cast<float>(y);
            });
        };
        // as_wide counts characters rather than UTF-8 bytes, so each Cyrillic letter counts as one
        // glyph.
        const auto glyphs = [](const char* text) { return static_cast<int>(pugi::as_wide(text).size()); };
        for (std::size_t i = 0; i < dialog->trofeiMassive.size(); ++i) {
            const TROFEI& t = *dialog->trofeiMassive[i];
            // The trophy's centre plus half of vertex 1's y times its vertical scale; the caption
            // is expected 2 pixels below this and centred on the trophy, so a 4-letter caption of
            // 10-pixel glyphs starts 20 left of t.pos.x.
            const int bottom = static_cast<int>(t.pos.y + t.size.y * t.data.v[1].y / 2);
            const int len = glyphs(dialog->captions[i]) * kGlyph;
            EXPECT_TRUE(drawnFrom(static_cast<int>(t.pos.x) - len / 2, bottom + 2)) << dialog->captions[i];
        }
        const char* turn = rot != 0 ? "с поворотом" : "без поворота";
        const int bx = static_cast<int>(dialog->bluePic->pos.x), by = static_cast<int>(dialog->bluePic->pos.y);
        EXPECT_TRUE(drawnFrom(bx - 130 - glyphs(turn) * kGlyph / 2, by + 110 - kGlyph / 2)) << turn;
    }
}

TEST_F(DialogTest, FreesThePreviewItIsHanded) {
    auto dialog = Dialog(1);
    auto* first = new ZSPRITE(Picture("small1.png", 40, 30).c_str());
    auto* second = new ZSPRITE(Picture("small2.png", 40, 30).c_str());
    // The textures are read before the sprites are handed over, because the dialog may delete the
    // sprites.
    const ZOT::ZOTTEX a = first->GetTexture(), b = second->GetTexture();
    dialog->SetMinPrev(first);
    dialog->SetMinPrev(second);
    EXPECT_EQ(zot->GetTextureWH(a), ZST::iPOINT(-1, -1)) << "a preview replaced is freed";
    EXPECT_EQ(zot->GetTextureWH(b), ZST::iPOINT(40, 30));
    dialog.reset();
    EXPECT_EQ(zot->GetTextureWH(b), ZST::iPOINT(-1, -1)) << "the last one goes with the dialog";
}
