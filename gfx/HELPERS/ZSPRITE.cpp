/*
 * Sprites load or wrap one texture and describe it as a four-vertex quad that the renderer draws
 * in one call. Each texture constructor ends in Setup, which sizes the quad from the renderer's
 * last reported texture size, so nothing may touch another texture between the load and Setup. The
 * resize and texel helpers then reshape that quad in place, and the hot spot helper reads its
 * current size. Release and the destructor free the texture, and both stop at a zero handle.
 */
#include "gfx/HELPERS/ZSPRITE.h"

#include <cmath>

#include "ST/ST_GAME.h"
#include "ST/iFile.h"
#include "ST/Log.h"

using namespace ZOT;

ZSPRITE::ZSPRITE(const char* adr, int) {
    zot = GetGame()->GetGfx();
    // The load and Setup come in this order because Setup reads lastTextureInfo, which holds the
    // size of the texture handled last.
    const ZOTTEX tex = ifile.ZipCurrentPack ? zot->TextureLoadZip(ifile.ZipCurrentPack, adr, ifile.ZipCurrentPass)
                                            : zot->TextureLoad(adr);
    Setup(tex, 1.0f);
}

// A wrapped texture is usually a piece or a screen copy drawn at its own size;
// the far edge stays a hundredth inside it.
ZSPRITE::ZSPRITE(ZOTTEX tex) {
    zot = GetGame()->GetGfx();
    // The texture's own size when the renderer knows it, so the sprite does not
    // depend on which texture was handled last.
    const ZST::iPOINT own = zot->GetTextureWH(tex);
    if (own.x > 0) zot->lastTextureInfo = own;
    Setup(tex, 1.0f - 0.01f);
}

// The quad and texture stay value-initialised, so the handle is zero, and Release and the
// destructor free nothing.
ZSPRITE::ZSPRITE() {
    zot = GetGame()->GetGfx();
    ZOT::LogDebug("FAKE_____FAKE\n");
}

ZSPRITE::~ZSPRITE() { Release(); }

// The vertices run top-left, bottom-left, bottom-right, top-right. Both stored sizes get the same
// value. The hot spot is the integer centre, so a 65 by 33 picture gets (32, 16).
void ZSPRITE::Setup(ZOTTEX tex, float far) {
    texture_size = texture_size_power_of_2 = zot->lastTextureInfo;
    const float w = static_cast<float>(texture_size.x), h = static_cast<float>(texture_size.y);
    data.v[0] = {0, 0, 0, 0};
    data.v[1] = {0, h, 0, far};
    data.v[2] = {w, h, far, far};
    data.v[3] = {w, 0, far, 0};
    data.tex = tex;
    data.col = 0xFFFFFFFFu;
    data.blend = ZENUM::BLEND_NORMAL;
    data.layer = 50;
    HotSpot = ZST::iPOINT(texture_size.x / 2, texture_size.y / 2);
    pos = ZST::fPOINT(0, 0);
    rot = 0;
    size = ZST::fPOINT(1, 1);
}

int ZSPRITE::Update(int, float) { return 0; }

int ZSPRITE::Render(int) {
    RenderMe(pos.x, pos.y, size.x, size.y, rot, HotSpot.x, HotSpot.y);
    return 0;
}

int ZSPRITE::Render(float x, float y) {
    RenderMe(x, y, size.x, size.y, rot, HotSpot.x, HotSpot.y);
    return 0;
}

int ZSPRITE::Render(float x, float y, float rotation) {
    RenderMe(x, y, size.x, size.y, rotation, HotSpot.x, HotSpot.y);
    return 1;
}

int ZSPRITE::RenderMe(float x, float y, float scalex, float scaley, float rotation, int hotx, int hoty) {
    zot->RenderZOT4(&data, x, y, scalex, scaley, rotation, hotx, hoty);
    return 0;
}

int ZSPRITE::Message(int) { return 0; }

// Only the right and bottom vertices move, and the texture coordinates are untouched, so the same
// texels are spread over the new size.
void ZSPRITE::SetSizePix(int x, int y) {
    data.v[2].x = data.v[3].x = static_cast<float>(x);
    data.v[1].y = data.v[2].y = static_cast<float>(y);
}

void ZSPRITE::SetTexelCoord(float x, float y, float x1, float y1) {
    data.v[0].tx = data.v[1].tx = x;
    data.v[2].tx = data.v[3].tx = x1;
    data.v[0].ty = data.v[3].ty = y;
    data.v[1].ty = data.v[2].ty = y1;
}

// The quad's size is truncated to whole pixels. For example, a 300 by 50 quad over a 100 by 50
// texture gets u from 0 to 3 and v from 0 to 1.
void ZSPRITE::StreckenTexelz() {
    const int w = static_cast<int>(data.v[3].x), h = static_cast<int>(data.v[1].y);
    SetTexelCoord(0, 0, static_cast<float>(w) / static_cast<float>(texture_size.x),
                  static_cast<float>(h) / static_cast<float>(texture_size.y));
}

// Only coordinates exactly at 0 or 1 move inward. A u of 3 set by StreckenTexelz, or the 0.99 edge
// of a wrapped texture, stays as it is.
void ZSPRITE::CompressTexture() {
    for (ZOTV& c : data.v) {
        for (float* t : {&c.tx, &c.ty}) {
            if (*t == 0.0f)
                *t = 0.005f;
            else if (*t == 1.0f)
                *t = 0.995f;
        }
    }
}

// The anchor comes from the quad's current size, not the texture's, and halves round down.
void ZSPRITE::CalculateHotSpot(ZENUM::HOT_SPOT flag) {
    const int w = static_cast<int>(data.v[3].x), h = static_cast<int>(data.v[1].y);
    switch (flag) {
        case ZENUM::MID: HotSpot = ZST::iPOINT(w / 2, h / 2); break;
        case ZENUM::UL: HotSpot = ZST::iPOINT(0, 0); break;
        case ZENUM::UR: HotSpot = ZST::iPOINT(w, 0); break;
        case ZENUM::DL: HotSpot = ZST::iPOINT(0, h); break;
        case ZENUM::DR: HotSpot = ZST::iPOINT(w, h); break;
        case ZENUM::MU: HotSpot = ZST::iPOINT(w / 2, 0); break;
        case ZENUM::MD: break;  // no caller anchors at the bottom middle
        case ZENUM::ML: HotSpot = ZST::iPOINT(0, h / 2); break;
        case ZENUM::MR: HotSpot = ZST::iPOINT(w, h / 2); break;
    }
}

// The handle is zeroed after freeing, so a second Release or the destructor does not free it
// again.
void ZSPRITE::Release() {
    if (data.tex) zot->TextureFree(data.tex);
    data.tex = 0;
}

void ZSPRITE::Move(float x, float y) {
    pos.x += x;
    pos.y += y;
}

int ZSPRITE::GetMyTexWidth(ZENUM::POWER_OF_TWO p) const {
    return p == ZENUM::WITH_POWER_OF_2 ? texture_size_power_of_2.x : texture_size.x;
}

int ZSPRITE::GetMyTexHeight(ZENUM::POWER_OF_TWO p) const {
    return p == ZENUM::WITH_POWER_OF_2 ? texture_size_power_of_2.y : texture_size.y;
}

// For example, a point 128 pixels from pos on a 64-pixel-tall picture gives 2.
float ZSPRITE::HowFarPsnt(float x, float y) const {
    const float dx = x - pos.x, dy = y - pos.y;
    return std::sqrt(dx * dx + dy * dy) / static_cast<float>(GetMyTexHeight(ZENUM::WITHOUT_POWER_OF_2));
}

void ZSPRITE::RenderInfo() { zot->RenderLine(data.v[0].x, data.v[0].y, data.v[2].x, data.v[2].y, 0); }
