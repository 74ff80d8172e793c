/*
 * A nine-part panel is positioned through tile centres: every Repeat puts the tile's hot spot in
 * its middle. Resize fits corners, edges and centre between a given outer box, starting from
 * spr11's current place. SetPos then lays every tile around the centre tile and shifts all nine so
 * the outer box is centred. SetSizePix and ResizePix therefore always call Resize first and SetPos
 * after it. Tile maps the row-column names 11 to 33 onto the nine sprites, for the loops that
 * treat all tiles alike.
 */
#include "gfx/HELPERS/ZTILE_MAP_9.h"

namespace GAME {

namespace {

// Every tile, bottom row first and the middle row last, so that where tiles
// overlap the middle row covers the others.
constexpr int kDrawOrder[] = {31, 32, 33, 11, 12, 13, 21, 22, 23};

// The quad's size: positions below are those of tile centres.
float W(const ZSPRITE& s) { return s.data.v[3].x; }
float H(const ZSPRITE& s) { return s.data.v[1].y; }
// Truncation goes toward zero, so negative values round up rather than down.
int Trunc(float f) { return static_cast<int>(f); }

// An edge or the centre: the picture repeats over the new size instead of stretching.
void Repeat(ZSPRITE& s, int w, int h) {
    s.SetSizePix(w, h);
    s.CalculateHotSpot(ZOT::ZENUM::MID);
    s.StreckenTexelz();
}

}  // namespace

ZTILE_MAP_9::ZTILE_MAP_9(const char* adr11, const char* adr12, const char* adr13, const char* adr21,
                         const char* adr22, const char* adr23, const char* adr31, const char* adr32,
                         const char* adr33)
    : spr11(std::make_unique<ZSPRITE>(adr11, 0)),
      spr12(std::make_unique<ZSPRITE>(adr12, 0)),
      spr13(std::make_unique<ZSPRITE>(adr13, 0)),
      spr21(std::make_unique<ZSPRITE>(adr21, 0)),
      spr22(std::make_unique<ZSPRITE>(adr22, 0)),
      spr23(std::make_unique<ZSPRITE>(adr23, 0)),
      spr31(std::make_unique<ZSPRITE>(adr31, 0)),
      spr32(std::make_unique<ZSPRITE>(adr32, 0)),
      spr33(std::make_unique<ZSPRITE>(adr33, 0)) {}

ZSPRITE* ZTILE_MAP_9::Tile(int k) const {
    switch (k) {
        case 11: return spr11.get();
        case 12: return spr12.get();
        case 13: return spr13.get();
        case 21: return spr21.get();
        case 22: return spr22.get();
        case 23: return spr23.get();
        case 31: return spr31.get();
        case 32: return spr32.get();
        case 33: return spr33.get();
        default: return nullptr;
    }
}

// A tile switched off by DisableSprite has a zero handle and is skipped. Every key in kDrawOrder
// maps to a sprite, so s is never null here.
int ZTILE_MAP_9::Render(int) {
    for (int k : kDrawOrder)
        if (ZSPRITE* s = Tile(k); s->GetTexture() != 0) s->Render(0);
    return 0;
}

void ZTILE_MAP_9::SetPos(int x, int y) {
    pos = ZST::fPOINT(static_cast<float>(x), static_cast<float>(y));
    spr22->SetPos(x, y);
    const int hw = Trunc(W(*spr22) / 2), hh = Trunc(H(*spr22) / 2);
    // For example, with a 100 by 60 centre and 20 by 20 corners, hw is 50 and hh is 30. spr11 then
    // sits 60 left of and 40 above (x, y).
    spr11->SetPos(x - Trunc(W(*spr11) / 2 + static_cast<float>(hw)), y - Trunc(H(*spr11) / 2 + static_cast<float>(hh)));
    const int top = Trunc(spr11->pos.y);
    spr12->SetPos(x, top);
    spr13->SetPos(x + Trunc(W(*spr13) / 2 + static_cast<float>(hw)), top);
    // The left column takes spr11's x and the right column takes spr13's. The bottom row's offset
    // comes from spr31's height alone.
    spr21->SetPos(Trunc(spr11->pos.x), y);
    spr23->SetPos(Trunc(spr13->pos.x), y);
    const int dy = Trunc(H(*spr31) / 2 + static_cast<float>(hh));
    spr31->SetPos(Trunc(spr11->pos.x), y + dy);
    spr32->SetPos(x, y + dy);
    spr33->SetPos(Trunc(spr23->pos.x), y + dy);

    // Corners of different sizes make the outer box lopsided around the centre
    // tile: move everything so the middle of the outer box lands on (x, y).
    const int left = Trunc(spr11->pos.x - W(*spr11) / 2), upper = Trunc(spr11->pos.y - H(*spr11) / 2);
    const int right = Trunc(spr33->pos.x + W(*spr33) / 2), bottom = Trunc(spr33->pos.y + H(*spr33) / 2);
    // For example, at x = 0 with the left edge at -70 and a wider bottom-right corner ending at
    // 75, the integer middle is 2, so every tile shifts by -2.
    const float shiftX = static_cast<float>(Trunc(spr22->pos.x - static_cast<float>((left + right) / 2)));
    const float shiftY = static_cast<float>(Trunc(spr22->pos.y - static_cast<float>((upper + bottom) / 2)));
    for (int k : kDrawOrder) Tile(k)->Move(shiftX, shiftY);
}

void ZTILE_MAP_9::Resize(int left, int top, int right, int bottom) {
    const float l = static_cast<float>(left), t = static_cast<float>(top);
    const float r = static_cast<float>(right), b = static_cast<float>(bottom);
    // spr33 is placed so its bottom-right corner meets (right, bottom). spr13 and spr31 then share
    // its column and row with spr11.
    spr33->SetPos(Trunc(r - W(*spr33) / 2), Trunc(b - H(*spr33) / 2));
    spr13->SetPos(Trunc(spr33->pos.x), Trunc(spr11->pos.y));
    spr31->SetPos(Trunc(spr11->pos.x), Trunc(spr33->pos.y));
    // The gaps come from spr13's width and spr31's height. For example, left 0, right 200 and
    // 20-pixel corners leave 160 pixels for the top edge and centre, centred at 100.
    const int w = Trunc((r - W(*spr13)) - (l + W(*spr11)));
    const int h = Trunc((b - H(*spr31)) - (t + H(*spr11)));

    Repeat(*spr22, w, h);
    spr22->pos = ZST::fPOINT((r - W(*spr13) + l + W(*spr11)) / 2, (b - H(*spr31) + t + H(*spr11)) / 2);
    const int midX = Trunc(spr22->pos.x), midY = Trunc(spr22->pos.y);
    // Edges repeat only along their run. The top and bottom keep their own height, and the sides
    // keep their own width.
    Repeat(*spr12, w, Trunc(H(*spr12)));
    spr12->SetPos(midX, Trunc(spr11->pos.y));
    Repeat(*spr21, Trunc(W(*spr21)), h);
    spr21->SetPos(Trunc(spr11->pos.x), midY);
    Repeat(*spr23, Trunc(W(*spr23)), h);
    spr23->SetPos(Trunc(spr33->pos.x), midY);
    Repeat(*spr32, w, Trunc(H(*spr32)));
    spr32->SetPos(midX, Trunc(spr31->pos.y));

    // The centre keeps its repeat untouched; every other tile is inset so its
    // edge texels do not bleed in the opposite edge under filtering.
    for (int k : kDrawOrder)
        if (k != 22) Tile(k)->CompressTexture();
}

void ZTILE_MAP_9::SetSizePix(int x, int y) {
    // For example, corners 20 and 30 wide turn a requested width of 40 into 50.
    if (W(*spr11) + W(*spr33) > static_cast<float>(x)) x = Trunc(W(*spr11) + W(*spr33));
    if (H(*spr11) + H(*spr33) > static_cast<float>(y)) y = Trunc(H(*spr11) + H(*spr33));
    // The size is kept from spr11's current top-left corner. SetPos afterwards moves the box back
    // around pos.
    const int left = Trunc(spr11->pos.x - W(*spr11) / 2), top = Trunc(spr11->pos.y - H(*spr11) / 2);
    Resize(left, top, left + x, top + y);
    SetPos(Trunc(pos.x), Trunc(pos.y));
}

void ZTILE_MAP_9::ResizePix(int dx, int dy) {
    const int left = Trunc(spr11->pos.x - W(*spr11) / 2), top = Trunc(spr11->pos.y - H(*spr11) / 2);
    // The growth goes to the bottom-right corner, and a negative dx or dy shrinks the box only
    // down to the two corners' combined size.
    int right = Trunc(spr33->pos.x + W(*spr33) / 2 + static_cast<float>(dx));
    int bottom = Trunc(spr33->pos.y + H(*spr33) / 2 + static_cast<float>(dy));
    const int minW = Trunc(W(*spr11) + W(*spr33)), minH = Trunc(H(*spr11) + H(*spr33));
    if (right - left < minW) right = left + minW;
    if (bottom - top < minH) bottom = top + minH;
    Resize(left, top, right, bottom);
    SetPos(Trunc(pos.x), Trunc(pos.y));
}

// Switched-off tiles get the colour too, though they are not drawn.
void ZTILE_MAP_9::SetColor(ZOT::ZOTCOLOR c) {
    for (int k : kDrawOrder) Tile(k)->SetColor(c);
}

void ZTILE_MAP_9::DisableSprite(int k) {
    if (ZSPRITE* s = Tile(k)) s->Release();
}

}  // namespace GAME
