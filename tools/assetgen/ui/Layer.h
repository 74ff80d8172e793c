#pragma once

#include "Image.h"

#include <cairo.h>

namespace assetgen::ui {

// A transparent drawing surface for interface pictures: cairo works in
// premultiplied alpha, the game's pictures hold straight alpha, and Snapshot
// converts between the two.
class Layer {
public:
    Layer(int width, int height);
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    cairo_t* Cr() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_; }

    Image Snapshot() const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Paints `image` with its top-left corner at (x, y), repeating it when the
// current clip is larger (seamless textures).
void PaintTiled(cairo_t* cr, const Image& image, double x = 0.0, double y = 0.0, double alpha = 1.0);

} // namespace assetgen::ui
