/*
 * Layer owns one ARGB32 cairo surface and a context that draws on it; the destructor frees the
 * context first, then the surface. PaintTiled paints an Image as a repeating pattern.
 */
#include "Layer.h"

#include "Canvas.h"

namespace assetgen::ui {

Layer::Layer(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_))
{
}

Layer::~Layer()
{
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Image Layer::Snapshot() const
{
    // Flushing first makes sure pending cairo drawing has reached the memory read below.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    Image image(width_, height_, 0);
    for (int y = 0; y < height_; ++y) {
        // Rows are stride bytes apart, which can be more than width × 4.
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width_; ++x) {
            image.At(x, y) = Unpremultiply(row[x]);
        }
    }
    return image;
}

void PaintTiled(cairo_t* cr, const Image& image, double x, double y, double alpha)
{
    cairo_surface_t* surface = SurfaceFromImage(image);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_matrix_t m;
    // A pattern matrix maps user space to pattern space, so translating by (−x, −y) puts the
    // image's corner at (x, y).
    cairo_matrix_init_translate(&m, -x, -y);
    cairo_pattern_set_matrix(pattern, &m);
    cairo_set_source(cr, pattern);
    cairo_paint_with_alpha(cr, alpha);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(surface);
}

} // namespace assetgen::ui
