/*
 * Loads the menu's linoleum inside a PackScope for the menu pack and tiles it over the screen;
 * PUZZLE::Reset reuses TileOver to lay the table again after a resize.
 */
#include "GAME/MENU/TABLE_SPRITE.h"

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

void TileOver(ZSPRITE* sprite, int w, int h, ZST::iPOINT centre) {
    sprite->SetSizePix(w, h);
    sprite->CalculateHotSpot(ZOT::ZENUM::MID);
    sprite->StreckenTexelz();
    sprite->SetPos(centre.x, centre.y);
}

ZSPRITE* NewTableSprite() {
    ZSPRITE* table;
    {
        PackScope pack(C_NAME_PACK_MENU, C_PAS_MENY);
        table = new ZSPRITE(chMAIN_MENU_LENOLIUM);
    }
    const ZST::iPOINT ms = *Game->MS;
    // Twice the centre's coordinates is the full screen: a centre of 512, 384 gives a 1024 x 768
    // area.
    TileOver(table, 2 * ms.x, 2 * ms.y, ms);
    return table;
}

}  // namespace GAME
