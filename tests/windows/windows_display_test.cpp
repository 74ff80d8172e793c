// The help hints, the trophy panel, the quit, save and delete-player questions
// and a plain notice from the game's own data on a real display, at the
// smallest and a large screen size: every text stays on its window's paper and
// off its pictures and buttons. With ZOT_SHOT_DIR set each frame is saved
// there (faq0_1024x768.png, trophies_1920x1080.png, quit_1024x768.png,
// notice_1024x768.png, ...).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WINDOWS/FAQ_SCREEN.h"
#include "GAME/WINDOWS/PUZZLE_QUIT_QUEST.h"
#include "GAME/WINDOWS/PUZZLE_SAVE_QUEST.h"
#include "GAME/PLAYERS/TROFEI_PANEL.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/support/DisplayGame.h"
#include "tests/support/WindowLook.h"

namespace {

using testsupport::Box;
using testsupport::BoxOf;
using testsupport::Look;

// A button's frame as placed: one of the four pictures of its strip.
Box ButtonBox(const ZBUTTONMAP4& b) {
    const int x0 = static_cast<int>(b.pos.x) - b.wh.x / 2, y0 = static_cast<int>(b.pos.y) - b.wh.y / 2;
    return {x0, y0, x0 + b.wh.x, y0 + b.wh.y};
}

Look Draw(const ZSPRITE& window, const std::vector<const ZSPRITE*>& pictures, const std::function<void()>& render) {
    std::vector<Box> boxes;
    for (const ZSPRITE* p : pictures)
        if (p) boxes.push_back(BoxOf(*p));
    return testsupport::DrawWindow(window, boxes, render);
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
            testsupport::SaveShot(look.shot, "faq" + std::to_string(typeFaq));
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
        testsupport::SaveShot(trophies.shot, "trophies");
        EXPECT_GT(trophies.text, 300);
        EXPECT_EQ(trophies.offPaper, 0);

        // The delete question with a long name in it, and the longest notice.
        std::string deleting = chTEXT_DELETE_PLAYER;
        deleting.replace(deleting.find("%s"), 2, "Александра-Мария");
        std::vector<std::pair<const char*, std::unique_ptr<PUZZLE_QUESTION>>> asked;
        {
            GAME::PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
            asked.emplace_back("quit", std::make_unique<PUZZLE_QUIT_QUEST>());
            asked.emplace_back("save", std::make_unique<PUZZLE_SAVE_QUEST>());
            asked.emplace_back("delete_player", std::make_unique<PUZZLE_QUESTION>(chEXITQ, deleting.c_str()));
            asked.emplace_back("notice", PUZZLE_QUESTION::Notice(chTEXT_OWN_TOO_SMALL));
        }
        for (const auto& [name, q] : asked) {
            SCOPED_TRACE(name);
            // Text on neither the picture nor a button.
            std::vector<Box> covered{BoxOf(*q->logo)};
            for (const ZBUTTONMAP4* b : {q->ok.get(), q->cancel.get()})
                if (b) covered.push_back(ButtonBox(*b));
            const Look question = testsupport::DrawWindow(*q, covered, [&] { q->Render(0); });
            testsupport::SaveShot(question.shot, name);
            EXPECT_GT(question.text, 300);
            EXPECT_EQ(question.offPaper, 0);
            EXPECT_EQ(question.onPictures, 0);
        }
    }
}
