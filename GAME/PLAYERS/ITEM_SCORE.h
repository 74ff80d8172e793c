// One finished puzzle on the score board: its place in the list, its small
// picture on a white plate, and its score, piece count and play time.
#pragma once

#include <memory>

#include "GAME/KEEPING/REG.h"
#include "ST/STO.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace ZOT {
class ZFONT;
}

namespace GAME {

class ITEM_SCORE : public ZST::STO {
public:
    // `texture` stays the board's, which shares it between the results of one
    // picture; the picture is drawn with its longer side 130 pixels.
    ITEM_SCORE(ZOT::ZOTTEX texture, std::unique_ptr<REG> reg, ZOT::ZFONT* font);
    ~ITEM_SCORE() override;
    ITEM_SCORE(const ITEM_SCORE&) = delete;
    ITEM_SCORE& operator=(const ITEM_SCORE&) = delete;

    // The item's middle row at `y`, centred on its own x.
    int Render(int y) override;

    std::unique_ptr<ZSPRITE> small_pic;
    std::unique_ptr<REG> reg;
    ZOT::ZFONT* font;  // not owned
    int index = 0;     // 1-based place in the list
};

}  // namespace GAME
