/*
 * Places and draws the leader board on the scroll-board base. The constructor positions the title
 * banner, the first row and the slider relative to the window. AddLider and AddPlayers fill
 * vectLiders and re-sort it after each addition. Render draws five row backgrounds with their
 * marks, then the text of the rows from curIndex up to EndShown().
 */
#include "GAME/PLAYERS/LIDER_BOARD.h"

#include <algorithm>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

namespace {

constexpr int kVisible = 5;
constexpr int kRowGap = 5;
constexpr int kMarked = 3;  // places with the golden mark

}  // namespace

// The title banner at the top, the five rows below it, the scroll bar to their
// right, running from the first row to the last.
LIDER_BOARD::LIDER_BOARD(ZOT::ZFONT* font_)
    : SCROLL_BOARD(font_, chLIDERPIC, kVisible),
      blueTable(std::make_unique<ZSPRITE>(chLIDERTABLE)),
      underTable(std::make_unique<ZSPRITE>(chLIDERUNDER)) {
    const auto x = static_cast<int>(pos.x);
    const auto top = static_cast<int>(pos.y - 0.3f * static_cast<float>(texture_size.y));
    blueSprite->SetPos(x, top);
    // Measured centre to centre, the first row sits below the banner by half the banner, half a
    // row and a 20-pixel gap.
    const int firstRow = top + blueSprite->texture_size.y / 2 + blueTable->texture_size.y / 2 + 20;
    blueTable->SetPos(x, firstRow);
    // The slider spans from the first visible row's centre to the fifth's: with 60-pixel rows that
    // is 4 * 65 = 260.
    slider->SetTotalSize(static_cast<float>((kVisible - 1) * (blueTable->texture_size.y + kRowGap)));
    slider->SetPos(x + underTable->texture_size.x / 2 + 20, firstRow);
}

void LIDER_BOARD::AddLider(LIDER_OPT opt) {
    vectLiders.push_back(std::move(opt));
    RowsChanged();
    SortVect();
}

void LIDER_BOARD::AddPlayers(PROFILE& profile) {
    for (const std::string& name : profile.GetNames()) {
        // -1 means no readable total, so that player is left out; a score of 0 is still listed.
        const int score = profile.GetScore4Player(name.c_str());
        if (score != -1) AddLider({name, score});
    }
}

void LIDER_BOARD::SortVect() {
    std::stable_sort(vectLiders.begin(), vectLiders.end(),
                     [](const LIDER_OPT& a, const LIDER_OPT& b) { return a.score > b.score; });
}

int LIDER_BOARD::Render(int) {
    RenderFrame(chTEXT_LIDER_BOARD_HEADER, static_cast<int>(blueSprite->pos.x),
                static_cast<int>(blueSprite->pos.y + 10));
    const auto tx = static_cast<int>(blueTable->pos.x), ty = static_cast<int>(blueTable->pos.y);
    const int step = blueTable->texture_size.y + kRowGap;
    for (int i = 0; i < kVisible; ++i) {
        const auto y = static_cast<float>(ty + i * step);
        // Marks follow list places, not screen slots. Slot i shows place curIndex + i + 1, so
        // after scrolling down by two only the top slot (place 3) is marked.
        if (curIndex + i + 1 <= kMarked) underTable->Render(static_cast<float>(tx), y);
        blueTable->Render(static_cast<float>(tx), y);
    }
    font->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    // There are always five backgrounds; with fewer players the lower ones stay empty.
    for (int k = curIndex; k < EndShown(); ++k) {
        const LIDER_OPT& opt = vectLiders[static_cast<std::size_t>(k)];
        const int y = ty + (k - curIndex) * step;
        font->spot = ZOT::ZENUM::MID;
        font->Render(tx - 260, y, "%i", k + 1);
        font->spot = ZOT::ZENUM::MID;
        font->Rende(tx - 78, y, opt.name.c_str());
        font->spot = ZOT::ZENUM::MID;
        font->Render(tx + 190, y, "%i", opt.score);
    }
    return 0;
}

}  // namespace GAME
