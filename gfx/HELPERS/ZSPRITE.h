// The engine's picture object: one texture drawn as one quad, placed by a
// position, a scale and a rotation about its hot spot, tinted by a colour. The
// sprite owns its texture and frees it when destroyed; copies share the handle,
// and only one of them may be destroyed with it.
#pragma once

#include "ST/STDATA.h"
#include "ST/STO.h"
#include "gfx/ZOTGL/ZOTGFX.h"

class ZSPRITE : public ZST::STO {
public:
    // The picture `adr` from the current pack when one is set, else from the file
    // system; `val` is not used.
    explicit ZSPRITE(const char* adr, int val = 0);
    // Wraps `tex` at its own size (for a handle the renderer does not know, the
    // size it reported last).
    explicit ZSPRITE(ZOT::ZOTTEX tex);
    // Without a texture.
    ZSPRITE();
    ~ZSPRITE() override;
    ZSPRITE(const ZSPRITE&) = default;
    ZSPRITE& operator=(const ZSPRITE&) = default;

    int Update(int v, float t) override;
    int Render(int v) override;
    int Render(float x, float y);
    int Render(float x, float y, float rotation);
    int RenderMe(float x, float y, float scalex, float scaley, float rotation, int hotx, int hoty);
    int Message(int v) override;

    // The quad becomes x by y pixels; the picture stretches over it.
    void SetSizePix(int x, int y);
    // The texture rectangle: u from x to x1, v from y to y1.
    void SetTexelCoord(float x, float y, float x1, float y1);
    // Repeats the picture over a quad larger than it instead of stretching it.
    void StreckenTexelz();
    // Insets edge texture coordinates so filtering does not bleed in the texels
    // beyond the picture's edge.
    void CompressTexture();
    void SetHotSpot(int x, int y) { HotSpot = ZST::iPOINT(x, y); }
    void CalculateHotSpot(ZOT::ZENUM::HOT_SPOT flag);
    ZOT::ZOTTEX GetTexture() const { return data.tex; }
    // Replaces the texture without freeing the old one.
    void SetTexture(ZOT::ZOTTEX tex) { data.tex = tex; }
    void Release();
    void SetBlendMode(ZOT::ZENUM::BLEND_MODE mode) { data.blend = mode; }
    void SetColor(ZOT::ZOTCOLOR c) { data.col = c; }
    ZOT::ZOTCOLOR GetColor() const { return data.col; }
    void SetPos(int x, int y) { pos = ZST::fPOINT(static_cast<float>(x), static_cast<float>(y)); }
    void Move(float x, float y);
    int GetMyTexWidth(ZOT::ZENUM::POWER_OF_TWO p) const;
    int GetMyTexHeight(ZOT::ZENUM::POWER_OF_TWO p) const;
    // Distance from pos to (x, y) in picture heights.
    float HowFarPsnt(float x, float y) const;
    // Debug aid: the quad's diagonal.
    void RenderInfo();

    ZOT::ZOTGFX* zot = nullptr;
    ZOT::ZOT4 data{};
    ZST::iPOINT HotSpot{0, 0};
    ZST::iPOINT texture_size{0, 0};
    ZST::iPOINT texture_size_power_of_2{0, 0};

private:
    // The quad over the whole picture of the size the renderer reported last,
    // with `far` as the texture coordinate of the right and bottom edges.
    void Setup(ZOT::ZOTTEX tex, float far);
};
