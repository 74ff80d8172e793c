/*
 * Draws the loading picture and the splash logo, each on its own Layer. Both start with a radial
 * yellow glow with FourPieces over it. The loading picture then adds the dark plaque; the logo
 * adds the title, set in Comfortaa Bold loaded through FreeType and shrunk until it fits.
 */
#include "LoadingArt.h"

#include "Canvas.h"
#include "Layer.h"
#include "Paint.h"
#include "Palette.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen::ui::loading {

namespace {

using namespace palette;

// The title face for cairo. The FreeType face is released with the cairo face
// (cairo may keep it in its caches after we let go); the library lives on.
cairo_font_face_t* TitleFace()
{
    static FT_Library library = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        return l;
    }();
    // Only this key's address matters: it names the user-data slot that ties the FreeType face to
    // the cairo face's lifetime.
    static const cairo_user_data_key_t key{};
    FT_Face face = nullptr;
    if (FT_New_Face(library, "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", 0, &face) != 0)
        return nullptr;
    cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);
    cairo_font_face_set_user_data(font, &key, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    return font;
}

} // namespace

Image LoadingPicture(int w, int h)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double cx = w / 2.0, cy = h / 2.0;
    // A warm glow behind everything.
    const double glow = std::min(cy - 42, cx - 2);
    // The glow sits 40 pixels above the centre; its radius keeps it inside the top edge and 2
    // pixels inside the sides. Example: for 800 x 600, min(300 − 42, 400 − 2) = 258.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 40, glow, 0, 2 * M_PI);
    SetRadial(cr, cx, cy - 40, 0, glow, {{0, kYellow, 0.55}, {1, kYellow, 0.0}});
    cairo_fill(cr);
    FourPieces(cr, cx, cy - 40, 190, 14);
    // The plaque for the percentage, centred 130 pixels below the middle (the game
    // writes it 10 pixels left of centre).
    const double py = cy + 130;
    // A radius of 30 is half the 60-pixel height, so the ends are full semicircles.
    auto plaque = [&](cairo_t* c) { RoundedRect(c, cx - 10 - 90, py - 30, 180, 60, 30); };
    DropShadow(cr, plaque, 5, 0.6, 0, 4);
    FillVertical(cr, plaque, py - 30, py + 30, Hex(0x6B4A32), Hex(0x3A2516));
    Bevel(cr, plaque, 3, 0.35, 0.4);
    Outline(cr, plaque, 2, kGold, 0.8);
    return layer.Snapshot();
}

Image Logo(int w, int h, const std::string& title)
{
    Layer layer(w, h);
    cairo_t* cr = layer.Cr();
    const double cx = w / 2.0;
    cairo_new_path(cr);
    cairo_arc(cr, cx, h * 0.36, h * 0.42, 0, 2 * M_PI);
    SetRadial(cr, cx, h * 0.36, 0, h * 0.42, {{0, kYellow, 0.45}, {1, kYellow, 0.0}});
    cairo_fill(cr);
    FourPieces(cr, cx, h * 0.36, h * 0.42, 4);

    // The title, set in the game's own rounded face.
    cairo_font_face_t* font = TitleFace();
    // A missing font file still yields the glow and pieces, just without the title.
    if (!font) {
        std::fprintf(stderr, "logo: the title font is missing\n");
        return layer.Snapshot();
    }
    cairo_set_font_face(cr, font);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting is turned off so outlines and measured extents follow the font's true shape and
    // change smoothly with size.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    double size = h * 0.17;
    cairo_text_extents_t ext;
    // Shrinks by 5% per step until the title takes at most 90% of the width, or the size falls
    // below 10. Example: h = 200 starts at 34.
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, title.c_str(), &ext);
        if (ext.width <= w * 0.9 || size < 10)
            break;
        size *= 0.95;
    }
    // Subtracting x_bearing centres the visible ink rather than the pen origin.
    const double tx = cx - ext.width / 2 - ext.x_bearing, ty = h * 0.86;
    auto text = [&](cairo_t* c) {
        cairo_move_to(c, tx, ty);
        cairo_text_path(c, title.c_str());
    };
    DropShadow(cr, text, 5, 0.6, 0, 5);
    cairo_new_path(cr);
    text(cr);
    cairo_set_line_width(cr, size * 0.14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Hex(0x5A2E0E));
    // The dark outline is stroked first with the path kept. The gradient fill then covers the
    // stroke's inner half, leaving an outer rim.
    cairo_stroke_preserve(cr);
    SetLinear(cr, 0, ty - size * 0.75, 0, ty, {{0, Hex(0xFFF6D0)}, {1, Hex(0xF5A524)}});
    cairo_fill(cr);
    cairo_set_font_face(cr, nullptr);
    cairo_font_face_destroy(font);
    return layer.Snapshot();
}

} // namespace assetgen::ui::loading
