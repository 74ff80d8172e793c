#pragma once

#include "Colour.h"
#include "Icons.h"
#include "Image.h"

#include <cairo.h>

#include <functional>

namespace assetgen::ui {

// The four frames of a button strip, in strip order.
enum class State { Normal, Hover, Pressed, Disabled };

// `frames` equal frames side by side; draw(cr, frame) paints one frame in its own
// coordinates (0, 0)-(fw, fh), clipped to it.
Image Strip(int frames, int fw, int fh, const std::function<void(cairo_t*, int)>& draw);
// The same for the four button states.
Image ButtonStrip(int fw, int fh, const std::function<void(cairo_t*, State)>& draw);

// What the fourth frame means to the screen that shows it: a button that cannot
// be used now, or a tool that is switched on (the game shows a switched-on tool,
// the open pocket and the current preview size with the disabled frame).
enum class FourthFrame { Unavailable, SwitchedOn };

// A glossy round candy button with a light icon.
void RoundButton(cairo_t* cr, double cx, double cy, double r, Rgb base, State state, IconFn icon,
                 double iconScale = 1.15, FourthFrame fourth = FourthFrame::Unavailable);
Image RoundButtonStrip(int fw, int fh, Rgb base, IconFn icon, double radius, double cy, double iconScale = 1.15,
                       FourthFrame fourth = FourthFrame::Unavailable);

// A light, rounded card button for a caption the game writes on it.
Image CardButtonStrip(int fw, int fh, Rgb accent);

// Two frames: the empty box, then the box with its mark (the game may draw the
// second alone, so it carries the box too).
Image CheckBoxStrip(int fw, int fh, Rgb accent, bool round);

// Start cap, track, end cap, thumb.
Image SliderStrip(int fw, int fh);

} // namespace assetgen::ui
