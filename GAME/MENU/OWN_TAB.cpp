/*
 * Lists the player's own pictures from his folder and wraps them in a frame group given no packs,
 * so thumbnails and pictures are read as files. The group's selected index also indexes the
 * pictures vector, because the group makes one frame per category entry in the same order. Update
 * forwards to the group and adds the trash button. Render falls back to a centred message while
 * there is nothing to show.
 */
#include "GAME/MENU/OWN_TAB.h"

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WIDGETS/CENTRED_TEXT.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

OWN_TAB::OWN_TAB() {
    PackScope pack(C_NAME_PACK_MENU, C_PAS_MENY);
    del = std::make_unique<BUTTONACT>(chGUI_BUTTON_TRASH, nullptr);
}

void OWN_TAB::Fill(const std::string& playerDir, int w, int h, const std::string& select) {
    pictures = ListOwnPictures(playerDir);
    PUZZLE_CATEGORY category;
    // With no pictures this is -1, so Select is skipped and the group's numpushed stays 0, which
    // Selected then rejects.
    int chosen = static_cast<int>(pictures.size()) - 1;  // the newest
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        category.push_back({pictures[k].thumbnail, pictures[k].picture, 0, false});
        if (pictures[k].picture == select) chosen = static_cast<int>(k);
    }
    // Both thumbnails and pictures are files of the player's folder.
    group = std::make_unique<FRAME_CHOISE_GROUP>(category, nullptr, nullptr);
    if (chosen >= 0) group->Select(chosen);
    Reset(w, h);
}

void OWN_TAB::Reset(int w, int h) {
    // The area is kept even without a group, so Render can still place the empty message.
    area = FramePageArea(w, h);
    if (group) group->Reset(w, h);
    // In the row of the page buttons, where the saves tab has its own.
    const auto x2 = static_cast<float>(area.x2), y2 = static_cast<float>(area.y2);
    del->SetPos(static_cast<int>(x2 * 0.95f), static_cast<int>(y2 * 0.98f));
}

int OWN_TAB::Update() {
    if (!group) return -1;
    const int r = group->Update();
    // The trash button is polled only on a quiet frame with a picture selected; any other group
    // result is passed on unchanged.
    if (r != 0 || !Selected()) return r;
    return del->Update(0, 0) == 1 ? kTrash : 0;
}

void OWN_TAB::Render() {
    if (group && !group->vFrameList.empty()) {
        group->Render();
        del->Render(0);
        return;
    }
    // In the middle of the right page, clear of the spine.
    const int pageW = (area.x2 - area.x1) / 2;
    big->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    // Worked: x1 = 100 and x2 = 900 give pageW = 400 and x = 700, the middle of the right page,
    // with lines fitted to 340 pixels.
    RenderFittedLines(*big, area.x1 + pageW + pageW / 2, (area.y1 + area.y2) / 2, chTEXT_OWN_EMPTY,
                      static_cast<float>(pageW) * 0.85f);
}

const OwnPicture* OWN_TAB::Selected() const {
    if (!group) return nullptr;
    const int k = group->numpushed;
    if (group->vFrameList.empty() || k < 0 || k >= static_cast<int>(pictures.size())) return nullptr;
    return &pictures[static_cast<std::size_t>(k)];
}

}  // namespace GAME
