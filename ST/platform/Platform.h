// The only seam between the engine and the operating system. One interface, two
// backends: the SDL desktop backend and the headless backend the tests drive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ST/STDATA.h"

namespace ZOT::platform {

// The window messages the engine reacts to, already in the vocabulary of its
// window procedure. Mouse positions are client (back-buffer) pixels.
enum class MsgType {
    MouseMove,
    LButtonDown,
    LButtonUp,
    LButtonDblClk,
    RButtonDown,
    RButtonUp,
    MButtonDown,
    MButtonUp,
    KeyDown,
    KeyUp,
    Activate,  // `active`: 0 inactive, 1 active, 2 activated by a click
    KillFocus,
    SetFocus,
    Close,
    Hidden,  // minimised or hidden: nothing drawn can be seen
    Shown,   // visible again
    Exposed, // the window's picture was lost or stretched: it must be drawn anew
    TextInput,  // text without a key press of its own: an input method's commit
    DropFile,   // a file dropped on the window from a file manager
};

struct Message {
    MsgType type = MsgType::MouseMove;
    int x = 0, y = 0;
    int vk = 0;           // virtual-key code of key messages
    int active = 0;       // Activate only
    std::u16string text;  // KeyDown: what the keyboard layout typed for this press; TextInput: the text
    std::string path;     // DropFile: the file's path, as the system gives it (UTF-8)
};

struct DisplayMode {
    int w = 0, h = 0, refresh = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Window. Sizes are client sizes; the desktop backend lets the window manager
    // draw the frame, so the outer size equals the client size.
    virtual bool CreateWindow(const std::string& captionUtf8, int w, int h) = 0;
    virtual bool HasWindow() const = 0;
    virtual void SetCaption(const std::string& utf8) = 0;
    virtual void SetWindowed(int x, int y, int w, int h, bool border, bool resizable) = 0;
    virtual void SetFullScreenDesktop() = 0;
    virtual void MinimizeWindow() = 0;
    virtual void RaiseWindow() = 0;
    virtual ZST::iPOINT GetWindowPos() const = 0;
    virtual ZST::iPOINT GetClientSize() const = 0;

    // OpenGL 3.3 core context on the window; false where there is none (headless).
    virtual bool SupportsGL() const = 0;
    virtual bool CreateGLContext() = 0;
    virtual void SwapWindow() = 0;
    virtual ZST::iPOINT GetDrawableSize() const = 0;

    // Display.
    virtual ZST::iPOINT GetDesktopSize() const = 0;
    virtual std::vector<DisplayMode> GetDisplayModes() const = 0;

    // Clock in milliseconds; wraps like any 32-bit tick counter.
    virtual std::uint32_t GetTicks() const = 0;
    virtual void Delay(std::uint32_t ms) = 0;

    // Events.
    virtual bool PollMessage(Message& out) = 0;
    virtual void WaitForMessage(std::uint32_t timeoutMs) = 0;

    // Mouse state read directly from the device, independent of the queue.
    virtual bool IsButtonDown(int button) const = 0;  // 1 left, 2 middle, 3 right
    virtual ZST::iPOINT GetGlobalMousePos() const = 0;

    virtual void ShowMessageBox(const std::string& caption, const std::string& text) = 0;

    // The system cursor keeps a display counter: each show adds one, each hide
    // takes one away, and the cursor is visible while the counter is >= 0.
    // Returns the new counter.
    int ShowCursor(bool show);
    bool IsCursorVisible() const { return cursorCount_ >= 0; }

protected:
    virtual void ApplyCursorVisible(bool visible) = 0;

private:
    int cursorCount_ = 0;
};

// The active backend: the SDL one unless a test installed another before use.
Platform& GetPlatform();
void SetPlatform(std::unique_ptr<Platform> platform);
std::unique_ptr<Platform> MakeSdlPlatform();

}  // namespace ZOT::platform
