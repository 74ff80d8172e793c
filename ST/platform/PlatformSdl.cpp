// The desktop backend: one SDL2 window with an OpenGL 3.3 core context.
#include <SDL.h>

#include <cstdio>
#include <deque>

#include "ST/TextCodec.h"
#include "ST/platform/Platform.h"
#include "ST/platform/VirtualKeys.h"
#include "ST/platform/X11Connection.h"

namespace ZOT::platform {

namespace {

class SdlPlatform : public Platform {
public:
    SdlPlatform() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
            std::printf("SDL video init failed: %s\n", SDL_GetError());
        else
            videoReady_ = true;
    }

    ~SdlPlatform() override {
        // After the display is lost the window and the video subsystem are left
        // to the end of the process: tearing them down would talk to a server
        // that is gone, and SDL waits for its answers.
        if (X11ConnectionLost()) return;
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS);
    }

    bool CreateWindow(const std::string& captionUtf8, int w, int h) override {
        if (!videoReady_) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window_ = SDL_CreateWindow(captionUtf8.c_str(), 0, 0, w > 0 ? w : 1, h > 0 ? h : 1,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) {
            std::printf("SDL_CreateWindow failed: %s\n", SDL_GetError());
            return false;
        }
        WatchX11Connection(window_);
        return true;
    }

    bool HasWindow() const override { return window_ != nullptr; }

    void SetCaption(const std::string& utf8) override {
        if (SDL_Window* w = LiveWindow()) SDL_SetWindowTitle(w, utf8.c_str());
    }

    void SetWindowed(int x, int y, int w, int h, bool border, bool resizable) override {
        if (!LiveWindow()) return;
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, border ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowResizable(window_, resizable ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowSize(window_, w > 0 ? w : 1, h > 0 ? h : 1);
        SDL_SetWindowPosition(window_, x, y);
        SDL_ShowWindow(window_);
    }

    void SetFullScreenDesktop() override {
        if (!LiveWindow()) return;
        // First a borderless window over the whole desktop, which is what full
        // screen means here and all a bare X server (no window manager) can do;
        // then the window manager's own full-screen state on top of it.
        const ZST::iPOINT desktop = GetDesktopSize();
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowSize(window_, desktop.x, desktop.y);
        SDL_SetWindowPosition(window_, 0, 0);
        SDL_ShowWindow(window_);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    void MinimizeWindow() override {
        if (SDL_Window* w = LiveWindow()) SDL_MinimizeWindow(w);
    }

    void RaiseWindow() override {
        if (SDL_Window* w = LiveWindow()) SDL_RaiseWindow(w);
    }

    ZST::iPOINT GetWindowPos() const override {
        ZST::iPOINT p{0, 0};
        if (window_) SDL_GetWindowPosition(window_, &p.x, &p.y);
        return p;
    }

    ZST::iPOINT GetClientSize() const override {
        ZST::iPOINT s{0, 0};
        if (window_) SDL_GetWindowSize(window_, &s.x, &s.y);
        return s;
    }

    bool SupportsGL() const override { return true; }

    bool CreateGLContext() override {
        if (!window_) return false;
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            std::printf("SDL_GL_CreateContext failed: %s\n", SDL_GetError());
            return false;
        }
        // Frames are shown at the display's refresh, so nothing tears; adaptive
        // sync where the driver has it lets a late frame through at once instead
        // of waiting a whole refresh. The engine's own limiter stays the upper bound.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
        return true;
    }

    void SwapWindow() override {
        if (SDL_Window* w = LiveWindow()) SDL_GL_SwapWindow(w);
    }

    ZST::iPOINT GetDrawableSize() const override {
        ZST::iPOINT s{0, 0};
        if (window_) SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
        return s;
    }

    ZST::iPOINT GetDesktopSize() const override {
        SDL_DisplayMode mode;
        if (videoReady_ && SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
        return {1024, 768};
    }

    std::vector<DisplayMode> GetDisplayModes() const override {
        std::vector<DisplayMode> modes;
        if (!videoReady_) return modes;
        const int n = SDL_GetNumDisplayModes(0);
        for (int i = 0; i < n; ++i) {
            SDL_DisplayMode m;
            if (SDL_GetDisplayMode(0, i, &m) == 0) modes.push_back({m.w, m.h, m.refresh_rate});
        }
        return modes;
    }

    std::uint32_t GetTicks() const override { return SDL_GetTicks(); }
    void Delay(std::uint32_t ms) override { SDL_Delay(ms); }

    bool PollMessage(Message& out) override {
        if (X11ConnectionLost()) return CloseForLostDisplay(out);
        while (pending_.empty()) {
            SDL_Event e;
            if (!SDL_PollEvent(&e)) return false;
            Translate(e);
        }
        out = pending_.front();
        pending_.pop_front();
        return true;
    }

    void WaitForMessage(std::uint32_t timeoutMs) override {
        if (pending_.empty() && !X11ConnectionLost()) SDL_WaitEventTimeout(nullptr, static_cast<int>(timeoutMs));
    }

    bool IsButtonDown(int button) const override {
        return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON(button)) != 0;
    }

    ZST::iPOINT GetGlobalMousePos() const override {
        ZST::iPOINT p{0, 0};
        SDL_GetGlobalMouseState(&p.x, &p.y);
        return p;
    }

    void ShowMessageBox(const std::string& caption, const std::string& text) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        if (videoReady_) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), window_);
    }

protected:
    void ApplyCursorVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

private:
    // The window while its display is there to show it.
    SDL_Window* LiveWindow() const { return X11ConnectionLost() ? nullptr : window_; }

    // Once the display is gone, each round of polling is one close request: the
    // game ends the way its close button ends it, and a game that asked a
    // question instead (a save that failed) is told again the next round, which
    // ends it, as nobody can answer.
    bool CloseForLostDisplay(Message& out) {
        closeSent_ = !closeSent_;
        if (!closeSent_) return false;
        out = Message{};
        out.type = MsgType::Close;
        return true;
    }

    void Emit(MsgType type, int x = 0, int y = 0) {
        Message m;
        m.type = type;
        m.x = x;
        m.y = y;
        pending_.push_back(m);
    }

    void TranslateButton(const SDL_MouseButtonEvent& b, bool down) {
        MsgType type;
        switch (b.button) {
            case SDL_BUTTON_LEFT: type = down ? MsgType::LButtonDown : MsgType::LButtonUp; break;
            case SDL_BUTTON_RIGHT: type = down ? MsgType::RButtonDown : MsgType::RButtonUp; break;
            case SDL_BUTTON_MIDDLE: type = down ? MsgType::MButtonDown : MsgType::MButtonUp; break;
            default: return;
        }
        Emit(type, b.x, b.y);
        // The second press of a double click still counts as a press, so a fast
        // player never loses a click; the double click is reported beside it.
        if (down && b.button == SDL_BUTTON_LEFT && b.clicks >= 2) Emit(MsgType::LButtonDblClk, b.x, b.y);
    }

    void TranslateKey(const SDL_KeyboardEvent& k, bool down) {
        const int vk = ToVirtualKey(k.keysym);
        if (vk == 0) return;
        Message m;
        m.type = down ? MsgType::KeyDown : MsgType::KeyUp;
        m.vk = vk;
        if (down) {
            // SDL queues the text a key press typed right behind the press. Only
            // the very next event is its text: a key that types nothing (Shift,
            // Backspace) must not take the text of a key pressed after it.
            SDL_Event next;
            if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
                next.type == SDL_TEXTINPUT && SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1)
                m.text = Utf8ToUtf16(next.text.text);
        }
        pending_.push_back(m);
    }

    void Translate(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: Emit(MsgType::Close); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Emit(MsgType::KillFocus);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Emit(MsgType::SetFocus);
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) Emit(MsgType::Close);
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    Emit(MsgType::Hidden);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    Emit(MsgType::Shown);
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    Emit(MsgType::Exposed);
                break;
            case SDL_MOUSEMOTION: Emit(MsgType::MouseMove, e.motion.x, e.motion.y); break;
            case SDL_MOUSEBUTTONDOWN: TranslateButton(e.button, true); break;
            case SDL_MOUSEBUTTONUP: TranslateButton(e.button, false); break;
            case SDL_KEYDOWN: TranslateKey(e.key, true); break;
            case SDL_KEYUP: TranslateKey(e.key, false); break;
            case SDL_DROPFILE: {
                Message m;
                m.type = MsgType::DropFile;
                m.path = e.drop.file ? e.drop.file : "";
                SDL_free(e.drop.file);
                pending_.push_back(m);
                break;
            }
            case SDL_TEXTINPUT: {
                // Text that no key press took: an input method's commit.
                Message m;
                m.type = MsgType::TextInput;
                m.text = Utf8ToUtf16(e.text.text);
                pending_.push_back(m);
                break;
            }
            default: break;
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::deque<Message> pending_;
    bool videoReady_ = false;
    bool closeSent_ = false;
};

}  // namespace

std::unique_ptr<Platform> MakeSdlPlatform() { return std::make_unique<SdlPlatform>(); }

}  // namespace ZOT::platform
