// Draws every interface picture on one neutral sheet (/tmp/ui-sheet.png, or the
// path given) and a specimen of every font (/tmp/font-sheet.png), so the whole
// set can be judged at a glance, and screens laid out with them (/tmp/menu-*.png,
// /tmp/settings-1024.png, /tmp/trophies-1024.png, /tmp/play-1024.png,
// /tmp/loading-1024.png, /tmp/win-1024.png). A third argument keeps only the pictures whose
// name or pack contains it.

#include "FontSpecimen.h"
#include "InterfaceArt.h"
#include "Layer.h"
#include "ScreenMock.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace assetgen;
using namespace assetgen::ui;

int main(int argc, char** argv)
{
    const std::string path = argc > 1 ? argv[1] : "/tmp/ui-sheet.png";
    const std::string only = argc > 2 ? argv[2] : "";
    const int sheetW = 2000, maxSide = only.empty() ? 300 : 1000, gap = 16, label = 14;
    struct Cell {
        const PictureSpec* spec;
        Image image;
        double scale;
        int x, y, w, h;
    };
    std::vector<Cell> cells;
    int x = gap, y = gap, rowH = 0;
    for (const PictureSpec& spec : InterfacePictures()) {
        if (!only.empty() && spec.name.find(only) == std::string::npos && spec.pack != only)
            continue;
        Cell c{&spec, RenderInterfacePicture(spec), 1.0, 0, 0, 0, 0};
        c.scale = std::min(1.0, double(maxSide * (spec.frames > 1 ? 2 : 1)) / std::max(spec.width, spec.height));
        c.w = int(spec.width * c.scale), c.h = int(spec.height * c.scale);
        if (x + c.w + gap > sheetW) {
            x = gap;
            y += rowH + label + gap;
            rowH = 0;
        }
        c.x = x, c.y = y;
        x += std::max(c.w, 120) + gap;
        rowH = std::max(rowH, c.h);
        cells.push_back(std::move(c));
    }
    const int sheetH = y + rowH + label + gap;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetW, sheetH);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.55, 0.56, 0.58);
    cairo_paint(cr);
    for (const Cell& c : cells) {
        // A faint checker shows which parts are transparent.
        for (int cy = 0; cy < c.h; cy += 8)
            for (int cx = 0; cx < c.w; cx += 8)
                if (((cx + cy) / 8) % 2 == 0) {
                    cairo_rectangle(cr, c.x + cx, c.y + cy, std::min(8, c.w - cx), std::min(8, c.h - cy));
                    cairo_set_source_rgb(cr, 0.60, 0.61, 0.63);
                    cairo_fill(cr);
                }
        cairo_surface_t* pic = SurfaceFromImage(c.image);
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
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    std::printf("%s: %zu pictures\n", path.c_str(), cells.size());
    const bool fontsOk = WriteFontSpecimen("/tmp/font-sheet.png");
    const bool mockOk = WriteMenuMock("/tmp/menu-1024.png", 1024, 768) && WriteMenuMock("/tmp/menu-1920.png", 1920, 1080) &&
                        WriteSettingsMock("/tmp/settings-1024.png", 1024, 768) &&
                        WriteTrophyMock("/tmp/trophies-1024.png", 1024, 768) &&
                        WritePlayMock("/tmp/play-1024.png", 1024, 768) &&
                        WriteLoadingMock("/tmp/loading-1024.png", 1024, 768) && WriteWinMock("/tmp/win-1024.png", 1024, 768);
    return ok && fontsOk && mockOk ? 0 : 1;
}
