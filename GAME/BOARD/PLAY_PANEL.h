// The row of tool buttons at the bottom of the play screen. It behaves like a
// magnifying dock: the button under the mouse grows, rises and pushes its
// neighbours aside. The panel only reports which button was clicked; the owner
// works the tool and shows the button switched on or off.
#pragma once

#include <memory>

#include "gfx/HELPERS/BOTTONATION.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace ZOT {
class ST_INPUT;
}

class PLAY_PANEL : public ZSPRITE {
public:
    // What Update reports: the code of the clicked button, the push/drop number
    // of the buttons that have an on state.
    enum Code : int {
        FRAME = 1,  // the ghost picture
        EXIT = 2,   // also Escape
        BORDER = 3,
        HELP = 4,
        FLY = 5,  // the floating preview
        SORT = 6,
        MAG = 7,
        SETTINGS = 8,
        FAQ = 9,  // the help cards again
        HELD = -3,  // a button is being pressed
    };

    // The panel on the picture `name` from the current pack, its buttons from
    // the level pack.
    explicit PLAY_PANEL(const char* name);
    ~PLAY_PANEL() override;
    PLAY_PANEL(const PLAY_PANEL&) = delete;
    PLAY_PANEL& operator=(const PLAY_PANEL&) = delete;

    // 0, a Code; nothing while inactive, when the row lies at rest.
    int Update(int, float) override;
    int Render(int) override;
    // The tooltips, over everything drawn before.
    int PostRender();
    void SetPos(int x, int y);
    // The panel's top edge on the screen: the table ends above it.
    int Top() const { return static_cast<int>(pos.y) - HotSpot.y; }
    // Every button back on its place in the row.
    void Repos();
    // The row at rest, as with the mouse far away: for the steps a window over
    // the panel takes the input.
    void Rest();
    // Button n shows switched on (its disabled frame) or off; the settings and
    // help buttons have no on state.
    void PushButton(int n);
    void DropButton(int n);
    void Activate() { active = true; }
    // Switched off (under the win dialog), the row lies at rest until switched on.
    void Deactivate() {
        Rest();
        active = false;
    }

    std::unique_ptr<BUTTONACT> bnExit;
    std::unique_ptr<BUTTONACT> bnBorder;
    std::unique_ptr<BUTTONACT> bnFrame;
    std::unique_ptr<BUTTONACT> bnHelp;
    std::unique_ptr<BUTTONACT> bnFly;
    std::unique_ptr<BUTTONACT> bnSort;
    std::unique_ptr<BUTTONACT> bnMag;
    std::unique_ptr<BUTTONACT> bnSettings;
    std::unique_ptr<BUTTONACT> bnFaq;
    ZOT::ST_INPUT* inp;
    bool active = true;

private:
    // The button whose push/drop number is n, null for none.
    BUTTONACT* Switchable(int n) const;
};
