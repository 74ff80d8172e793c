/*
 * Turns a rendered bitmap font into a lookup table and draws text with it the way the game does,
 * writing pixels straight into a cairo image surface. LoadFont reads the glyph rectangles from the
 * font's XML description. DrawText and TextWidth both decode UTF-8 and look each character up in
 * that table. GameFonts renders every game font style once and keeps the results for the rest of
 * the run.
 */
#include "GameText.h"

#include "Charset.h"

#include <pugixml.hpp>

namespace assetgen::ui {

LoadedFont LoadFont(const fonts::BitmapFont& font)
{
    LoadedFont f;
    pugi::xml_document doc;
    doc.load_string(font.description.c_str());
    const pugi::xml_node root = doc.first_child();
    // The size is read from the "size" attribute of the root element's first child.
    f.size = root.first_child().attribute("size").as_int();
    f.page = font.page;
    // The loop starts at the first child of "chars" and then steps only through "char" siblings;
    // if an id appears twice, the later entry replaces the earlier one.
    for (pugi::xml_node c = root.child("chars").first_child(); c; c = c.next_sibling("char"))
        f.letters[c.attribute("id").as_uint()] = {c.attribute("x").as_int(), c.attribute("y").as_int(),
                                                 c.attribute("width").as_int(), c.attribute("height").as_int(),
                                                 c.attribute("yoffset").as_int()};
    return f;
}

// Draws like the game: each line starts at x, glyphs advance by their width plus
// the letter spacing, lines are `size` apart; the colour multiplies the glyphs.
void DrawText(cairo_surface_t* target, const LoadedFont& f, int x, int y, const std::string& text, int spacing, uint32_t tint)
{
    // The surface is flushed before its memory is read directly, and marked dirty once writing is
    // done.
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
    // The tint is 0xAARRGGBB; 0xFF2E4577, for example, gives alpha 1 and red 0x2E / 255 ≈ 0.18.
    const float ta = (tint >> 24) / 255.f, tr = ((tint >> 16) & 255) / 255.f, tg = ((tint >> 8) & 255) / 255.f,
                tb = (tint & 255) / 255.f;
    // pen is the x offset within the current line, and line counts the newlines seen so far.
    int pen = 0, line = 0;
    for (char32_t c : fonts::DecodeUtf8(text)) {
        if (c == U'\n') {
            ++line;
            pen = 0;
            continue;
        }
        auto it = f.letters.find(c);
        // A character with no glyph is skipped without moving the pen.
        if (it == f.letters.end())
            continue;
        const LoadedFont::Letter& l = it->second;
        for (int j = 0; j < l.h; ++j)
            for (int i = 0; i < l.w; ++i) {
                const int px = x + pen + i, py = y + line * f.size + l.yoffset + j;
                // Pixels that fall outside the target are skipped, so text can run past the edges.
                if (px < 0 || py < 0 || px >= tw || py >= th)
                    continue;
                const uint32_t g = f.page.At(l.x + i, l.y + j);
                // A glyph pixel's coverage is its own alpha multiplied by the tint's alpha.
                const float a = (g >> 24) / 255.f * ta;
                if (a <= 0.f)
                    continue;
                const float r = ((g >> 16) & 255) / 255.f * tr, gg = ((g >> 8) & 255) / 255.f * tg,
                            b = (g & 255) / 255.f * tb;
                // Each row begins stride bytes after the previous one, and each pixel is one
                // 32-bit word.
                auto* p = reinterpret_cast<uint32_t*>(data + size_t(py) * stride) + px;
                auto blend = [&](int shift, float src) {
                    const float dst = ((*p >> shift) & 255) / 255.f;
                    // A straight "over" blend per channel: with src = 1, dst = 0 and a = 0.5 it
                    // gives 0.5 × 255 + 0.5, which truncates to 128.
                    return static_cast<uint32_t>((src * a + dst * (1.f - a)) * 255.f + 0.5f) << shift;
                };
                *p = 0xFF000000u | blend(16, r) | blend(8, gg) | blend(0, b);
            }
        // The spacing can be negative, as with the −6 used for the comic font, so glyphs may
        // overlap.
        pen += l.w + spacing;
    }
    cairo_surface_mark_dirty(target);
}

int TextWidth(const LoadedFont& f, const std::string& text, int spacing)
{
    int w = 0;
    for (char32_t c : fonts::DecodeUtf8(text)) {
        // Only the first line counts, and measuring stops at the first newline.
        if (c == U'\n')
            break;
        auto it = f.letters.find(c);
        // The spacing is added after every character, including the last one and any without a
        // glyph; widths 10 and 12 with spacing −6 give 10.
        w += (it == f.letters.end() ? 0 : it->second.w) + spacing;
    }
    return w;
}

const std::map<std::string, LoadedFont>& GameFonts()
{
    // The map is a function-local static, built once on the first call; C++ makes that
    // initialisation thread-safe.
    static const std::map<std::string, LoadedFont> fonts = [] {
        std::map<std::string, LoadedFont> m;
        const std::vector<char32_t> chars = fonts::GameCharacters();
        for (const fonts::FontStyle& style : fonts::GameFontStyles())
            m[style.fntName] = LoadFont(fonts::RenderBitmapFont(style, chars));
        return m;
    }();
    return fonts;
}

} // namespace assetgen::ui
