#include "ST/platform/X11Connection.h"

#include <SDL_syswm.h>

#include <atomic>
#include <cstdio>

namespace ZOT::platform {

namespace {

std::atomic<bool> lost{false};

// Xlib calls this first, for a lost connection of any display; then that
// display's exit handler, which by default ends the process.
int OnIoError(Display*) {
    if (!lost.exchange(true)) std::printf("The connection to the X server is lost\n");
    return 0;
}

// Instead of ending the process, the connection stays marked as failed.
void OnLostConnection(Display*, void*) { lost = true; }

}  // namespace

void WatchX11Connection(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(OnIoError);
    XSetIOErrorExitHandler(info.info.x11.display, OnLostConnection, nullptr);
}

bool X11ConnectionLost() { return lost; }

}  // namespace ZOT::platform
