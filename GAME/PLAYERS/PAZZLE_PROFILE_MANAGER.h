// The player manager: the list of players with buttons to add and to delete
// one, OK and Cancel on the window's lower edge, and the new-player dialog on
// top while a name is typed. It only edits its list and reports the player's
// decision; the player object switches, creates and deletes players.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GAME/WIDGETS/PUZZLE_QUESTION.h"
#include "GAME/WIDGETS/ZDIALOGEDIT.h"
#include "ST/ST.h"
#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZLISTBOX.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace ZOT {
class ZFONT;
}

namespace GAME {

class PAZZLE_PROFILE_MANAGER : public ZST::ST {
public:
    // What Update reports.
    enum Result { ACCEPT = 1, CANCEL = -1, MURDER = -4, NOTHING = 0 };

    // The window around the screen centre, its pictures from the GUI pack; no
    // pack is current afterwards. The dialog's text box shows the picture
    // `editBox`; `font` draws the title, the names and the dialog. Names are
    // offered only when they can be a player's folder in `profileFolder`.
    PAZZLE_PROFILE_MANAGER(const char* editBox, ZOT::ZFONT* font, std::string profileFolder);
    PAZZLE_PROFILE_MANAGER(const PAZZLE_PROFILE_MANAGER&) = delete;
    PAZZLE_PROFILE_MANAGER& operator=(const PAZZLE_PROFILE_MANAGER&) = delete;

    // ACCEPT the selected name, CANCEL, MURDER (delete the selected player), or
    // NOTHING while the player has not decided. While the dialog is open it
    // takes all input and nothing is decided: a typed name joins the list and
    // `Added`, and becomes a player when OK is pressed afterwards, whichever
    // name is selected then. Cancel leaves everything as it was before the
    // manager opened, so names typed in this visit are forgotten. Deleting takes
    // a player's saves and records with him, so the delete button asks first,
    // naming him, and MURDER comes only with a yes.
    int Update(int, float) override;
    int Render(int) override;

    // Only the new-player dialog shows, its field taking the keys: a name
    // accepted there is ACCEPTed at once, Cancel or Escape gives CANCEL. The
    // first start asks so.
    void AskFirstName();
    bool AsksFirstName() const { return firstName; }

    // Appends `str` and selects it, unless the list holds it already or it
    // cannot be a player's folder; true when it was appended.
    bool AddName(const char* str);
    // Removes the selected name; an emptied list gets the default player.
    void DelName();
    // The selected name, or null for an empty list.
    const char* GetCurString() const;
    // Names typed in since the manager opened that are still listed: they have
    // no folder yet.
    const std::vector<std::string>& Added() const { return added; }
    bool IsAdded(const char* str) const;
    // Lays everything out again around the current screen centre.
    void Reset();

    bool upd = true;  // the list and buttons take input; false while the dialog is open
    std::unique_ptr<ZSPRITE> spr;
    ZOT::ZFONT* font;  // not owned
    std::unique_ptr<ZBUTTONMAP4> buttonOk;
    std::unique_ptr<ZBUTTONMAP4> buttonCancel;
    std::unique_ptr<ZBUTTONMAP4> buttonAdd;
    std::unique_ptr<ZBUTTONMAP4> buttonDel;
    std::unique_ptr<ZLISTBOX> list;
    std::unique_ptr<ZSPRITE> blueSprite;
    std::unique_ptr<ZOT::ZDIALOGEDIT> InputName;
    std::unique_ptr<PUZZLE_QUESTION> deleteQ;  // while the delete is being confirmed

private:
    // A typed name joins the list; the dialog is ready for another.
    void TakeTypedName();

    std::string profileFolder;
    std::vector<std::string> added;
    std::string deleteText;  // the delete question, naming the player
    bool firstName = false;
};

}  // namespace GAME
