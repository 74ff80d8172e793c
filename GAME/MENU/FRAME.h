// A thumbnail of the puzzle book: the small picture of a puzzle as a button,
// tilted by up to the configured angle (none by default, so the thumbnails
// stand straight), with a small box under its lower right corner that tells how
// many pieces it is cut into and whether they may be turned. A saved puzzle's
// thumbnail also tells, in a box beside that one, how far it was put together.
#pragma once

#include <string>
#include <utility>

#include "gfx/HELPERS/ZBUTTON.h"

class FRAME_INFO {
public:
    // The box is sized for four digits in the small font, so all boxes match.
    FRAME_INFO(int amount, bool rot);

    // Shows p percent in its own box; a negative p shows none.
    void SetPercent(int p);
    // Hangs below the lower right corner of `button`, as it is drawn.
    void Render(const ZSPRITE& button) const;

    int _percent = -1;
    int _amount;
    bool _bRot;
    int height, width;
    int widthPercent = 0;  // the percentage box, 0 while there is none
};

class FRAME : public ZBUTTON {
public:
    // The picture from the current pack. An amount of 0 or less gives a random
    // number of pieces along the shorter side, from 3 to 12.
    FRAME(const char* adrSm, int amount, bool rot);
    // A saved puzzle cut with `min` pieces along the picture's shorter side.
    FRAME(const char* adrSm, bool rot, int min);

    void RenderHint() const { info.Render(*this); }
    // Pieces in all for m along the picture's shorter side.
    int GetCountFromMin(int m) const;
    // Pieces along the shorter side for about c in all; at least 1.
    int GetMinFromCount(int c) const;
    // Drawn with its longer side `L` pixels long, centred on pos; the hit box
    // is the drawn size times `extra`.
    void SetLongerSide(float L, float extra);

    std::string adrFm;
    std::string adrSm;
    std::string adrSave;  // the save file a saved puzzle's thumbnail stands for
    // Why that save cannot be started, for the player; empty when it can.
    std::string fault;
    int minAmount;
    bool rotPZL;
    FRAME_INFO info;

private:
    // Tilted a little, the picture's edges inset.
    void Lay();
    // The picture's longer and shorter side. A picture without a size (one that
    // failed to load may have none) counts as square.
    std::pair<float, float> Sides() const;
};
