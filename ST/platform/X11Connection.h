// The game's answer to losing its X server (the session ends, the server is
// killed). Xlib's own answer ends the process on the spot, from inside whatever
// call noticed, so a puzzle in play is not kept; and SDL, asked to tear down a
// window on a dead connection, may wait for ever for an event that never comes.
// Here the loss is only noted: every later Xlib call on the connection returns at
// once, and the platform turns the loss into a close request.
#pragma once

#include <SDL.h>

namespace ZOT::platform {

// Watches the X connection `window` is on; nothing when it is on none (another
// video driver).
void WatchX11Connection(SDL_Window* window);

// Whether the watched connection has been lost.
bool X11ConnectionLost();

}  // namespace ZOT::platform
