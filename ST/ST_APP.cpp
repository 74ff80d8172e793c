/*
 * Keeps the logical size, the full-screen flag and the frame style of the single platform window,
 * and pushes them to the platform through fResizeWindow, which every style change goes back
 * through. fInit creates the window and routes its messages to the given procedure via Dispatch.
 * The desktop size, read at construction, centres framed windows. In full screen it also sets the
 * scale and offset that fGetLogicalPos undoes to turn screen points into logical ones.
 */
#include "ST/ST_APP.h"
#include "ST/Log.h"

#include <cstdio>

namespace ZOT {

ZC_APP::ZC_APP() {
    const ZST::iPOINT desk = platform::GetPlatform().GetDesktopSize();
    _physicalWidth = desk.x;
    _physicalHeight = desk.y;
}

int ZC_APP::fInit(const std::string& name, WindowProc procedure) {
    ZOT::LogDebug("===========================\nWindowInit\n");
    _procedure = procedure;
    int outW = 0, outH = 0;
    getRealWindowSize(_logicalWidth, _logicalHeight, outW, outH);
    platform::Platform& p = platform::GetPlatform();
    // If creation fails, _appHandle stays null. Later calls then skip the platform, but
    // fResizeWindow still records the size and flags.
    if (p.CreateWindow(name, outW, outH)) {
        _appHandle = &p;
        ZOT::LogDebug("Window created\n===========================\n");
    } else {
        std::printf(" Window create error \n");
    }
    fResizeWindow(_logicalWidth, _logicalHeight, _fs, stretchInFS);  // styles, places and shows it
    return 1;
}

void ZC_APP::Dispatch(const platform::Message& m) const {
    if (_procedure) _procedure(m);
}

void ZC_APP::ApplyStyle() {
    if (_fs || !_appHandle) return;
    // The window manager draws the frame; only the caption (border) and the sizing
    // frame can be asked for. Minimise and maximise boxes are the manager's choice.
    const ZST::iPOINT pos = _appHandle->GetWindowPos();
    const ZST::iPOINT size = _appHandle->GetClientSize();
    _appHandle->SetWindowed(pos.x, pos.y, size.x, size.y, border, border && resize);
}

void ZC_APP::getRealWindowSize(int w, int h, int& outW, int& outH) const {
    // Decorations live outside the client area, so the outer size asked of the
    // platform is the client size itself.
    outW = w;
    outH = h;
}

void ZC_APP::fResizeWindow(int w, int h, bool fs, bool stretch) {
    _logicalWidth = w;
    _logicalHeight = h;
    _fs = fs;
    stretchInFS = stretch;
    if (_appHandle) {
        if (fs) {
            _appHandle->SetFullScreenDesktop();
        } else {
            int outW = 0, outH = 0;
            getRealWindowSize(w, h, outW, outH);
            // Centres the window on the desktop. A 1024 x 768 window on a 1920 x 1080 desktop is
            // placed at (448, 156).
            _appHandle->SetWindowed(_physicalWidth / 2 - outW / 2, _physicalHeight / 2 - outH / 2, outW, outH,
                                    border, border && resize);
        }
    }
    updateStretch();
}

void ZC_APP::SetStyleFlag(bool& flag, bool b) {
    // A style change goes through fResizeWindow so that the stored size, position and flags are
    // reapplied together.
    if (_fs) return;  // a full-screen window has no frame to style
    flag = b;
    fResizeWindow(_logicalWidth, _logicalHeight, _fs, stretchInFS);  // applies the style with the size
}

void ZC_APP::fStyleBorder(bool b) { SetStyleFlag(border, b); }

void ZC_APP::fStyleResize(bool b) { SetStyleFlag(resize, b); }

void ZC_APP::fStyleMaximize(bool b) { SetStyleFlag(maximize, b); }

void ZC_APP::fStyleMinimize(bool b) { SetStyleFlag(minimize, b); }

void ZC_APP::fSetWindowName(const std::string& utf8) {
    if (_appHandle) _appHandle->SetCaption(utf8);
}

void ZC_APP::fMouseShowEX(bool show) {
    platform::Platform& p = platform::GetPlatform();
    if (show) {
        while (p.ShowCursor(true) < 0) {
        }
    } else {
        while (p.ShowCursor(false) >= 0) {
        }
    }
}

void ZC_APP::updateStretch() {
    // In windowed mode the previous scale and offset are left as they were.
    if (!_fs) return;
    if (_logicalWidth != _physicalWidth || _logicalHeight != _physicalHeight) {
        const float sx = static_cast<float>(_physicalWidth) / static_cast<float>(_logicalWidth);
        const float sy = static_cast<float>(_physicalHeight) / static_cast<float>(_logicalHeight);
        // The smaller ratio keeps the whole logical area visible. For 1024 x 768 on 1920 x 1080,
        // sx is 1.875 and sy is 1.40625, so the scale is 1.40625. The drawn area is then 1440 x
        // 1080 with an offset of (240, 0).
        stretchScale = sx > sy ? sy : sx;
        stretchOffset = ZST::fPOINT((_physicalWidth - _logicalWidth * stretchScale) / 2,
                                    (_physicalHeight - _logicalHeight * stretchScale) / 2);
    } else {
        stretchScale = 1.0f;
        stretchOffset = ZST::fPOINT(0, 0);
    }
}

ZST::iPOINT ZC_APP::fGetLogicalPos(ZST::iPOINT screen) const {
    ZST::iPOINT client = screen;
    if (_appHandle) {
        const ZST::iPOINT origin = _appHandle->GetWindowPos();
        client = ZST::iPOINT(screen.x - origin.x, screen.y - origin.y);
    } else {
        std::printf("ERROR ScreenToClient\n");
    }
    // Only a stretched full-screen window needs the mapping undone. With the numbers above, client
    // (240, 0) maps to (0, 0) and client (1680, 1080) maps to (1024, 768).
    if (!_fs || !stretchInFS) return client;
    return ZST::iPOINT(static_cast<int>((client.x - stretchOffset.x) / stretchScale),
                       static_cast<int>((client.y - stretchOffset.y) / stretchScale));
}

void ZC_APP::fGetLogicalPos(ZST::iPOINT screen, ZST::iPOINT* out) const { *out = fGetLogicalPos(screen); }

void ZC_APP::fSleep(DWORD ms) { platform::GetPlatform().Delay(ms); }

ZST::iPOINT ZC_APP::fGetSystemResolution() const { return platform::GetPlatform().GetDesktopSize(); }

void ZC_APP::fGetSystemResolution(int& w, int& h) const {
    const ZST::iPOINT s = fGetSystemResolution();
    w = s.x;
    h = s.y;
}

DWORD ZC_APP::fGetSystemTime() const { return platform::GetPlatform().GetTicks(); }

}  // namespace ZOT
