/*
 * Builds sprite strips for buttons, check boxes and sliders. Strip lays equal frames side by side,
 * and each frame's callback paints in local coordinates, clipped to its own cell. ButtonStrip maps
 * frame indices 0 to 3 onto State in enum order, so a drawing routine only sees Normal, Hover,
 * Pressed or Disabled. The drawing routines stack the shared Paint helpers (shadow, glow, gradient
 * fill, bevel, gloss, outline) back to front, so later calls cover earlier ones.
 */
#include "Buttons.h"

#include "Canvas.h"
#include "Layer.h"
#include "Paint.h"
#include "Palette.h"

#include <cmath>

namespace assetgen::ui {

Image Strip(int frames, int fw, int fh, const std::function<void(cairo_t*, int)>& draw)
{
    Layer layer(fw * frames, fh);
    cairo_t* cr = layer.Cr();
    for (int f = 0; f < frames; ++f) {
        // The save and restore undo this frame's clip and translation, so the next frame starts
        // again from the layer origin. Without the clip, a glow or shadow reaching past fw would
        // spill into the neighbouring frame.
        cairo_save(cr);
        cairo_rectangle(cr, f * fw, 0, fw, fh);
        cairo_clip(cr);
        cairo_translate(cr, f * fw, 0);
        draw(cr, f);
        cairo_restore(cr);
    }
    return layer.Snapshot();
}

Image ButtonStrip(int fw, int fh, const std::function<void(cairo_t*, State)>& draw)
{
    // The cast relies on State declaring Normal, Hover, Pressed and Disabled as 0..3, which is the
    // frame order.
    return Strip(4, fw, fh, [&](cairo_t* cr, int f) { draw(cr, static_cast<State>(f)); });
}

namespace {

// The face colour of a button in a state.
Rgb Face(Rgb base, State state)
{
    switch (state) {
    case State::Hover: return Lighten(base, 0.16f);
    case State::Pressed: return Darken(base, 0.12f);
    case State::Disabled: return Greyed(base);
    default: return base;
    }
}

} // namespace

void RoundButton(cairo_t* cr, double cx, double cy, double r, Rgb base, State state, IconFn icon, double iconScale,
                 FourthFrame fourth)
{
    // The fourth frame means "switched on" only when the caller asks for it. It is then drawn sunk
    // in, slightly lighter, glowing and ringed in yellow rather than greyed.
    const bool on = state == State::Disabled && fourth == FourthFrame::SwitchedOn;
    const Rgb face = on ? Lighten(base, 0.08f) : Face(base, state);
    const bool pressed = state == State::Pressed || on;
    const bool off = state == State::Disabled && !on;
    if (on)
        Glow(cr, [&](cairo_t* c) { Circle(c, cx, cy, r * 1.08); }, static_cast<int>(r * 0.22), palette::kYellow, 1.0);
    // Pressed and switched-on buttons sink by 4% of the radius. disc(k) captures that sink, so
    // every layer moves together, while the fill gradients still span cy - r to cy + r.
    const double sink = pressed ? r * 0.04 : 0.0;
    auto disc = [&](double k) { return [=](cairo_t* c) { Circle(c, cx, cy + sink, r * k); }; };

    if (state == State::Hover)
        Glow(cr, disc(1.06), static_cast<int>(r * 0.18), palette::kYellow, 0.85);
    // Adding 1 keeps the blur at least 1 pixel for small radii. The shadow offset shrinks from 8%
    // to 3% of r when pressed, as if the button sat closer to the surface.
    DropShadow(cr, disc(1.0), static_cast<int>(r * 0.10) + 1, off ? 0.25 : 0.5, 0, pressed ? r * 0.03 : r * 0.08);
    // Rim, then the domed face, lit from above (from below when pressed in).
    FillVertical(cr, disc(1.0), cy - r, cy + r, Darken(face, 0.05f), Darken(face, 0.42f));
    if (pressed)
        FillVertical(cr, disc(0.86), cy - r, cy + r, Darken(face, 0.18f), Lighten(face, 0.08f));
    else
        FillVertical(cr, disc(0.86), cy - r, cy + r, Lighten(face, 0.30f), Darken(face, 0.10f));
    Bevel(cr, disc(0.86), r * 0.06, pressed ? 0.15 : 0.45, 0.25);
    if (on)
        Outline(cr, disc(0.93), r * 0.09, palette::kYellow, 1.0);
    if (!off)
        Gloss(cr, disc(0.80), pressed ? 0.22 : 0.45);
    // Unavailable buttons get a near-white icon with a lighter alpha and shadow; all other states
    // use cream.
    const Rgb ink = off ? Rgb{0.93f, 0.92f, 0.90f} : palette::kCream;
    PaintIcon(cr, icon, cx, cy + sink, r * iconScale, ink.r, ink.g, ink.b, off ? 0.8 : 1.0, off ? 0.15 : 0.4);
}

Image RoundButtonStrip(int fw, int fh, Rgb base, IconFn icon, double radius, double cy, double iconScale,
                       FourthFrame fourth)
{
    return ButtonStrip(fw, fh, [&](cairo_t* cr, State s) {
        RoundButton(cr, fw / 2.0, cy, radius, base, s, icon, iconScale, fourth);
    });
}

Image CardButtonStrip(int fw, int fh, Rgb accent)
{
    return ButtonStrip(fw, fh, [&](cairo_t* cr, State s) {
        const bool pressed = s == State::Pressed;
        // A pressed card moves 2 pixels down. The 3 pixels taken off the height leave room for the
        // shadow below, and a corner radius of 0.42 h makes the ends nearly round.
        const double m = 5, top = m + (pressed ? 2 : 0);
        const double w = fw - 2 * m, h = fh - 2 * m - 3;
        auto body = [&](cairo_t* c) { RoundedRect(c, m, top, w, h, h * 0.42); };
        if (s == State::Hover)
            Glow(cr, body, 5, palette::kYellow, 0.9);
        DropShadow(cr, body, 3, s == State::Disabled ? 0.2 : 0.45, 0, pressed ? 1 : 3);
        Rgb paper = palette::kPaper;
        Rgb rim = accent;
        if (s == State::Hover)
            paper = Lighten(paper, 0.5f);
        if (pressed)
            paper = Darken(paper, 0.06f);
        if (s == State::Disabled) {
            paper = Greyed(paper);
            rim = Greyed(rim);
        }
        // The whole body is filled with the accent first. The inner card drawn over it leaves 3
        // pixels of that rim at the top and sides and 4 at the bottom (h - 7 against top + 3).
        FillVertical(cr, body, top, top + h, rim, Darken(rim, 0.3f));
        auto inner = [&](cairo_t* c) { RoundedRect(c, m + 3, top + 3, w - 6, h - 7, h * 0.36); };
        FillVertical(cr, inner, top, top + h, Lighten(paper, 0.4f), Darken(paper, 0.05f));
        Bevel(cr, inner, 2.5, pressed ? 0.1 : 0.6, 0.12);
    });
}

Image CheckBoxStrip(int fw, int fh, Rgb accent, bool round)
{
    return Strip(2, fw, fh, [&](cairo_t* cr, int f) {
        // The box is 74% of the smaller side, centred and raised 1 pixel. When round is set, it
        // becomes a circle of the same size whose inner face is 3 pixels in.
        const double s = std::min(fw, fh) * 0.74;
        const double x = (fw - s) / 2, y = (fh - s) / 2 - 1;
        auto box = [&](cairo_t* c) {
            if (round)
                Circle(c, fw / 2.0, y + s / 2, s / 2);
            else
                RoundedRect(c, x, y, s, s, s * 0.22);
        };
        DropShadow(cr, box, 2, 0.4, 0, 2);
        FillVertical(cr, box, y, y + s, palette::kWoodLight, palette::kWood);
        auto inner = [&](cairo_t* c) {
            if (round)
                Circle(c, fw / 2.0, y + s / 2, s / 2 - 3);
            else
                RoundedRect(c, x + 3, y + 3, s - 6, s - 6, s * 0.16);
        };
        FillVertical(cr, inner, y, y + s, palette::kPaperShade, Lighten(palette::kPaper, 0.5f));
        // Only frame 1 gets the check mark. It is drawn slightly larger than the box and nudged
        // right and up, so its stroke can reach past the rim.
        if (f == 1)
            PaintIcon(cr, icon::Check, fw / 2.0 + s * 0.08, y + s / 2 - s * 0.1, s * 1.05, accent.r, accent.g, accent.b, 1.0,
                      0.45);
    });
}

Image SliderStrip(int fw, int fh)
{
    // The frames are the left cap, the track, the right cap and the knob. The groove is 36% of the
    // frame height and vertically centred, and every frame uses the same wood gradient so that the
    // caps and the track meet without a visible step.
    return Strip(4, fw, fh, [&](cairo_t* cr, int f) {
        const double th = fh * 0.36, ty = (fh - th) / 2;
        auto wood = [&] {
            SetLinear(cr, 0, ty, 0, ty + th,
                      {{0, palette::kWoodDark}, {0.35, Darken(palette::kWood, 0.1f)}, {1, palette::kWoodLight}});
        };
        auto groove = [&](double x0, double x1) {
            cairo_new_path(cr);
            cairo_rectangle(cr, x0, ty, x1 - x0, th);
            wood();
            cairo_fill(cr);
            // Only the track frame gets the dark 1.5-pixel line along the top of the groove.
            cairo_rectangle(cr, x0, ty, x1 - x0, 1.5);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
            cairo_fill(cr);
        };
        auto cap = [&](bool left) {
            // A rounded end of the groove; the other side runs on into the track.
            cairo_save(cr);
            // The right cap mirrors the left one about the frame: translating by fw and scaling x
            // by -1 maps x to fw - x.
            if (!left) {
                cairo_translate(cr, fw, 0);
                cairo_scale(cr, -1, 1);
            }
            cairo_new_path(cr);
            // A half circle runs from the bottom (pi/2) round the left to the top (3 pi/2), then
            // the path goes square to the frame's right edge so the cap joins the track frame.
            cairo_arc(cr, fw / 2.0, fh / 2.0, th / 2, M_PI / 2, 3 * M_PI / 2);
            cairo_line_to(cr, fw, ty);
            cairo_line_to(cr, fw, ty + th);
            cairo_close_path(cr);
            wood();
            cairo_fill(cr);
            cairo_restore(cr);
        };
        if (f == 0)
            cap(true);
        else if (f == 1)
            groove(0, fw);
        else if (f == 2)
            cap(false);
        else {
            // The knob's radius is 40% of the frame height, so it is 80% as tall as the frame and
            // wider than the 36% groove.
            const double r = fh * 0.40;
            auto knob = [&](cairo_t* c) { Circle(c, fw / 2.0, fh / 2.0 - 1, r); };
            DropShadow(cr, knob, 2, 0.5, 0, 2);
            FillVertical(cr, knob, fh / 2.0 - r, fh / 2.0 + r, Lighten(palette::kOrange, 0.35f), Darken(palette::kOrange, 0.25f));
            Bevel(cr, knob, 2, 0.5, 0.2);
            Gloss(cr, knob, 0.5);
        }
    });
}

} // namespace assetgen::ui
