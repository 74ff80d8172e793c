#include "GAME/MENU/FRAME_PAGE.h"

#include <algorithm>
#include <utility>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WIDGETS/CENTRED_TEXT.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/BOTTONMAP4.h"
#include "ST/Log.h"

namespace GAME {

namespace {

// A thumbnail that cannot be started is drawn darker.
constexpr ZOT::ZOTCOLOR kGreyed = 0xFF707070u;

// A plate as large as the thumbnail plus the border, turned like it, drawn at
// `scale`. The shared sprite keeps its own scale and turn for other screens.
void RenderPlate(ZSPRITE& plate, const FRAME& frame, float x, float y, ZST::fPOINT scale) {
    const int border = COUNTPIXELFORFRAMEONBOOK;
    plate.SetSizePix(static_cast<int>(frame.data.v[3].x) + border, static_cast<int>(frame.data.v[1].y) + border);
    plate.CalculateHotSpot(ZOT::ZENUM::MID);
    plate.RenderMe(x, y, scale.x, scale.y, frame.rot, plate.HotSpot.x, plate.HotSpot.y);
}

}  // namespace

PageArea FramePageArea(int w, int h) {
    const auto W = static_cast<float>(w), H = static_cast<float>(h);
    return {static_cast<int>(W * BOOKOPTSIZEULX) + offsetfrompage, static_cast<int>(H * BOOKOPTSIZEULY) + 40,
            static_cast<int>(W * BOOKOPTSIZEDRX) - offsetfrompage, static_cast<int>(H * BOOKOPTSIZEDRY) - 40};
}

void GreyOut(FRAME& frame, std::string reason) {
    frame.fault = std::move(reason);
    frame.SetColor(kGreyed);
}

void PlaceFrames(const FrameList& frames, const PageArea& area) {
    ZOT::LogDebug("Saves reset...\n");
    // Clear of the tabs on the left page; the right page keeps the same
    // margin, so the spread stays balanced about the spine.
    const PageArea a{area.x1 + kTabReach, area.y1, area.x2 - kTabReach, area.y2};
    const int f = (a.x2 - a.x1) / 4, l = (a.y2 - a.y1) / 2;
    const auto F = static_cast<float>(f), L = static_cast<float>(l);
    const auto offset = static_cast<float>(C_COUNTPIXELFORFRAMESOFFSET);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        if (!frames[k]) continue;
        const int e = static_cast<int>(k % kFramesPerPage) + 1;
        const bool upper = e <= 4;
        const int column = upper ? e : e - 4;
        // Odd places lean right, even ones left, so the rows do not look ruled.
        const float jitter = (e % 2 != 0 ? 0.1f : -0.1f) * F;
        const float x = static_cast<float>(a.x1 + f * column - f / 2) + jitter;
        const float y = upper ? static_cast<float>(a.y1 + l - l / 2) + 0.1f * L + offset
                              : static_cast<float>(a.y1 + 2 * l - l / 2) - 0.1f * L + offset;
        FRAME& frame = *frames[k];
        frame.pos = ZST::fPOINT(x, y);
        frame.SetLongerSide(F * SIZEOFFRAMESINBOOKPSNT, C_FRAMES_EXTRA_BOUNDBOX);
    }
}

int LastOnPage(const FrameList& frames, int numPage) {
    return std::min(static_cast<int>(frames.size()) - 1, numPage * kFramesPerPage + kFramesPerPage - 1);
}

void CheckPageButtons(const FrameList& frames, int numPage, ZBUTTONMAP4& forward, ZBUTTONMAP4& backward) {
    const int lastPage = (static_cast<int>(frames.size()) - 1) / kFramesPerPage;
    backward.Activate(numPage > 0);
    forward.Activate(numPage < lastPage);
}

void RenderFramePage(const FrameList& frames, int numPage, int selected) {
    zot->SetAnisotropic(true);
    for (int i = numPage * kFramesPerPage; i <= LastOnPage(frames, numPage); ++i) {
        FRAME& frame = *frames[static_cast<std::size_t>(i)];
        if (i == selected) RenderPlate(*shadowSplain, frame, frame.pos.x + 10, frame.pos.y + 10, shadowSplain->size);
        RenderPlate(*whiteSplain, frame, frame.pos.x, frame.pos.y, ZST::fPOINT(1, 1));
        frame.Render(0);
        frame.RenderHint();
    }
    zot->SetAnisotropic(false);
    // The reason a thumbnail cannot be started, light on its grey square and
    // made small enough to stay inside it.
    const int colour = comix->GetColor();
    comix->SetColor(static_cast<int>(0xFFFFFFFFu));
    for (int i = numPage * kFramesPerPage; i <= LastOnPage(frames, numPage); ++i) {
        const FRAME& frame = *frames[static_cast<std::size_t>(i)];
        if (frame.fault.empty()) continue;
        RenderFittedLines(*comix, static_cast<int>(frame.pos.x), static_cast<int>(frame.pos.y), frame.fault.c_str(),
                          (frame.data.v[2].x - frame.data.v[0].x) * frame.size.x - 12);
    }
    comix->SetColor(colour);
}

}  // namespace GAME
