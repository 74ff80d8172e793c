// A real backend without a window or GL: a virtual clock the test advances, an
// event queue the test fills, and a desktop the test describes. The whole engine
// loop runs on it.
#pragma once

#include <deque>

#include "ST/platform/Platform.h"

namespace ZOT::platform {

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform();

    // --- set-up and inspection for tests ---
    void SetDesktop(int w, int h) { desktop_ = {w, h}; }
    void SetDisplayModes(std::vector<DisplayMode> modes) { modes_ = std::move(modes); }
    void AdvanceClock(std::uint32_t ms) { ticks_ += ms; }
    void SetClock(std::uint32_t ms) { ticks_ = ms; }
    void Push(const Message& m);
    void PushMouseMove(int x, int y);
    // A message without data of its own; mouse buttons carry the position of the
    // last move queued before them, as a desktop stamps each event when it happens.
    void Push(MsgType type);
    void PushKeyDown(int vk, std::u16string text = {});
    void PushKeyUp(int vk);
    // A file dropped on the window, as a file manager drops it.
    void PushDropFile(const std::string& path);
    void SetButtonDown(int button, bool down);
    // A desktop that refuses to open windows, as a broken display would.
    void RefuseWindows() { refuseWindows_ = true; }

    const std::string& Caption() const { return caption_; }
    bool IsFullScreen() const { return fullScreen_; }
    bool HasBorder() const { return border_; }
    int MinimizeCount() const { return minimized_; }
    int RaiseCount() const { return raised_; }
    std::uint32_t SleptMs() const { return slept_; }
    const std::vector<std::string>& MessageBoxes() const { return boxes_; }
    std::size_t Pending() const { return queue_.size(); }

    // --- Platform ---
    bool CreateWindow(const std::string& captionUtf8, int w, int h) override;
    bool HasWindow() const override { return window_; }
    void SetCaption(const std::string& utf8) override { caption_ = utf8; }
    void SetWindowed(int x, int y, int w, int h, bool border, bool resizable) override;
    void SetFullScreenDesktop() override;
    void MinimizeWindow() override { ++minimized_; }
    void RaiseWindow() override { ++raised_; }
    ZST::iPOINT GetWindowPos() const override { return pos_; }
    ZST::iPOINT GetClientSize() const override { return client_; }
    bool SupportsGL() const override { return false; }
    bool CreateGLContext() override { return false; }
    void SwapWindow() override {}
    ZST::iPOINT GetDrawableSize() const override { return client_; }
    ZST::iPOINT GetDesktopSize() const override { return desktop_; }
    std::vector<DisplayMode> GetDisplayModes() const override { return modes_; }
    std::uint32_t GetTicks() const override { return ticks_; }
    void Delay(std::uint32_t ms) override { slept_ += ms; }
    bool PollMessage(Message& out) override;
    void WaitForMessage(std::uint32_t) override {}
    bool IsButtonDown(int button) const override;
    ZST::iPOINT GetGlobalMousePos() const override;
    void ShowMessageBox(const std::string& caption, const std::string& text) override;

protected:
    void ApplyCursorVisible(bool) override {}

private:
    std::deque<Message> queue_;
    std::vector<DisplayMode> modes_;
    std::vector<std::string> boxes_;
    std::string caption_;
    ZST::iPOINT desktop_{1920, 1080};
    ZST::iPOINT pos_{0, 0};
    ZST::iPOINT client_{0, 0};
    ZST::iPOINT mouse_{0, 0};   // the cursor as far as the engine has read
    ZST::iPOINT queued_{0, 0};  // the cursor after every queued move
    std::uint32_t ticks_ = 1000;
    std::uint32_t slept_ = 0;
    int minimized_ = 0;
    int raised_ = 0;
    bool buttons_[4] = {};
    bool window_ = false;
    bool refuseWindows_ = false;
    bool fullScreen_ = false;
    bool border_ = true;
};

// Installs a fresh headless backend as the active one and returns it.
HeadlessPlatform& UseHeadless();

}  // namespace ZOT::platform
