#include "GAME/MENU/FRAME.h"

#include <algorithm>
#include <cmath>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "gfx/HELPERS/ZFONT.h"
#include "ST/Log.h"

namespace {

// The widest count and percentage the boxes are made for.
constexpr const char* kWidestCount = "9990";
constexpr const char* kWidestPercent = "100 %";

}  // namespace

FRAME_INFO::FRAME_INFO(int amount, bool rot)
    : _amount(amount),
      _bRot(rot),
      height(comix->GetStringHeight(kWidestCount) + 8),
      width(comix->GetStringLenght(kWidestCount) + 25) {}

void FRAME_INFO::SetPercent(int p) {
    _percent = p;
    widthPercent = p >= 0 ? comix->GetStringLenght(kWidestPercent) + 10 : 0;
}

void FRAME_INFO::Render(const ZSPRITE& button) const {
    const float bw = button.data.v[3].x * button.size.x, bh = button.data.v[1].y * button.size.y;
    const float gx = button.pos.x + bw / 2 + 10, gy = button.pos.y + bh / 2 + 48;
    const auto corner = [](float f) { return static_cast<float>(static_cast<int>(f)); };
    // The box and the mark share their lower right corner; the count stands
    // left of the mark.
    sprInfoBack->SetSizePix(width, height);
    sprInfoBack->CalculateHotSpot(ZOT::ZENUM::DR);
    sprInfoBack->Render(corner(gx), corner(gy));
    ZSPRITE* mark = _bRot ? sprRotPzl : sprNotRotPzl;
    mark->SetSizePix(height, height);
    mark->CalculateHotSpot(ZOT::ZENUM::DR);
    mark->Render(corner(gx), corner(gy));
    comix->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    comix->spot = ZOT::ZENUM::DR;
    comix->Render(static_cast<int>(gx - static_cast<float>(height) - 5), static_cast<int>(gy - 5), "%i", _amount);
    if (_percent < 0) return;
    // The percentage as a badge on the picture's upper left corner: beside the
    // count it would reach past the page onto the book's tabs, and below it
    // onto the page buttons.
    const float px = button.pos.x - bw / 2 + 6 + static_cast<float>(widthPercent),
                py = button.pos.y - bh / 2 + 6 + static_cast<float>(height);
    // A light plate: the dark one of the count would sink into a dark sky.
    const ZOT::ZOTCOLOR plate = sprInfoBack->GetColor();
    sprInfoBack->SetColor(0xE6FFFFFFu);
    sprInfoBack->SetSizePix(widthPercent, height);
    sprInfoBack->CalculateHotSpot(ZOT::ZENUM::DR);
    sprInfoBack->Render(corner(px), corner(py));
    sprInfoBack->SetColor(plate);
    comix->spot = ZOT::ZENUM::DR;
    comix->Render(static_cast<int>(px - 5), static_cast<int>(py - 5), "%i %%", _percent);
}

FRAME::FRAME(const char* adrSm_, int amount, bool rot)
    : ZBUTTON(adrSm_),
      adrSm(adrSm_),
      minAmount(amount > 0 ? GetMinFromCount(amount) : Game->jrand.GetRandomI(3, 12, 0)),
      rotPZL(rot),
      info(amount > 0 ? amount : GetCountFromMin(minAmount), rot) {
    Lay();
}

FRAME::FRAME(const char* adrSm_, bool rot, int min)
    : ZBUTTON(adrSm_), adrSm(adrSm_), minAmount(min), rotPZL(rot), info(GetCountFromMin(min), rot) {
    Lay();
}

void FRAME::Lay() {
    CompressTexture();
    rot = Game->jrand.GetRandomF(-C_BOOKMAXFRAMEROTATION, C_BOOKMAXFRAMEROTATION, 0);
}

std::pair<float, float> FRAME::Sides() const {
    const auto w = static_cast<float>(texture_size.x), h = static_cast<float>(texture_size.y);
    if (w <= 0 || h <= 0) return {1.0f, 1.0f};
    return {std::max(w, h), std::min(w, h)};
}

int FRAME::GetCountFromMin(int m) const {
    const auto [longer, shorter] = Sides();
    const float r = longer / shorter;
    return m * static_cast<int>(static_cast<float>(m) * r + 0.5f);
}

int FRAME::GetMinFromCount(int c) const {
    const auto [longer, shorter] = Sides();
    const float r = shorter / longer;
    const float d = 4 * r * static_cast<float>(c);
    ZOT::LogDebug("D= %f\n", d);
    // A count too small for one piece along the longer side would give no
    // pieces at all: the board needs at least one each way.
    const int f = std::max(1, static_cast<int>(std::sqrt(std::max(d, 0.0f)) / (2 * r)));
    return std::max(1, std::min(f, c / f));
}

void FRAME::SetLongerSide(float L, float extra) {
    const int tw = texture_size.x, th = texture_size.y;
    int dw, dh;
    if (tw <= 0 || th <= 0) {
        dw = dh = static_cast<int>(L);
    } else if (tw > th) {
        dw = static_cast<int>(L);
        dh = static_cast<int>(static_cast<float>(th) * L / static_cast<float>(tw));
    } else {
        dh = static_cast<int>(L);
        dw = static_cast<int>(static_cast<float>(tw) * L / static_cast<float>(th));
    }
    SetSizePix(dw, dh);
    CalculateHotSpot(ZOT::ZENUM::MID);
    w = static_cast<int>(static_cast<float>(dw) * extra);
    h = static_cast<int>(static_cast<float>(dh) * extra);
}
