// A resizable panel from nine pictures: four corners at their own size, four
// edges that repeat their picture along the side they run, and a centre that
// repeats its picture both ways. The tiles are named by row and column.
#pragma once

#include <memory>

#include "ST/STO.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

class ZTILE_MAP_9 : public ZST::STO {
public:
    // The pictures from the current pack, in row order: top-left, top, top-right,
    // left, centre, right, bottom-left, bottom, bottom-right. All tiles start
    // piled at (0, 0) until the first SetSizePix and SetPos.
    ZTILE_MAP_9(const char* adr11, const char* adr12, const char* adr13, const char* adr21, const char* adr22,
                const char* adr23, const char* adr31, const char* adr32, const char* adr33);

    // Bottom row, top row, then the middle row over both; switched-off tiles are skipped.
    int Render(int v) override;
    // Centres the outer box on (x, y).
    void SetPos(int x, int y);
    // Outer size x by y, never below two corners together, centred on pos again.
    void SetSizePix(int x, int y);
    // Grows the outer box by (dx, dy) from its top-left corner, never below two
    // corners together, and centres it on pos again.
    void ResizePix(int dx, int dy);
    // Fits the tiles into the outer box; spr11 must already have its top-left
    // corner at (left, top). Positions are provisional until SetPos.
    void Resize(int left, int top, int right, int bottom);
    void SetColor(ZOT::ZOTCOLOR c);
    // k = 11 ... 33: that tile's picture is freed and never drawn again, but its
    // size still shapes the layout. Other values do nothing.
    void DisableSprite(int k);

    std::unique_ptr<ZSPRITE> spr11, spr12, spr13;
    std::unique_ptr<ZSPRITE> spr21, spr22, spr23;
    std::unique_ptr<ZSPRITE> spr31, spr32, spr33;

private:
    // The tile named k (11 ... 33), or null.
    ZSPRITE* Tile(int k) const;
};

}  // namespace GAME
