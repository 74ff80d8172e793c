// The player manager from the game's own data on a real display: its list of
// players, then the new-player dialog with a Russian name being typed. Each stays
// inside its window, and the names and the typed text are drawn in the font's
// colour where they belong, the typed letters spaced as the font spaces them; a
// name too long is told under the box. With ZOT_SHOT_DIR set the frames are
// saved there (manager.png, new_player.png, name_too_long.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PLAYERS/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/MENU/TABLE_SPRITE.h"
#include "gfx/HELPERS/ZFONT.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/DisplayGame.h"

namespace {

// Pixels drawn in about the main font colour inside the box (x0, y0)-(x1, y1).
int Ink(const Screen& s, int x0, int y0, int x1, int y1) {
    const auto channel = [](std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int d = 0;
            for (int shift : {0, 8, 16}) d += std::abs(channel(s.At(x, y), shift) - channel(C_FONT_MAIN_COLOR, shift));
            ink += d < 60;
        }
    }
    return ink;
}

// Whether (x, y) lies in the box of `size` centred on `s`.
bool Inside(const ZSPRITE& s, ZST::iPOINT size, int x, int y) {
    const int x0 = static_cast<int>(s.pos.x) - size.x / 2, y0 = static_cast<int>(s.pos.y) - size.y / 2;
    return x >= x0 && y >= y0 && x < x0 + size.x && y < y0 + size.y;
}

// Pixels that differ between the two frames outside the window and its two
// buttons.
int ChangedOutside(const Screen& a, const Screen& b, const ZSPRITE& window, const ZBUTTONMAP4& ok,
                   const ZBUTTONMAP4& cancel) {
    int changed = 0;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            const bool covered =
                Inside(window, window.texture_size, x, y) || Inside(ok, ok.wh, x, y) || Inside(cancel, cancel.wh, x, y);
            if (!covered) changed += a.At(x, y) != b.At(x, y);
        }
    }
    return changed;
}

}  // namespace

TEST(PlayerManagerOnDisplay, TheListThenTheNewPlayerDialog) {
    testsupport::DisplayGame display;
    if (!display.Booted()) GTEST_SKIP() << "no display";
    // The game's folder stands in for the profile folder: it holds none of the names.
    GAME::PAZZLE_PROFILE_MANAGER manager(chEDITBOX, big, std::filesystem::current_path().string() + "/");
    for (const char* name : {"Анна", "Вера", "Глеб", "Дима", "Егор", "Жанна", "Зоя", "Борис", "%s%n", "Маша", "Игрок"})
        manager.AddName(name);
    const std::unique_ptr<ZSPRITE> table(GAME::NewTableSprite());
    const auto draw = [&](const std::function<void()>& post, const char* file) {
        const Screen shot = DrawFrame([&](ZOT::ZOTGFX&) { table->Render(0); }, [&](ZOT::ZOTGFX&) { post(); });
        if (const char* dir = std::getenv("ZOT_SHOT_DIR"); dir && file)
            WritePng(std::filesystem::path(dir) / file, shot.w, shot.h, shot.pixels);
        return shot;
    };
    const Screen dimmed = draw([] { blackTranslucent->Render(0); }, nullptr);
    INPUTNAME->EventMouseMove(5, 5);  // far from every button
    manager.Update(0, 0);
    INPUTNAME->Update(0);
    const Screen list = draw([&] { manager.Render(0); }, "manager.png");
    ASSERT_EQ(list.w, 1024);
    EXPECT_EQ(ChangedOutside(list, dimmed, *manager.spr, *manager.buttonOk, *manager.buttonCancel), 0);
    const Screen listDimmed = draw([&] { manager.Render(0); blackTranslucent->Render(0); }, nullptr);
    // Nine whole rows fit; the top one is the newest, and each has its name.
    const ZLISTBOX& rows = *manager.list;
    ASSERT_EQ(rows.maxEl, 9);
    EXPECT_EQ(rows.slider->MAX, 2);
    const int x = static_cast<int>(rows.pos.x) + rows.offset_string;
    for (int row = 0; row < rows.maxEl; ++row) {
        const int y = static_cast<int>(rows.pos.y) + rows.offset_list_top + row * rows.offset_in_list;
        EXPECT_GT(Ink(list, x, y - 12, x + 120, y + 12), 40) << "row " << row;
    }
    const int below = static_cast<int>(rows.pos.y) + rows.offset_list_top + rows.maxEl * rows.offset_in_list;
    EXPECT_EQ(Ink(list, x, below - 12, x + 120, below + 12), 0) << "no tenth row on the box's edge";

    manager.upd = false;
    INPUTNAME->EventText(u"Маша");
    manager.Update(0, 0);
    INPUTNAME->Update(0);
    ASSERT_EQ(manager.InputName->editText->GetString(), "Маша");
    const Screen dialog = draw([&] { manager.Render(0); }, "new_player.png");
    const ZOT::ZDIALOGEDIT& input = *manager.InputName;
    EXPECT_EQ(ChangedOutside(dialog, listDimmed, input, *input.buttonOk, *input.buttonCancel), 0)
        << "the dialog stays inside its window over the dimmed manager";
    // The name is written in the box, the prompt above it and clear of it.
    const ZTEXTBOX& box = *input.editText;
    const int bx = static_cast<int>(box.posX), by = static_cast<int>(box.posY);
    EXPECT_GT(Ink(dialog, bx, by, bx + static_cast<int>(box.width), by + static_cast<int>(box.height)), 200);
    EXPECT_GT(Ink(dialog, bx, by - 30, bx + static_cast<int>(box.width), by - 2), 100);

    // The letters stand as the font sets them in any text, not in wide cells:
    // the ink runs as far as the font measures the name.
    manager.InputName->editText->myinsert.blink = false;  // no caret after the name
    const Screen name = draw([&] { manager.Render(0); }, nullptr);
    int first = -1, last = -1;
    for (int cx = bx; cx < bx + static_cast<int>(box.width); ++cx) {
        if (Ink(name, cx, by, cx + 1, by + static_cast<int>(box.height)) == 0) continue;
        if (first < 0) first = cx;
        last = cx;
    }
    // Ink stops short of a letter's advance, never beyond it.
    const float measured = static_cast<float>(big->GetStringLenght("Маша") - big->letterspace) * big->GetSize();
    EXPECT_LE(static_cast<float>(last - first + 1), measured);
    EXPECT_GE(static_cast<float>(last - first + 1), 0.8f * measured);

    // A name too long: the box says so under itself, above the buttons.
    INPUTNAME->EventText(std::u16string(40, u'ш'));
    manager.Update(0, 0);
    INPUTNAME->Update(0);
    ASSERT_TRUE(box.ShowsFull());
    const Screen full = draw([&] { manager.Render(0); }, "name_too_long.png");
    const int under = by + static_cast<int>(box.height) + 2;
    const int buttons = static_cast<int>(input.buttonOk->pos.y) - input.buttonOk->wh.y / 2;
    EXPECT_GT(Ink(full, bx, under, bx + static_cast<int>(box.width), buttons), 100);
    EXPECT_EQ(Ink(dialog, bx, under, bx + static_cast<int>(box.width), buttons), 0) << "and only then";
}
