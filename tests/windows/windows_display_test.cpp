// The help hints, the trophy panel and the quit and save questions from the
// game's own data on a real display, at the smallest and a large screen size:
// every text stays on its window's paper and off its pictures. With
// ZOT_SHOT_DIR set each frame is saved there (faq0_1024x768.png,
// trophies_1920x1080.png, quit_1024x768.png, save_1024x768.png, ...).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/OBJECTS/FAQ_SCREEN.h"
#include "GAME/OBJECTS/PUZZLE_QUIT_QUEST.h"
#include "GAME/OBJECTS/PUZZLE_SAVE_QUEST.h"
#include "GAME/OBJECTS/TABLE_SPRITE.h"
#include "GAME/OBJECTS/TROFEI_PANEL.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/DisplayGame.h"

namespace {

// The wooden frame of the generated windows with its inner line: text stays
// on the paper inside it.
constexpr int kFrame = 30;

struct Box {
    int x0, y0, x1, y1;
    bool Has(int x, int y) const { return x >= x0 && y >= y0 && x < x1 && y < y1; }
};
Box BoxOf(const ZSPRITE& s, int inset = 0) {
    const int x0 = static_cast<int>(s.pos.x) - s.texture_size.x / 2,
              y0 = static_cast<int>(s.pos.y) - s.texture_size.y / 2;
    return {x0 + inset, y0 + inset, x0 + s.texture_size.x - inset, y0 + s.texture_size.y - inset};
}

// One window drawn over the table: the frame as shown, how many of its pixels
// are text (they change when the fonts draw nothing), and how many of those lie
// off the window's paper or on one of `pictures`.
struct Look {
    Screen shot;
    int text = 0, offPaper = 0, onPictures = 0;
};

Look Draw(const ZSPRITE& window, const std::vector<const ZSPRITE*>& pictures, const std::function<void()>& render) {
    const std::unique_ptr<ZSPRITE> table(GAME::NewTableSprite());
    const auto frame = [&] {
        return DrawFrame([&](ZOT::ZOTGFX&) { table->Render(0); }, [&](ZOT::ZOTGFX&) { render(); });
    };
    Look look{frame()};
    ZOT::ZFONT silent("no-font.fnt", 0);
    ZOT::ZFONT* const fonts[] = {comix, big};
    comix = big = &silent;
    const Screen bare = frame();
    comix = fonts[0];
    big = fonts[1];
    const Box paper = BoxOf(window, kFrame);
    for (int y = 0; y < look.shot.h; ++y) {
        for (int x = 0; x < look.shot.w; ++x) {
            if (look.shot.At(x, y) == bare.At(x, y)) continue;
            ++look.text;
            look.offPaper += !paper.Has(x, y);
            look.onPictures += std::any_of(pictures.begin(), pictures.end(),
                                           [&](const ZSPRITE* p) { return p && BoxOf(*p).Has(x, y); });
        }
    }
    return look;
}

void Save(const Screen& s, const std::string& name) {
    if (const char* dir = std::getenv("ZOT_SHOT_DIR")) {
        const std::string file = name + "_" + std::to_string(s.w) + "x" + std::to_string(s.h) + ".png";
        WritePng(std::filesystem::path(dir) / file, s.w, s.h, s.pixels);
    }
}

}  // namespace

TEST(WindowsOnDisplay, TextsStayOnThePaperAndOffThePicturesAtBothScreenSizes) {
    testsupport::DisplayGame display;
    if (!display.Booted()) GTEST_SKIP() << "no display";
    GAME::PUZZLE_PLAYER_PROFILE record{};
    record.t[GAME::COLLECTOR] = 2;
    record.t[GAME::ENDURANCE] = 3;
    record.t[GAME::MEDITATION] = 1;
    record.t[GAME::OVERLORD] = 1;
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        display.SetScreen(w, h);
        // Far from every button, so none is lit.
        INPUTNAME->EventMouseMove(5, 5);
        Game->jtime.deltaTime = 4;
        for (int typeFaq = 0; typeFaq <= 2; ++typeFaq) {
            SCOPED_TRACE(typeFaq);
            std::unique_ptr<FAQ_SCREEN> faq;
            {
                GAME::PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
                faq = std::make_unique<FAQ_SCREEN>(typeFaq);
            }
            EXPECT_EQ(faq->Update(0, 0), 0);
            const Look look = Draw(*faq, {faq->bluePic.get(), faq->bluePic2.get()}, [&] { faq->Render(0); });
            ASSERT_EQ(look.shot.w, w);
            Save(look.shot, "faq" + std::to_string(typeFaq));
            EXPECT_GT(look.text, 1000);
            EXPECT_EQ(look.offPaper, 0);
            EXPECT_EQ(look.onPictures, 0);
        }

        std::unique_ptr<ZOT::TROFEI_PANEL> panel;
        {
            GAME::PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
            panel = std::make_unique<ZOT::TROFEI_PANEL>(comix, &record);
        }
        // The mouse rests on the sage, not earned yet, until its tooltip has faded in.
        const ZST::fPOINT sage = panel->vectTrofei[GAME::SAGE]->pos;
        INPUTNAME->EventMouseMove(static_cast<int>(sage.x), static_cast<int>(sage.y));
        Game->jtime.deltaTime = 0.1f;
        for (int step = 0; step < 4; ++step) EXPECT_EQ(panel->Update(0, 0), 0);
        ASSERT_TRUE(panel->vectTrofei[GAME::SAGE]->ShowToolTip);
        // The title is written on its ribbon picture; the tooltip, drawn in
        // the font the panel was given, is part of the frame either way.
        const Look trophies = Draw(*panel, {}, [&] { panel->Render(0); });
        Save(trophies.shot, "trophies");
        EXPECT_GT(trophies.text, 300);
        EXPECT_EQ(trophies.offPaper, 0);

        std::unique_ptr<PUZZLE_QUESTION> questions[2];
        {
            GAME::PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
            questions[0] = std::make_unique<PUZZLE_QUIT_QUEST>();
            questions[1] = std::make_unique<PUZZLE_SAVE_QUEST>();
        }
        for (const auto& q : questions) {
            const Look question = Draw(*q, {q->logo.get()}, [&] { q->Render(0); });
            Save(question.shot, &q == &questions[0] ? "quit" : "save");
            EXPECT_GT(question.text, 300);
            EXPECT_EQ(question.offPaper, 0);
            EXPECT_EQ(question.onPictures, 0);
        }
    }
}
