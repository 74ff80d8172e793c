#include "gfx/HELPERS/ZMOUSEBASE.h"

#include <algorithm>

#include "ST/ST_GAME.h"

using namespace ZOT;

ZMOUSEB::ZMOUSEB(const char* name) : ZSPRITE(name, 0), inp(GetGame()->GetInput()) {
    const ZOTTEX black = zot->TextureCreate(2, 2);
    if (DWORD* px = zot->TextureLock(black)) {
        std::fill(px, px + 4, 0xFF000000u);
        zot->TextureUnlock(black);
    }
    spr = std::make_unique<ZSPRITE>(black);
    spr->CalculateHotSpot(ZENUM::UL);
}

int ZMOUSEB::Update(int, float) {
    pos = ZST::fPOINT(static_cast<float>(inp->GetMouseX()), static_cast<float>(inp->GetMouseY()));
    return 0;
}

void ZMOUSEB::RenderBar(int x, int y, int w, int h) {
    // Sized in pixels rather than scaled: a zero scale on one axis would make the
    // renderer use the other axis's scale for both.
    spr->SetSizePix(w, h);
    spr->SetPos(x, y);
    spr->Render(0);
}

int ZMOUSEB::Render(int) {
    const int W = zot->backWidth, H = zot->backHeight;
    zot->SetDefaultView();
    RenderBar(0, 0, zot->shiftWidth, H);
    RenderBar(zot->shiftWidth + zot->widthNew, 0, zot->shiftWidth, H);
    RenderBar(0, 0, W, zot->shiftHeight);
    RenderBar(0, zot->shiftHeight + zot->heightNew, W, zot->shiftHeight);
    zot->SetAdaptScreen(zot->adaptWidth, zot->adaptHeight);
    ZSPRITE::Render(0);
    return 0;
}
