// The book's tab of the player's own pictures: their thumbnails laid out and
// chosen like a category's, a trash button that removes the selected one (the
// owner asks first), and, while there are none, a line on the pages telling
// how to add one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GAME/MENU/FRAME_CHOISE_GROUP.h"
#include "GAME/KEEPING/OWN_PICTURES.h"
#include "gfx/HELPERS/BOTTONATION.h"

namespace GAME {

class OWN_TAB {
public:
    // What Update reports for a click on the trash button.
    static constexpr int kTrash = 998;

    // The trash button from the menu pack; no pictures until Fill.
    OWN_TAB();

    // The pictures of the player whose folder is `playerDir`, laid out for a
    // w x h screen; the one kept at `select` is selected when it is among them.
    void Fill(const std::string& playerDir, int w, int h, const std::string& select = {});
    void Reset(int w, int h);
    // As the category's Update, and kTrash for the trash button while a
    // picture is selected.
    int Update();
    void Render();
    // The selected picture, or null.
    const OwnPicture* Selected() const;

    std::vector<OwnPicture> pictures;
    std::unique_ptr<FRAME_CHOISE_GROUP> group;
    std::unique_ptr<BUTTONACT> del;

private:
    PageArea area{0, 0, 0, 0};
};

}  // namespace GAME
