/*
 * Holds the one active backend in a function-local static. It is created on first use unless
 * SetPlatform installed one first. Also keeps the cursor display counter shared by all backends.
 */
#include "ST/platform/Platform.h"

namespace ZOT::platform {

namespace {
std::unique_ptr<Platform>& Active() {
    static std::unique_ptr<Platform> active;
    return active;
}
}  // namespace

int Platform::ShowCursor(bool show) {
    const bool wasVisible = IsCursorVisible();
    cursorCount_ += show ? 1 : -1;
    // The backend hears only when visibility flips, for example when a hide takes the counter from
    // 0 to -1.
    if (IsCursorVisible() != wasVisible) ApplyCursorVisible(IsCursorVisible());
    return cursorCount_;
}

Platform& GetPlatform() {
    auto& active = Active();
    if (!active) active = MakeSdlPlatform();
    return *active;
}

void SetPlatform(std::unique_ptr<Platform> platform) { Active() = std::move(platform); }

}  // namespace ZOT::platform
