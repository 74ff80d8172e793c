/*
 * Lays the generated pictures out left to right in rows on a sheet 2000 pixels wide. It then
 * paints each one, scaled, over a checker, with its pack/name label beneath. Placement runs as a
 * first pass so the sheet height is known before the Layer is created.
 */
#include "InterfaceSheet.h"

#include "Canvas.h"
#include "Layer.h"

#include <cairo.h>

#include <algorithm>
#include <string>
#include <vector>

namespace assetgen::ui {

Image MakeInterfaceSheet(const std::vector<GeneratedPicture>& art, const std::string& only, size_t* count)
{
    // With a filter, fewer pictures share the sheet, so each may be shown up to 1000 pixels on its
    // longer side instead of 300.
    const int sheetW = 2000, maxSide = only.empty() ? 300 : 1000, gap = 16, label = 14;
    struct Cell {
        const PictureSpec* spec;
        const Image* image;
        double scale;
        int x, y, w, h;
    };
    std::vector<Cell> cells;
    int x = gap, y = gap, rowH = 0;
    for (size_t i = 0; i < art.size(); ++i) {
        // The table is indexed by the art's position, so art must be in table order and no longer
        // than the table.
        const PictureSpec& spec = InterfacePictures()[i];
        if (!only.empty() && spec.name.find(only) == std::string::npos && spec.pack != only)
            continue;
        Cell c{&spec, &art[i].image, 1.0, 0, 0, 0, 0};
        // Frame strips get twice the limit, and the scale never exceeds 1. Example: a 600 x 200
        // single picture with no filter gets 300 / 600 = 0.5 and is drawn 300 x 100.
        c.scale = std::min(1.0, double(maxSide * (spec.frames > 1 ? 2 : 1)) / std::max(spec.width, spec.height));
        c.w = int(spec.width * c.scale), c.h = int(spec.height * c.scale);
        // Wraps when the cell plus its right gap would pass the sheet edge. Rows step down by the
        // tallest cell, the label line and the gap.
        if (x + c.w + gap > sheetW) {
            x = gap;
            y += rowH + label + gap;
            rowH = 0;
        }
        c.x = x, c.y = y;
        // A narrow picture still takes 120 pixels of the row, leaving room for its label.
        x += std::max(c.w, 120) + gap;
        rowH = std::max(rowH, c.h);
        cells.push_back(c);
    }
    const int sheetH = y + rowH + label + gap;
    Layer sheet(sheetW, sheetH);
    cairo_t* cr = sheet.Cr();
    cairo_set_source_rgb(cr, 0.55, 0.56, 0.58);
    cairo_paint(cr);
    for (const Cell& c : cells) {
        // A faint checker shows which parts are transparent.
        for (int cy = 0; cy < c.h; cy += 8)
            for (int cx = 0; cx < c.w; cx += 8)
                if (((cx + cy) / 8) % 2 == 0) {
                    // Squares at a cell's right and bottom edges are cut to fit inside the cell.
                    cairo_rectangle(cr, c.x + cx, c.y + cy, std::min(8, c.w - cx), std::min(8, c.h - cy));
                    cairo_set_source_rgb(cr, 0.60, 0.61, 0.63);
                    cairo_fill(cr);
                }
        cairo_surface_t* pic = SurfaceFromImage(*c.image);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, c.scale, c.scale);
        cairo_set_source_surface(cr, pic, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(pic);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 11);
        cairo_move_to(cr, c.x, c.y + c.h + 12);
        cairo_show_text(cr, (c.spec->pack + "/" + c.spec->name).c_str());
    }
    if (count)
        *count = cells.size();
    return sheet.Snapshot();
}

} // namespace assetgen::ui
