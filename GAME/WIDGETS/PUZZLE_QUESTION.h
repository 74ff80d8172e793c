// A yes/no question over the dimmed screen: a picture beside the question, OK and
// Cancel side by side at the window's lower edge. Enter answers yes, Esc no.
// A plain notice is the same window with the information picture and OK alone,
// which Enter and Esc press as well: there is nothing to refuse.
#pragma once

#include <memory>

#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZSPRITE.h"

class PUZZLE_QUESTION : public ZSPRITE {
public:
    // The window, the picture `logoPicture` and both buttons from the current pack.
    // `question` is kept as a pointer and must outlive the window.
    PUZZLE_QUESTION(const char* logoPicture, const char* question);
    // A notice: the window, the information picture and OK.
    static std::unique_ptr<PUZZLE_QUESTION> Notice(const char* text);

    // Lays the question out around the screen centre; again after a screen-size change.
    void Reset();
    // 1 for yes (or a notice read), -1 for no, 0 while the player has not
    // answered. A yes in a step leaves Cancel alone in that step.
    int Update(int, float) override;
    int Render(int) override;
    bool IsNotice() const { return !cancel; }

    std::unique_ptr<ZSPRITE> logo;
    std::unique_ptr<ZBUTTONMAP4> ok;
    std::unique_ptr<ZBUTTONMAP4> cancel;  // none in a notice
    const char* question;
};
