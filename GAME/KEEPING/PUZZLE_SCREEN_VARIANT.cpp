/*
 * Maps the player's display modes to pixel sizes, measured against the desktop size the engine
 * reports.
 */
#include "GAME/KEEPING/PUZZLE_SCREEN_VARIANT.h"

#include "ST/ST_GAME.h"

namespace GAME {

int ScreenVariantOfConfig(const ZOT::ST_GAME& game) {
    const ZST::iPOINT desktop = game.maxResolution;
    // A 1920 x 1080 desktop configured at 1920 x 1080 gives 2073600 on both sides, so the result
    // is SCREEN.
    return game.multyWidthHeight == desktop.x * desktop.y ? ZOT::ZENUM::SCREEN : game.multyWidthHeight;
}

bool ScreenSizeOfVariant(int variant, const ZOT::ST_GAME& game, ZST::iPOINT& size) {
    switch (variant) {
        case ZOT::ZENUM::SCREEN: size = game.maxResolution; return true;
        case ZOT::ZENUM::XGA: size = ZST::iPOINT(1024, 768); return true;
        case ZOT::ZENUM::MAC_AIR: size = ZST::iPOINT(1440, 900); return true;
        case ZOT::ZENUM::FULL_HD: size = ZST::iPOINT(1920, 1080); return true;
        default: size = ZST::iPOINT(game.widthConf, game.heightConf); return false;
    }
}

bool ScreenCanShow(int variant, bool fullScreen, const ZOT::ST_GAME& game) {
    ZST::iPOINT size;
    // An unknown mode or full screen passes here; in a window, FULL_HD on a 1440 x 900 desktop
    // fails the fit below.
    if (!ScreenSizeOfVariant(variant, game, size) || fullScreen) return true;
    return size.x <= game.maxResolution.x && size.y <= game.maxResolution.y;
}

}  // namespace GAME
