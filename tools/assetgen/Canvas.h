#pragma once

#include "Colour.h"
#include "Image.h"

#include <cairo.h>

#include <cstdint>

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

// Ends a cairo_push_group and paints it blurred (soft shadows, glows, haze),
// offset by (dx, dy).
void PopBlurred(cairo_t* cr, int radius, double alpha, double dx = 0.0, double dy = 0.0);

// Three box passes per axis: close to a Gaussian with sigma ~ radius.
void BlurSurface(cairo_surface_t* surface, int radius);

} // namespace assetgen
