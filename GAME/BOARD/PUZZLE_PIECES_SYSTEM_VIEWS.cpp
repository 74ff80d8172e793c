// The two windows over the table: the floating preview of the whole picture,
// which the player moves and sizes with the mouse, and the magnifier, which shows
// the screen around the mouse larger.
#include <algorithm>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_FLUING_FRAME.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/BOARD/PUZZLE_POCKET.h"
#include "ST/ST_INPUT.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

namespace {

// The magnifier shows an area of this size around the mouse at its own size.
constexpr float kSeenHalfW = 70, kSeenHalfH = 52.5f;
constexpr ZOT::ZOTCOLOR kLensEdge = 0xFF1A4780u;

}  // namespace

bool PUZZLE_PIECES_SYSTEM::bShowLitleFrame() { return Toggle(showLitleFrame); }

std::optional<int> PUZZLE_PIECES_SYSTEM::PreviewActivity() {
    if (!showLitleFrame || numcatched != 0 || videl || pocket->MouseInPocket()) return std::nullopt;
    switch (const int r = Frame->Update(0, 0)) {
        case FLUING_FRAME::SIZE1:
        case FLUING_FRAME::SIZE2:
        case FLUING_FRAME::SIZE3:
            Frame->SetSize(r);
            return 0;
        case FLUING_FRAME::DRAG: {
            int dx = 0, dy = 0;
            inp->GetMouseOffset(&dx, &dy);
            Frame->Move(dx, dy);
            return 0;
        }
        case FLUING_FRAME::CLOSE:
            bShowLitleFrame();
            return RELEASE_PREVIEW;
        case 0:
            return std::nullopt;
        default:
            return 0;  // the table under the window does not see the mouse
    }
}

void PUZZLE_PIECES_SYSTEM::RenderLitleFrame() {
    if (!showLitleFrame) return;
    const int w = frame->GetMyTexWidth(ZOT::ZENUM::WITHOUT_POWER_OF_2);
    const int h = frame->GetMyTexHeight(ZOT::ZENUM::WITHOUT_POWER_OF_2);
    const float s = Frame->showsize;
    // The picture lies on a white sheet with a margin of half the extra on every side.
    whiteSplain->SetSizePix(C_WHITE_SPLAIN_EXTRA + w, C_WHITE_SPLAIN_EXTRA + h);
    zot->SetAnisotropic(true);
    whiteSplain->RenderMe(Frame->pos.x, Frame->pos.y, s, s, 0, C_WHITE_SPLAIN_EXTRA / 2, C_WHITE_SPLAIN_EXTRA / 2);
    zot->SetAnisotropic(false);
    frame->SetColor(0xFFFFFFFFu);
    Frame->Repos();
    frame->RenderMe(Frame->pos.x, Frame->pos.y, s, s, 0, 0, 0);
    Frame->Render(0);
}

bool PUZZLE_PIECES_SYSTEM::SetMagnifer() {
    // The screen picture is made anew every frame; the lens shows the latest.
    if (Toggle(showMagnifer)) magnifier->SetTexture(zot->GetScreen());
    return showMagnifer;
}

void PUZZLE_PIECES_SYSTEM::RenderMagnifier() {
    zot->SetAnisotropic(true);
    const float sw = static_cast<float>(Game->GetScreenWidth()), sh = static_cast<float>(Game->GetScreenHeight());
    float mx = 0, my = 0;
    inp->GetMousePos(&mx, &my);
    mx = std::clamp(mx, 0.0f, sw);
    my = std::clamp(my, 0.0f, sh);
    // The screen picture is the size of the back buffer, with the logical screen
    // scaled and centred in it: where the area around the mouse lies there.
    const float bw = static_cast<float>(zot->backWidth), bh = static_cast<float>(zot->backHeight);
    const auto u = [&](float x) { return (x * zot->percentCompressionX + static_cast<float>(zot->shiftWidth)) / bw; };
    const auto v = [&](float y) { return (y * zot->percentCompressionY + static_cast<float>(zot->shiftHeight)) / bh; };
    magnifier->SetTexelCoord(u(mx - kSeenHalfW), v(my - kSeenHalfH), u(mx + kSeenHalfW), v(my + kSeenHalfH));
    magnifier->SetPos(static_cast<int>(mx), static_cast<int>(my));
    magnifier->Render(0);
    // The rim stays on the screen.
    const ZST::iPOINT half = magnifier->HotSpot;
    float x0 = magnifier->pos.x - static_cast<float>(half.x), y0 = magnifier->pos.y - static_cast<float>(half.y);
    float x1 = magnifier->pos.x + static_cast<float>(half.x), y1 = magnifier->pos.y + static_cast<float>(half.y);
    if (x0 < 0) x0 = 1;
    if (y0 < 0) y0 = 1;
    if (x1 > sw) x1 = sw - 1;
    if (y1 > sh) y1 = sh - 1;
    zot->SetAnisotropic(false);
    Outline(x0, y0, x1, y1, kLensEdge);
}

}  // namespace GAME
