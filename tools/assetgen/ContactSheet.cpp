/*
 * Lays out every category as a labelled row of preview cells on one dark canvas and returns the
 * canvas as an Image. Each thumbnail is centred in its fixed-size cell on a white frame. The
 * canvas size is fixed up front from the longest preview row and the number of categories, so
 * cells do not grow with their previews.
 */
#include "ContactSheet.h"

#include "Canvas.h"

#include <algorithm>

namespace assetgen {

namespace {

// Side in pixels of the square cell that each preview is centred in.
constexpr int kCell = 212;
// Height of the band above each row that holds the category name.
constexpr int kLabel = 34;
constexpr int kMargin = 16;

void PaintImage(cairo_t* cr, const Image& image, double x, double y)
{
    // Painted as RGB24, so the preview's alpha byte is not used when compositing.
    cairo_surface_t* s = SurfaceFromImage(image, CAIRO_FORMAT_RGB24);
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint(cr);
    // cairo_set_source_surface keeps its own reference on the surface, so dropping ours right
    // after the paint is fine.
    cairo_surface_destroy(s);
}

} // namespace

Image MakeContactSheet(const std::vector<PuzzleCategory>& categories,
                       const std::vector<std::vector<Image>>& previews)
{
    // Starts at 1 so an empty preview set still yields a sheet one cell wide.
    size_t columns = 1;
    for (const auto& row : previews)
        columns = std::max(columns, row.size());
    const int width = kMargin * 2 + static_cast<int>(columns) * kCell;
    // Each category takes kCell + kLabel = 246 pixels, so three categories give 2 × 16 + 3 × 246 =
    // 770 pixels.
    const int height = kMargin * 2 + static_cast<int>(categories.size()) * (kCell + kLabel);
    Canvas canvas(width, height);
    cairo_t* cr = canvas.Cr();
    SetColour(cr, Hex(0x303236));
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 18);
    for (size_t c = 0; c < categories.size(); ++c) {
        const double top = kMargin + static_cast<double>(c) * (kCell + kLabel);
        SetColour(cr, Hex(0xF0E6D2));
        cairo_move_to(cr, kMargin + 4, top + 24);
        cairo_show_text(cr, categories[c].name.c_str());
        // previews is indexed by category, so it needs at least as many rows as there are
        // categories.
        for (size_t i = 0; i < previews[c].size(); ++i) {
            const Image& p = previews[c][i];
            // Centres the preview horizontally in cell i: a 200-wide preview in cell 1 starts at
            // 16 + 212 + 6 = 234.
            const double x = kMargin + static_cast<double>(i) * kCell + (kCell - p.width) / 2.0;
            const double y = top + kLabel + (kCell - p.height) / 2.0;
            SetColour(cr, Hex(0xFFFFFF));
            // Fills a white border 3 pixels wide around the image before the image is painted over
            // it.
            cairo_rectangle(cr, x - 3, y - 3, p.width + 6, p.height + 6);
            cairo_fill(cr);
            PaintImage(cr, p, x, y);
        }
    }
    return canvas.Snapshot();
}

} // namespace assetgen
