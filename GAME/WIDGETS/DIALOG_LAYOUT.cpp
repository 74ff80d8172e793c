#include "GAME/WIDGETS/DIALOG_LAYOUT.h"

#include "GAME/GameGlobals.h"

namespace GAME {

namespace {

// Centred half a button left (side -1) or right (side 1) of x.
void PlaceBeside(ZBUTTONMAP4& b, float side, float x, float y) {
    const float half = static_cast<float>(b.texture_size.x) / 8;
    b.SetPos(static_cast<int>(x + side * half), static_cast<int>(y));
}

}  // namespace

void CentreOnScreen(ZSPRITE& window) {
    const ZST::iPOINT c = *Game->MS;
    window.SetPos(c.x, c.y);
}

void PlaceOkCancel(ZBUTTONMAP4& ok, ZBUTTONMAP4& cancel, float x, float y) {
    PlaceBeside(ok, -1, x, y);
    PlaceBeside(cancel, 1, x, y);
}

void PlaceOkCancelOnLowerEdge(const ZSPRITE& window, ZBUTTONMAP4& ok, ZBUTTONMAP4& cancel) {
    const float edge = window.pos.y + window.data.v[1].y / 2;
    PlaceBeside(ok, -1, window.pos.x, edge - static_cast<float>(ok.texture_size.y) / 4);
    PlaceBeside(cancel, 1, window.pos.x, edge - static_cast<float>(cancel.texture_size.y) / 4);
}

}  // namespace GAME
