#include "GAME/WIDGETS/DIALOG_LAYOUT.h"

#include "GAME/GameGlobals.h"

namespace GAME {

namespace {

// Centred half a button left (side -1) or right (side 1) of x.
void PlaceBeside(ZBUTTONMAP4& b, float side, float x, float y) {
    const float half = static_cast<float>(b.texture_size.x) / 8;
    b.SetPos(static_cast<int>(x + side * half), static_cast<int>(y));
}

// A button's centre a quarter of its height above the window's lower edge.
float OnLowerEdge(const ZSPRITE& window, const ZBUTTONMAP4& b) {
    return window.pos.y + window.data.v[1].y / 2 - static_cast<float>(b.texture_size.y) / 4;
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
    PlaceBeside(ok, -1, window.pos.x, OnLowerEdge(window, ok));
    PlaceBeside(cancel, 1, window.pos.x, OnLowerEdge(window, cancel));
}

void PlaceOkOnLowerEdge(const ZSPRITE& window, ZBUTTONMAP4& ok) {
    ok.SetPos(static_cast<int>(window.pos.x), static_cast<int>(OnLowerEdge(window, ok)));
}

}  // namespace GAME
