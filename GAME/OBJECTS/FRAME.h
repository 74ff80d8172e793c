// A thumbnail of the puzzle book: the small picture of a puzzle as a button,
// slightly tilted, with a small box under its lower right corner that tells how
// many pieces it is cut into and whether they may be turned.
#pragma once

#include <string>
#include <utility>

#include "gfx/HELPERS/ZBUTTON.h"

class FRAME_INFO {
public:
    // The box is sized for four digits in the small font, so all boxes match.
    FRAME_INFO(int amount, bool rot);

    // Hangs below the lower right corner of `button`, as it is drawn.
    void Render(const ZSPRITE& button) const;

    int _amount;
    bool _bRot;
    int height, width;
};

class FRAME : public ZBUTTON {
public:
    // The picture from the current pack. An amount of 0 or less gives a random
    // number of pieces along the shorter side, from 3 to 12.
    FRAME(const char* adrSm, int amount, bool rot);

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
    int minAmount;
    bool rotPZL;
    FRAME_INFO info;

private:
    // The picture's longer and shorter side. A picture without a size (one that
    // failed to load may have none) counts as square.
    std::pair<float, float> Sides() const;
};
