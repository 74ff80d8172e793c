// The row of four colour swatches the table's background is chosen from; the
// chosen one lies on its shadow.
#pragma once

#include <array>
#include <memory>

#include "ST/STDATA.h"
#include "gfx/HELPERS/ZBUTTON.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

class CHOICE_COLOR {
public:
    static constexpr int kCount = 4;

    // The tint plate from the current pack (the GUI pack), the swatches and
    // their shadow from the menu pack; no pack is current afterwards. The swatch
    // of `curCol` starts chosen, the first one when no swatch has that colour.
    explicit CHOICE_COLOR(ZOT::ZOTCOLOR curCol);

    // The index of the swatch pressed in this step (left or right button, or a
    // double click), which becomes the chosen one; -1 for none.
    int Update();
    void Render();
    // The first swatch's centre; the others follow to the right.
    void SetPos(int x, int y);

    std::array<std::unique_ptr<ZBUTTON>, kCount> color;
    std::unique_ptr<ZSPRITE> front;   // tinted with each swatch's colour
    std::unique_ptr<ZSPRITE> shadow;  // under the chosen swatch
    int curColor = 0;
    ZST::iPOINT pos{0, 0};
    std::array<ZOT::ZOTCOLOR, kCount> massCol;
};

}  // namespace GAME
