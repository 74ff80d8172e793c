/*
 * Builds and lays out the main menu's book. The constructor loads two nine-tile pages from the
 * book pack and seven tab buttons from the menu pack, then calls Reset for the screen size. Reset
 * and SetCategoryCount both end in PlaceTabs, because the own and saves tabs sit directly below
 * the last category tab shown. Update, Render and RenderActiveButtons each handle only the
 * categories shown, the own tab, and the saves tab while save is set. kTabs and bmass share one
 * index order, so the two must be changed together.
 */
#include "GAME/MENU/PUZZLE_BOOK.h"

#include <algorithm>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameActions.h"
#include "GAME/GameGlobals.h"
#include "GAME/MENU/FRAME_PAGE.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"
#include "ST/Log.h"

namespace GAME {

namespace {

// What each tab does and says, in tab order.
struct Tab {
    BUTTONACT::Action act;
    char* const* caption;
};
// Indexes 0 to 4 are the categories, 5 the own pictures and 6 the saves, as in bmass; caption
// holds the address of the text pointer, so the text is read each time a caption is drawn.
const Tab kTabs[PUZZLE_BOOK::kCategoryTabs + 2] = {
    {Set1, &chTEXT_BOOK_0}, {Set2, &chTEXT_BOOK_1},     {Set3, &chTEXT_BOOK_2},   {Set4, &chTEXT_BOOK_3},
    {Set5, &chTEXT_BOOK_4}, {SetOwn, &chTEXT_BOOK_OWN}, {SetS, &chTEXT_BOOK_SAVE},
};
constexpr std::size_t kOwn = PUZZLE_BOOK::kCategoryTabs, kSave = PUZZLE_BOOK::kCategoryTabs + 1;

}  // namespace

PUZZLE_BOOK::PUZZLE_BOOK() {
    {
        PackScope pack(C_NAME_PACK_BOOK, C_PAS_BOOK);
        lbook = std::make_unique<ZTILE_MAP_9>(chBOOK_1_1, chBOOK_2_1, chBOOK_3_1, chBOOK_1_2, chBOOK_2_2, chBOOK_3_2,
                                              chBOOK_1_3, chBOOK_2_3, chBOOK_3_3);
        rbook = std::make_unique<ZTILE_MAP_9>(chBOOK_3_1, chBOOK_4_1, chBOOK_5_1, chBOOK_3_2, chBOOK_4_2, chBOOK_5_2,
                                              chBOOK_3_3, chBOOK_4_3, chBOOK_5_3);
    }
    // Both pages hold the spine column; the right page draws it.
    for (int k : {13, 23, 33}) lbook->DisableSprite(k);
    {
        PackScope pack(C_NAME_PACK_MENU, C_PAS_MENY);
        for (std::size_t k = 0; k < bmass.size(); ++k) {
            bmass[k] = std::make_unique<BUTTONACT>(chGALLERY_BUTTON, kTabs[k].act);
            bmass[k]->SetOver(eButtonOver);
        }
    }
    Reset(Game->GetScreenWidth(), Game->GetScreenHeight());
}

void PUZZLE_BOOK::Reset(int w, int h) {
    const auto W = static_cast<float>(w), H = static_cast<float>(h);
    ul = ZST::iPOINT(static_cast<int>(W * BOOKOPTSIZEULX), static_cast<int>(H * BOOKOPTSIZEULY));
    dr = ZST::iPOINT(static_cast<int>(W * BOOKOPTSIZEDRX), static_cast<int>(H * BOOKOPTSIZEDRY));
    dx = lbook->spr23->GetMyTexWidth(ZOT::ZENUM::WITHOUT_POWER_OF_2);
    ZOT::LogDebug("reset: x: %i y: %i\n", w / 2 - ul.x, dr.y - ul.y);
    // Each page reaches half the spine past the middle, so they meet on it.
    const int pageW = w / 2 - ul.x + dx / 2, pageH = dr.y - ul.y;
    // The pages sit shift to either side of the middle, each pulled a quarter spine toward it;
    // with w=1024, ul.x=100 and dx=40, pageW is 432, lbook is placed at 522 - shift and rbook at
    // 501 + shift.
    const int shift = (dr.x - ul.x) / 4;
    lbook->SetSizePix(pageW, pageH);
    lbook->SetPos(w / 2 + dx / 4 - shift, h / 2);
    rbook->SetSizePix(pageW, pageH);
    rbook->SetPos(w / 2 + shift - dx / 4 - 1, h / 2);
    PlaceTabs();
}

void PUZZLE_BOOK::SetCategoryCount(int n) {
    // The clamp keeps the loops over bmass within the five category tabs; a negative count shows
    // none.
    categories = std::clamp(n, 0, kCategoryTabs);
    PlaceTabs();
}

void PUZZLE_BOOK::PlaceTabs() {
    const int x = ul.x - bmass[0]->GetMyTexWidth(ZOT::ZENUM::WITHOUT_POWER_OF_2) / 8 + offsetfrompage + kTabReach;
    // Six tabs fit the page's edge at their full spacing; more move closer
    // together, so the last one stays as high as the sixth would be.
    const int slots = categories + 2;
    // With five categories, slots is 7 and step is 0.145·6/7 ≈ 0.124, so slot 7 lands at 0.87 of
    // the page height plus 30, where slot 6 would land at full step.
    const float step = 0.145f * (slots > 6 ? 6.0f / static_cast<float>(slots) : 1.0f);
    const auto y = [this, step](int slot) {
        return static_cast<int>(static_cast<float>(ul.y) +
                                static_cast<float>(dr.y - ul.y) * step * static_cast<float>(slot) + 30);
    };
    // Slot 0 stays empty. All five category tabs get a place even when fewer show, since hidden
    // ones are neither polled nor drawn.
    for (int k = 0; k < kCategoryTabs; ++k) bmass[static_cast<std::size_t>(k)]->SetPos(x, y(k + 1));
    OwnTab().SetPos(x, y(categories + 1));
    SaveTab().SetPos(x, y(categories + 2));
}

void PUZZLE_BOOK::Update() {
    for (int k = 0; k < categories; ++k) bmass[static_cast<std::size_t>(k)]->Update(0, 0);
    OwnTab().Update(0, 0);
    if (save) SaveTab().Update(0, 0);
}

void PUZZLE_BOOK::Render() {
    lbook->Render(0);
    rbook->Render(0);
    // Bottom tab first, so each tab lies over the one below it.
    if (save) SaveTab().Render(0);
    OwnTab().Render(0);
    for (int k = categories - 1; k >= 0; --k) bmass[static_cast<std::size_t>(k)]->Render(0);
}

void PUZZLE_BOOK::RenderActiveButtons() {
    comix->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    const auto caption = [](const BUTTONACT& tab, const char* text) {
        comix->spot = ZOT::ZENUM::MID;
        // Each caption is centred on its tab, 5 pixels above the tab's position.
        comix->Rende(static_cast<int>(tab.pos.x), static_cast<int>(tab.pos.y) - 5, text);
    };
    for (int k = 0; k < categories; ++k) caption(*bmass[static_cast<std::size_t>(k)], *kTabs[k].caption);
    caption(OwnTab(), *kTabs[kOwn].caption);
    if (save) caption(SaveTab(), *kTabs[kSave].caption);
}

void PUZZLE_BOOK::DropButton(int n) {
    // Category n maps to bmass[n - 1]; any other n leaves every tab clickable.
    for (const auto& tab : bmass) tab->Activate(true);
    if (n >= 1 && n <= kCategoryTabs)
        bmass[static_cast<std::size_t>(n - 1)]->Activate(false);
    else if (n == kSavesTab)
        SaveTab().Activate(false);
    else if (n == kOwnTab)
        OwnTab().Activate(false);
}

}  // namespace GAME
