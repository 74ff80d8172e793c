/*
 * Renders each UTF-16 unit of a UTF-8 string in bold with cairo onto one 512 x 512 ARGB page.
 * Glyphs run left to right and wrap to a new row one line height down when the next advance would
 * pass the page edge. Each glyph's cell is recorded for FntXml. The page is then turned into white
 * pixels carrying cairo's alpha and saved as a PNG in a per-process temporary file. Its bytes are
 * read back and the file removed, and they are returned with the description.
 */
#include "tests/gfx/FontMaker.h"

#include <cairo.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "ST/TextCodec.h"
#include "tests/gfx/TestPictures.h"
#include "tests/support/TempDir.h"

MadeFont MakeFont(const std::string& charsUtf8, const char* face, double pixelSize, const std::string& pageName) {
    constexpr int kPage = 512;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPage, kPage);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, pixelSize);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // Line height is ceil(ascent + descent). It is both the row step and every cell's height.
    const int lineHeight = static_cast<int>(std::ceil(fe.ascent + fe.descent));
    cairo_set_source_rgba(cr, 1, 1, 1, 1);

    std::vector<TestGlyph> glyphs;
    int x = 0, y = 0;
    for (char16_t c : ZOT::Utf8ToUtf16(charsUtf8)) {
        const std::string one = ZOT::Utf16ToUtf8(std::u16string(1, c));
        cairo_text_extents_t te;
        cairo_text_extents(cr, one.c_str(), &te);
        const int advance = static_cast<int>(std::ceil(te.x_advance));
        if (x + advance > kPage) {
            x = 0;
            y += lineHeight;
        }
        // Drawing at y + ascent puts the baseline so the glyph's top sits at the cell's top,
        // matching the yoffset of 0 recorded below.
        cairo_move_to(cr, x, y + fe.ascent);
        cairo_show_text(cr, one.c_str());
        // The cell is the advance wide and one line high, at the pen position before the advance.
        glyphs.push_back({static_cast<int>(c), x, y, advance, lineHeight, 0});
        x += advance;
    }
    cairo_surface_flush(surface);

    // Cairo keeps colour premultiplied; the glyphs are white, so only alpha counts.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPage) * kPage);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < kPage; ++row)
        for (int col = 0; col < kPage; ++col) {
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + row * stride)[col];
            const std::size_t i = static_cast<std::size_t>(row) * kPage + static_cast<std::size_t>(col);
            // The alpha byte is kept and RGB forced to white, undoing the premultiplication for
            // these white glyphs.
            pixels[i] = (p & 0xFF000000u) | 0xFFFFFFu;
        }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);

    const auto tmp = std::filesystem::temp_directory_path() / ("zot-font-page-" + std::to_string(::getpid()) + ".png");
    WritePng(tmp, kPage, kPage, pixels);
    MadeFont out{FntXml(lineHeight, pageName, glyphs, static_cast<int>(glyphs.size())), testsupport::ReadBytes(tmp)};
    std::filesystem::remove(tmp);
    return out;
}
