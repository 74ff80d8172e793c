// A check box with its label on the right: one row of the resolution screen.
#pragma once

#include <memory>
#include <string>

#include "ST/STDATA.h"
#include "gfx/HELPERS/CHECKBASE.h"

namespace ZOT {
class ZFONT;
}

namespace GAME {

class CHEBOX_TEXT {
public:
    // The box picture from the current pack, which is the GUI pack. The label
    // may run over several lines; `font` is not owned.
    CHEBOX_TEXT(std::string text, ZOT::ZFONT* font);

    // 1 in the step the box was clicked (and flipped), else 0.
    int Update();
    // The box, then the label from just right of it, in the font's colour.
    void Render();
    // The box's centre.
    void SetPos(int x, int y);

    ZOT::ZFONT* _font;
    std::unique_ptr<ZBUTTONCHK> _checkBox;
    std::string _text;
    ZST::iPOINT _pos{0, 0};
};

}  // namespace GAME
