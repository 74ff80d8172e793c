// The game's software cursor. Drawn last in every frame, it also paints the
// letterbox bars black, hiding whatever was drawn outside the logical screen
// (a piece dragged past the edge).
#pragma once

#include <memory>

#include "ST/ST_INPUT.h"
#include "gfx/HELPERS/ZSPRITE.h"

class ZMOUSEB : public ZSPRITE {
public:
    explicit ZMOUSEB(const char* name);

    // Follows the mouse; returns 0.
    int Update(int v, float t) override;
    // The bars in back-buffer pixels, then the cursor in logical pixels.
    int Render(int v) override;

    std::unique_ptr<ZSPRITE> spr;  // opaque black, stretched into each bar
    ZOT::ST_INPUT* inp = nullptr;

private:
    void RenderBar(int x, int y, int w, int h);
};
