// A help hint with one OK button: how to move and turn pieces (a puzzle with
// rotation starts), how to move them (a puzzle without rotation starts), or what
// the pocket is for. The two start-of-puzzle hints appear only after a delay, so
// the player sees the board first, and none appears under a hand that holds a
// piece: it would take the drag away.
#pragma once

#include <memory>

#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZSPRITE.h"

class FAQ_SCREEN : public ZSPRITE {
public:
    // 0 move and rotate, 1 move, 2 (or any other value) the pocket. Pictures come
    // from the current pack, which is the GUI pack.
    // The layout fits the texts as the fonts `comix` and `big` draw them. A hint
    // the player `asked` for shows at once.
    explicit FAQ_SCREEN(int typeFaq, bool asked = false);

    // 1 when the player closed the hint (OK or Enter), else 0. The button works
    // from the first step, also while the hint is not shown yet.
    int Update(int, float) override;
    // Draws nothing until the hint shows.
    int Render(int) override;

    bool active = false;    // shown: only then does the hint hold the input
    bool handBusy = false;  // set by the owner while a piece or a button is held: the hint waits
    float times;          // seconds since it was made, plus a head start
    int typeFaq;
    std::unique_ptr<ZSPRITE> bluePic;
    std::unique_ptr<ZSPRITE> bluePic2;  // the second picture, move-and-rotate only
    std::unique_ptr<ZBUTTONMAP4> buttonOk;
    int textX = 0;    // where the texts start
    int headerY = 0;  // the header's centre
};
