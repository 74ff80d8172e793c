/*
 * Builds a font preview sheet: it draws each game font, with its letter spacing and tint, onto
 * paper and onto a dark band, then writes the result as a PNG. Glyphs come from GameFonts, and
 * DrawText copies them straight into the image's pixels. The cairo context is destroyed before any
 * text is drawn, and from then on only the surface is used.
 */
#include "FontSpecimen.h"

#include "GameText.h"

#include "Layer.h"
#include "Materials.h"
#include "Palette.h"

#include <cairo.h>

#include <map>
#include <tuple>

namespace assetgen::ui {

bool WriteFontSpecimen(const std::string& path)
{
    const int W = 1500, H = 980;
    // RGB24 has no alpha channel, which suits DrawText, since it forces each pixel it writes to be
    // opaque.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(sheet);
    PaintTiled(cr, PaperTexture(256, 256, palette::kPaper, 12));
    // The dark band, from y = 640 to the bottom, stands in for the loading screen's background.
    cairo_rectangle(cr, 0, 640, W, H - 640);
    cairo_set_source_rgb(cr, 0.22, 0.16, 0.11);
    cairo_fill(cr);
    cairo_destroy(cr);

    const std::string pangram = "Съешь же ещё этих мягких французских булок, да выпей чаю";
    const std::string extra = "0123456789 № «Кусочек» — 1\u00A0000 … ЁЖЗЙ ёжзй Ww %i";
    const std::map<std::string, LoadedFont>& loaded = GameFonts();
    const uint32_t blue = 0xFF2E4577;
    int y = 20;
    // Each font gets two lines, the pangram and the extra characters, then y moves on by two font
    // sizes plus 30; a font of size 40 moves it by 110.
    for (const auto& [name, spacing, tint] :
         {std::tuple<std::string, int, uint32_t>{"PuzzleComix.fnt", -6, blue}, {"Font_big.fnt", -8, blue},
          {"numbers.fnt", -8, 0xFFFFFFFF}, {"Tahtah.fnt", 4, 0xFFFF0000}}) {
        // at() throws std::out_of_range if GameFonts has no font under this name.
        const LoadedFont& f = loaded.at(name);
        DrawText(sheet, f, 20, y, pangram, spacing, tint);
        DrawText(sheet, f, 20, y + f.size + 4, extra, spacing, tint);
        y += 2 * f.size + 30;
    }
    const LoadedFont& comix = loaded.at("PuzzleComix.fnt");
    // DrawText has no special handling for tabs, so a tab appears only if the font has a glyph for
    // it; otherwise it is skipped without advancing.
    DrawText(sheet, comix, 20, y, "Очки:\t\t\t1250\nЧастей:\t48\nВремя:\t\t05:07", -6, blue);
    DrawText(sheet, comix, 420, y, "Чтобы переместить кусочек,\nнажмите на него левой кнопкой\nмыши и, не отпуская её,\nперенесите в нужное место.", -6, blue);
    DrawText(sheet, loaded.at("Font_big.fnt"), 900, y, "Добро пожаловать, Игрок!\nсчёт: 12345", -8, 0xFFD53E07);
    DrawText(sheet, loaded.at("Font_big.fnt"), 40, 680, "57%  Поздравляем!", -8, 0xFFFFFFFF);
    DrawText(sheet, loaded.at("numbers.fnt"), 40, 760, "+15  +120  +7", -8, 0xFFFFFFFF);
    DrawText(sheet, comix, 40, 830, "Подсказка  Сортировка  Лупа  Мастер пазлов", -6, 0xFFFFFFFF);
    // The sheet is destroyed whether or not the write succeeds; a failed write gives false.
    const bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

} // namespace assetgen::ui
