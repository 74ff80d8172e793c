// The program's single top-level window: framed and centred, or borderless over
// the whole desktop.
#pragma once

#include <string>

#include "ST/STDATA.h"
#include "ST/platform/Platform.h"

namespace ZOT {

using WindowHandle = platform::Platform*;  // null until the window exists
using WindowProc = void (*)(const platform::Message&);

// Owns the settings of the single game window. The public fields are read directly by the game.
// Size and style changes must pass through fResizeWindow or the fStyle methods so that the
// platform window and the stretch values stay in step.
class ZC_APP {
public:
    ZC_APP();

    int fInit(const std::string& name, WindowProc procedure);
    WindowHandle fGetWindow() const { return _appHandle; }
    void fResizeWindow(int w, int h, bool fs, bool stretch);
    void fStyleBorder(bool b);
    void fStyleResize(bool b);
    void fStyleMaximize(bool b);
    void fStyleMinimize(bool b);
    void fSetWindowName(const std::string& utf8);
    // Only records the flag; fMouseShowEX is the one that acts on the platform cursor.
    void fMouseShow(bool b) { mouseShow = b; }
    bool fGetMouseState() const { return mouseShow; }
    void fMouseShowEX(bool show);
    void fGetLogicalPos(ZST::iPOINT screen, ZST::iPOINT* out) const;
    ZST::iPOINT fGetLogicalPos(ZST::iPOINT screen) const;
    void fSleep(DWORD ms);
    ZST::iPOINT fGetSystemResolution() const;
    void fGetSystemResolution(ZST::iPOINT& out) const { out = fGetSystemResolution(); }
    void fGetSystemResolution(int& w, int& h) const;
    DWORD fGetSystemTime() const;
    void fGetSystemTime(DWORD* out) const { *out = fGetSystemTime(); }
    void ApplyStyle();
    void getRealWindowSize(int w, int h, int& outW, int& outH) const;
    void updateStretch();

    // Hands a message to the window procedure given to fInit.
    void Dispatch(const platform::Message& m) const;

    WindowHandle _appHandle = nullptr;
    WindowProc _procedure = nullptr;
    // The size the game draws at. In stretched full screen it differs from the desktop size.
    int _logicalWidth = 1024, _logicalHeight = 768;
    bool _fs = false;
    // The desktop size as read by the constructor; it is used for centring and stretching.
    int _physicalWidth, _physicalHeight;
    bool border = true;
    bool resize = false;
    bool minimize = true;
    bool maximize = false;
    bool mouseShow = true;
    // Recomputed by updateStretch only while in full screen.
    float stretchScale = 1.0f;
    ZST::fPOINT stretchOffset{0, 0};
    // When set in full screen, fGetLogicalPos divides out stretchScale and stretchOffset.
    bool stretchInFS = false;

private:
    void SetStyleFlag(bool& flag, bool b);
};

}  // namespace ZOT
