/*
 * Test backend that records what the engine asks of its window and hands out messages the test
 * queued. Tests push messages, set button states and set geometry directly. PollMessage returns
 * the messages first-in first-out and moves the mouse only as each MouseMove is taken. Message
 * boxes are printed to stderr and kept in boxes_ for checking.
 */
#include "ST/platform/PlatformHeadless.h"

#include <cstdio>

namespace ZOT::platform {

HeadlessPlatform::HeadlessPlatform()
    : modes_{{800, 600, 60}, {1024, 768, 60}, {1280, 720, 60}, {1920, 1080, 60}} {}

void HeadlessPlatform::Push(const Message& m) {
    // queued_ follows the last move pushed, so a later Push(type) places its button message at
    // that point before the move is even polled.
    if (m.type == MsgType::MouseMove) queued_ = {m.x, m.y};
    queue_.push_back(m);
}

void HeadlessPlatform::PushMouseMove(int x, int y) {
    Message m;
    m.type = MsgType::MouseMove;
    m.x = x;
    m.y = y;
    Push(m);
}

void HeadlessPlatform::Push(MsgType type) {
    Message m;
    m.type = type;
    m.x = queued_.x;
    m.y = queued_.y;
    Push(m);
}

// Key and drop messages carry no position: x and y stay 0, and queued_ is left alone.
void HeadlessPlatform::PushKeyDown(int vk, std::u16string text) {
    Message m;
    m.type = MsgType::KeyDown;
    m.vk = vk;
    m.text = std::move(text);
    queue_.push_back(m);
}

void HeadlessPlatform::PushKeyUp(int vk) {
    Message m;
    m.type = MsgType::KeyUp;
    m.vk = vk;
    queue_.push_back(m);
}

void HeadlessPlatform::PushDropFile(const std::string& path) {
    Message m;
    m.type = MsgType::DropFile;
    m.path = path;
    queue_.push_back(m);
}

void HeadlessPlatform::SetButtonDown(int button, bool down) {
    // Buttons outside 1..3 are ignored, matching the numbering IsButtonDown uses.
    if (button >= 1 && button <= 3) buttons_[button] = down;
}

bool HeadlessPlatform::CreateWindow(const std::string& captionUtf8, int w, int h) {
    if (refuseWindows_) return false;
    window_ = true;
    caption_ = captionUtf8;
    client_ = {w, h};
    return true;
}

void HeadlessPlatform::SetWindowed(int x, int y, int w, int h, bool border, bool) {
    fullScreen_ = false;
    border_ = border;
    pos_ = {x, y};
    client_ = {w, h};
}

void HeadlessPlatform::SetFullScreenDesktop() {
    fullScreen_ = true;
    pos_ = {0, 0};
    // Full screen places the window at the origin with the desktop size as its client size.
    client_ = desktop_;
}

bool HeadlessPlatform::PollMessage(Message& out) {
    if (queue_.empty()) return false;
    out = queue_.front();
    queue_.pop_front();
    // Because mouse_ changes only here, GetGlobalMousePos reports pushed moves only after they are
    // polled.
    if (out.type == MsgType::MouseMove) mouse_ = {out.x, out.y};
    return true;
}

bool HeadlessPlatform::IsButtonDown(int button) const {
    return button >= 1 && button <= 3 && buttons_[button];
}

// The global position is the window position plus the client mouse position, so iSys::GetMousePos
// gets the client point back.
ZST::iPOINT HeadlessPlatform::GetGlobalMousePos() const { return {pos_.x + mouse_.x, pos_.y + mouse_.y}; }

void HeadlessPlatform::ShowMessageBox(const std::string& caption, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    boxes_.push_back(caption + ": " + text);
}

// The reference stays valid only until another SetPlatform replaces this backend.
HeadlessPlatform& UseHeadless() {
    auto platform = std::make_unique<HeadlessPlatform>();
    HeadlessPlatform& ref = *platform;
    SetPlatform(std::move(platform));
    return ref;
}

}  // namespace ZOT::platform
