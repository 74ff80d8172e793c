/*
 * Wraps a cairo RGB24 image surface and its context, so cairo vector drawing and direct per-pixel
 * loops work on the same buffer. Begin flushes cairo's pending work before raw writes, and End
 * marks the buffer dirty afterwards so cairo rereads it. Snapshot flushes and copies the pixels
 * into an Image. The free helpers clamp colours and install gradient sources, turn an Image into a
 * premultiplied surface, and blur a popped group in place with three box passes per axis.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      cr_(cairo_create(surface_))
{
    // A new surface is painted black, so the starting pixels are defined.
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_paint(cr_);
}

Canvas::~Canvas()
{
    // The context is destroyed before the surface it draws on.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::Begin() { cairo_surface_flush(surface_); }
void Canvas::End() { cairo_surface_mark_dirty(surface_); }

uint32_t* Canvas::Row(int y) const
{
    // Rows are stride bytes apart, and cairo may pad that beyond width*4. There is no bounds
    // check, so y must lie in [0, height).
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_) +
                                       size_t(y) * cairo_image_surface_get_stride(surface_));
}

Image Canvas::Snapshot() const
{
    // Cairo drawing still pending would otherwise be missing from the copy.
    cairo_surface_flush(surface_);
    Image image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = Row(y);
        for (int x = 0; x < width_; ++x)
            image.At(x, y) = row[x];
    }
    return image;
}

Rgb Sample(const Image& image, float x, float y)
{
    // The half-pixel shift makes a pixel centre land exactly on that pixel. x = 3.5 becomes 3.0,
    // so fx = 3, tx = 0 and only pixel 3 is read. x = 3.75 mixes pixels 3 and 4 with tx = 0.25.
    x -= 0.5f;
    y -= 0.5f;
    const float fx = std::floor(x), fy = std::floor(y);
    const float tx = x - fx, ty = y - fy;
    auto at = [&](int px, int py) {
        // Neighbours outside the image repeat the edge pixel. x = 0.2 gives fx = -1, and that read
        // is clamped to column 0.
        px = std::clamp(px, 0, image.width - 1);
        py = std::clamp(py, 0, image.height - 1);
        return FromArgb(image.At(px, py));
    };
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    return Mix(Mix(at(ix, iy), at(ix + 1, iy), tx), Mix(at(ix, iy + 1), at(ix + 1, iy + 1), tx), ty);
}

void SetColour(cairo_t* cr, Rgb c, double alpha)
{
    // Colour channels are clamped to [0, 1]; alpha is passed on unclamped.
    cairo_set_source_rgba(cr, Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), alpha);
}

void AddStops(cairo_pattern_t* pattern, std::initializer_list<Stop> stops)
{
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(pattern, s.at, Clamp01(s.colour.r), Clamp01(s.colour.g), Clamp01(s.colour.b),
                                          s.alpha);
}

void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStops(p, stops);
    cairo_set_source(cr, p);
    // cairo_set_source takes its own reference, so dropping this one straight away is fine.
    cairo_pattern_destroy(p);
}

void SetRadial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops)
{
    // Both circles share the centre; r0 and r1 are the inner and outer radii of the gradient.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    AddStops(p, stops);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

cairo_surface_t* SurfaceFromImage(const Image& image, cairo_format_t format)
{
    cairo_surface_t* surface = cairo_image_surface_create(format, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < image.width; ++x)
            row[x] = Premultiply(image.At(x, y));
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

void PopBlurred(cairo_t* cr, int radius, double alpha, double dx, double dy)
{
    // There must be a matching cairo_push_group on cr. The group's surface is blurred in place,
    // and it belongs to the pattern, so only the pattern is destroyed.
    cairo_pattern_t* group = cairo_pop_group(cr);
    cairo_surface_t* surface = nullptr;
    cairo_pattern_get_surface(group, &surface);
    BlurSurface(surface, radius);
    // The save and restore keep the (dx, dy) offset from leaking into later drawing.
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_set_source(cr, group);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_pattern_destroy(group);
}

namespace {

// One running-sum box pass over n samples spaced by step bytes, on one
// 8-bit channel; edges repeat the end samples.
void BoxPass(unsigned char* base, int n, size_t step, int radius, std::vector<int>& tmp)
{
    // The channel is copied out first, so the rewrites below never feed later sums.
    tmp.resize(n);
    for (int i = 0; i < n; ++i)
        tmp[i] = base[size_t(i) * step];
    const int window = 2 * radius + 1;
    int sum = 0;
    // The window at i = 0 with clamped edges. With radius 2, the sum is three copies of tmp[0]
    // plus tmp[1] and tmp[2].
    for (int k = -radius; k <= radius; ++k)
        sum += tmp[std::clamp(k, 0, n - 1)];
    for (int i = 0; i < n; ++i) {
        // The window average, rounded to nearest.
        base[size_t(i) * step] = static_cast<unsigned char>((sum + window / 2) / window);
        // The window slides to i+1: the sample at i+radius+1 enters and the one at i-radius
        // leaves, both clamped to the ends.
        sum += tmp[std::min(i + radius + 1, n - 1)] - tmp[std::max(i - radius, 0)];
    }
}

} // namespace

void BlurSurface(cairo_surface_t* surface, int radius)
{
    if (radius <= 0)
        return;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Three passes of a box 2/3 as wide approximate one blur of the given radius. Radius 6 gives
    // box 4; radius 1 gives 0, which is raised to 1.
    const int box = std::max(1, radius * 2 / 3);
    std::vector<int> tmp;
    // Each pass runs along rows (4-byte step) and then down columns (stride step), on all four
    // bytes of a pixel.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int c = 0; c < 4; ++c)
                BoxPass(data + size_t(y) * stride + c, w, 4, box, tmp);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                BoxPass(data + size_t(x) * 4 + c, h, stride, box, tmp);
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace assetgen
