#include "FontSpecimen.h"

#include "Charset.h"
#include "Fonts.h"
#include "Layer.h"
#include "Materials.h"
#include "Palette.h"

#include <cairo.h>
#include <pugixml.hpp>

#include <map>

namespace assetgen::ui {

namespace {

// What the game's font object keeps of a description: rectangles and offsets.
struct LoadedFont {
    int size = 0;
    Image page;
    struct Letter {
        int x, y, w, h, yoffset;
    };
    std::map<char32_t, Letter> letters;
};

LoadedFont Load(const fonts::BitmapFont& font)
{
    LoadedFont f;
    pugi::xml_document doc;
    doc.load_string(font.description.c_str());
    const pugi::xml_node root = doc.first_child();
    f.size = root.first_child().attribute("size").as_int();
    f.page = font.page;
    for (pugi::xml_node c = root.child("chars").first_child(); c; c = c.next_sibling("char"))
        f.letters[c.attribute("id").as_uint()] = {c.attribute("x").as_int(), c.attribute("y").as_int(),
                                                 c.attribute("width").as_int(), c.attribute("height").as_int(),
                                                 c.attribute("yoffset").as_int()};
    return f;
}

// Draws like the game: each line starts at x, glyphs advance by their width plus
// the letter spacing, lines are `size` apart; the colour multiplies the glyphs.
void Draw(cairo_surface_t* target, const LoadedFont& f, int x, int y, const std::string& text, int spacing, uint32_t tint)
{
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
    const float ta = (tint >> 24) / 255.f, tr = ((tint >> 16) & 255) / 255.f, tg = ((tint >> 8) & 255) / 255.f,
                tb = (tint & 255) / 255.f;
    int pen = 0, line = 0;
    for (char32_t c : fonts::DecodeUtf8(text)) {
        if (c == U'\n') {
            ++line;
            pen = 0;
            continue;
        }
        auto it = f.letters.find(c);
        if (it == f.letters.end())
            continue;
        const LoadedFont::Letter& l = it->second;
        for (int j = 0; j < l.h; ++j)
            for (int i = 0; i < l.w; ++i) {
                const int px = x + pen + i, py = y + line * f.size + l.yoffset + j;
                if (px < 0 || py < 0 || px >= tw || py >= th)
                    continue;
                const uint32_t g = f.page.At(l.x + i, l.y + j);
                const float a = (g >> 24) / 255.f * ta;
                if (a <= 0.f)
                    continue;
                const float r = ((g >> 16) & 255) / 255.f * tr, gg = ((g >> 8) & 255) / 255.f * tg,
                            b = (g & 255) / 255.f * tb;
                auto* p = reinterpret_cast<uint32_t*>(data + size_t(py) * stride) + px;
                auto blend = [&](int shift, float src) {
                    const float dst = ((*p >> shift) & 255) / 255.f;
                    return static_cast<uint32_t>((src * a + dst * (1.f - a)) * 255.f + 0.5f) << shift;
                };
                *p = 0xFF000000u | blend(16, r) | blend(8, gg) | blend(0, b);
            }
        pen += l.w + spacing;
    }
    cairo_surface_mark_dirty(target);
}

} // namespace

bool WriteFontSpecimen(const std::string& path)
{
    const int W = 1500, H = 980;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(sheet);
    PaintTiled(cr, PaperTexture(256, 256, palette::kPaper, 12));
    cairo_rectangle(cr, 0, 640, W, H - 640);
    cairo_set_source_rgb(cr, 0.22, 0.16, 0.11);
    cairo_fill(cr);
    cairo_destroy(cr);

    const std::string pangram = "Съешь же ещё этих мягких французских булок, да выпей чаю";
    const std::string extra = "0123456789 № «Кусочек» — 1.000 … ЁЖЗЙ ёжзй Ww %i";
    std::map<std::string, LoadedFont> loaded;
    const std::vector<char32_t> chars = fonts::GameCharacters();
    for (const fonts::FontStyle& style : fonts::GameFontStyles())
        loaded[style.fntName] = Load(fonts::RenderBitmapFont(style, chars));
    const uint32_t blue = 0xFF2E4577;
    int y = 20;
    for (const auto& [name, spacing, tint] :
         {std::tuple<std::string, int, uint32_t>{"PuzzleComix.fnt", -6, blue}, {"Font_big.fnt", -8, blue},
          {"numbers.fnt", -8, 0xFFFFFFFF}, {"Tahtah.fnt", 4, 0xFFFF0000}}) {
        const LoadedFont& f = loaded[name];
        Draw(sheet, f, 20, y, pangram, spacing, tint);
        Draw(sheet, f, 20, y + f.size + 4, extra, spacing, tint);
        y += 2 * f.size + 30;
    }
    const LoadedFont& comix = loaded["PuzzleComix.fnt"];
    Draw(sheet, comix, 20, y, "Очки:\t\t\t1250\nЧастей:\t48\nВремя:\t\t05:07", -6, blue);
    Draw(sheet, comix, 420, y, "Чтобы переместить элемент,\nщелкните на нем левой кнопкой\nмыши, затем перенесите его \nв нужное место.", -6, blue);
    Draw(sheet, loaded["Font_big.fnt"], 900, y, "Добро пожаловать, Игрок !\nсчёт: 12345", -8, 0xFFD53E07);
    Draw(sheet, loaded["Font_big.fnt"], 40, 680, "57%  Поздравляем!", -8, 0xFFFFFFFF);
    Draw(sheet, loaded["numbers.fnt"], 40, 760, "+15  +120  +7", -8, 0xFFFFFFFF);
    Draw(sheet, comix, 40, 830, "Подсказка  Сортировка  Лупа  Мастер VizEvi", -6, 0xFFFFFFFF);
    const bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

} // namespace assetgen::ui
