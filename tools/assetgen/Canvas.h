#pragma once

#include "Colour.h"
#include "Image.h"

#include <cairo.h>

#include <cstdint>
#include <initializer_list>

namespace assetgen {

// An opaque drawing surface: cairo for anti-aliased vector work, plus direct
// per-pixel passes for noise and fractals. Both may be interleaved freely.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    cairo_t* Cr() const { return cr_; }

    // Paints every pixel with f(x, y), called at pixel centres.
    template <class F> void Shade(F&& f)
    {
        Begin();
        for (int y = 0; y < height_; ++y) {
            uint32_t* row = Row(y);
            for (int x = 0; x < width_; ++x)
                row[x] = ToArgb(f(x + 0.5f, y + 0.5f));
        }
        End();
    }

    // Replaces every pixel by f(x, y, current colour).
    template <class F> void Rework(F&& f)
    {
        Begin();
        for (int y = 0; y < height_; ++y) {
            uint32_t* row = Row(y);
            for (int x = 0; x < width_; ++x)
                row[x] = ToArgb(f(x + 0.5f, y + 0.5f, FromArgb(row[x])));
        }
        End();
    }

    // The pixels as painted. A puzzle picture paints every pixel opaque; one it
    // leaves out stays transparent, where the picture tests see it.
    Image Snapshot() const;

private:
    void Begin();
    void End();
    uint32_t* Row(int y) const;

    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Bilinear read with clamped edges, coordinates in pixels.
Rgb Sample(const Image& image, float x, float y);

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// One colour stop of a gradient.
struct Stop {
    double at;
    Rgb colour;
    double alpha = 1.0;
};
void AddStops(cairo_pattern_t* pattern, std::initializer_list<Stop> stops);
// Makes a linear gradient, or a radial one around (cx, cy), the current source.
void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void SetRadial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);

// A cairo surface holding `image` (straight alpha in, premultiplied inside);
// the caller destroys it. RGB24 ignores the alpha.
cairo_surface_t* SurfaceFromImage(const Image& image, cairo_format_t format = CAIRO_FORMAT_ARGB32);

// Ends a cairo_push_group and paints it blurred (soft shadows, glows, haze),
// offset by (dx, dy).
void PopBlurred(cairo_t* cr, int radius, double alpha, double dx = 0.0, double dy = 0.0);

// Three box passes per axis: close to a Gaussian with sigma ~ radius.
void BlurSurface(cairo_surface_t* surface, int radius);

} // namespace assetgen
