/*
 * Turns a FontStyle and a character list into one packed page picture plus an XML description in
 * the BMFont layout. RenderBitmapFont opens the style's faces, derives a baseline that centres the
 * primary face in the line height, and rasterises each character into a padded coverage cell as
 * wide as its advance. Compose layers shadow, outline and fill over that cell and stores
 * straight-alpha ARGB. A shelf packer then places the cells, they are copied onto the page, and
 * Describe writes their rectangles. Faces owns the FreeType library and every face, so all glyph
 * calls must happen while it is alive.
 */
#include "FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace assetgen::fonts {

namespace {

// The font files of one style, opened at its pixel size.
class Faces {
public:
    // A file that cannot be opened is reported and skipped, so Empty is true only if no file
    // opened.
    Faces(const std::vector<std::string>& files, int pixelSize)
    {
        FT_Init_FreeType(&library_);
        for (const std::string& file : files) {
            FT_Face face = nullptr;
            if (FT_New_Face(library_, file.c_str(), 0, &face) != 0) {
                std::fprintf(stderr, "font file missing: %s\n", file.c_str());
                continue;
            }
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
            faces_.push_back(face);
        }
    }
    ~Faces()
    {
        for (FT_Face f : faces_)
            FT_Done_Face(f);
        FT_Done_FreeType(library_);
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    bool Empty() const { return faces_.empty(); }
    // Calls front(), so the caller must check Empty first, as RenderBitmapFont does.
    FT_Face Primary() const { return faces_.front(); }
    // The first face that has the character, and its glyph index.
    FT_Face Find(char32_t c, FT_UInt& index) const
    {
        // Faces are tried in file order, which makes later files fallbacks. When no face has the
        // character, the result is null and index is left 0.
        for (FT_Face f : faces_)
            if ((index = FT_Get_Char_Index(f, c)) != 0)
                return f;
        return nullptr;
    }

private:
    FT_Library library_ = nullptr;
    std::vector<FT_Face> faces_;
};

// Coverage of a glyph cell, 0..1 per pixel.
struct Coverage {
    int w = 0, h = 0;
    std::vector<float> a;
    // Row-major coverage. At returns 0 outside the cell, so the filters below treat the border as
    // empty.
    Coverage(int width, int height) : w(width), h(height), a(size_t(width) * height, 0.f) {}
    float At(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.f : a[size_t(y) * w + x]; }
};

// Grows coverage by taking, for each pixel, the largest neighbour value weighted by a disc with a
// one-pixel soft edge. For radius 2, a neighbour at distance 1 weighs 1, at 2 weighs 0.5, at √5
// about 0.26, and at 2.5 or more nothing.
Coverage Dilate(const Coverage& src, float radius)
{
    Coverage out(src.w, src.h);
    const int r = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            float m = 0.f;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const float weight = std::clamp(radius + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.f, 1.f);
                    m = std::max(m, src.At(x + dx, y + dy) * weight);
                }
            out.a[size_t(y) * out.w + x] = m;
        }
    return out;
}

// A small blur (3 x 3 binomial, twice) moved by (dx, dy).
Coverage SoftShift(const Coverage& src, int dx, int dy)
{
    // The kernel weights (2-|i|)(2-|j|) are 4 at the centre, 2 at the sides and 1 at the corners,
    // which sum to 16. The shift then reads from (x-dx, y-dy), so anything moved past the cell
    // edge is lost because the cell does not grow.
    Coverage cur = src;
    for (int pass = 0; pass < 2; ++pass) {
        Coverage next(cur.w, cur.h);
        for (int y = 0; y < cur.h; ++y)
            for (int x = 0; x < cur.w; ++x) {
                float s = 0.f;
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i)
                        s += cur.At(x + i, y + j) * float((2 - std::abs(i)) * (2 - std::abs(j)));
                next.a[size_t(y) * cur.w + x] = s / 16.f;
            }
        cur = std::move(next);
    }
    Coverage out(src.w, src.h);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x)
            out.a[size_t(y) * out.w + x] = cur.At(x - dx, y - dy);
    return out;
}

struct Cell {
    Glyph glyph;
    Image pixels;
};

// Turns premultiplied colour back into straight colour by dividing by alpha, packed as alpha in
// the top byte, then red, green and blue. Zero alpha gives 0 instead of a division.
uint32_t Straight(float a, Rgb premultiplied)
{
    if (a <= 0.f)
        return 0;
    auto ch = [a](float v) { return static_cast<uint32_t>(std::clamp(v / a, 0.f, 1.f) * 255.f + 0.5f); };
    return (static_cast<uint32_t>(std::clamp(a, 0.f, 1.f) * 255.f + 0.5f) << 24) | (ch(premultiplied.r) << 16) |
           (ch(premultiplied.g) << 8) | ch(premultiplied.b);
}

// Paints fill over outline over shadow for one glyph cell. `top` is the cell's
// y in the line box; the fill gradient spans the letters' body.
Image Compose(const FontStyle& s, const Coverage& fill, int top, int baseline)
{
    // With no outline, the rim is all zero and the shadow is cast from the fill. Otherwise the
    // shadow is cast from the rim, so it covers the outline too.
    const Coverage rim = s.outline > 0.f ? Dilate(fill, s.outline) : Coverage(fill.w, fill.h);
    const Coverage shadow =
        s.shadowAlpha > 0.f ? SoftShift(s.outline > 0.f ? rim : fill, s.shadowDx, s.shadowDy) : Coverage(fill.w, fill.h);
    Image out(fill.w, fill.h, 0);
    // The gradient spans 0.72 em above the baseline. With pixelSize 28 and baseline 27, bodyTop is
    // 6.84 and bodyH is 20.16, so a row at line-box y 16 gets t ≈ 0.48.
    const float bodyTop = baseline - s.pixelSize * 0.72f, bodyH = s.pixelSize * 0.72f;
    for (int y = 0; y < fill.h; ++y) {
        const float t = std::clamp((top + y + 0.5f - bodyTop) / bodyH, 0.f, 1.f);
        const Rgb fc = Mix(s.fill, s.fillBottom, t);
        for (int x = 0; x < fill.w; ++x) {
            const size_t i = size_t(y) * fill.w + x;
            // Premultiplied "over", back to front.
            float a = shadow.a[i] * s.shadowAlpha;
            Rgb c{0, 0, 0};
            const float ra = rim.a[i];
            c = s.outlineColour * ra + c * (1.f - ra);
            a = ra + a * (1.f - ra);
            const float fa = fill.a[i];
            c = fc * fa + c * (1.f - fa);
            a = fa + a * (1.f - fa);
            out.pixels[i] = Straight(a, c);
        }
    }
    return out;
}

// Writes the description in the BMFont XML layout. The face name is the file name after the last
// '/'; with no '/', rfind gives npos and +1 wraps to 0, so the whole string is used. xoffset is 0
// because each cell starts at the pen origin minus the padding, and chnl 15 marks all four
// channels.
std::string Describe(const FontStyle& s, int baseline, int pageW, int pageH, const std::vector<Glyph>& glyphs)
{
    pugi::xml_document doc;
    pugi::xml_node font = doc.append_child("font");
    pugi::xml_node info = font.append_child("info");
    info.append_attribute("face") = s.faces.empty() ? "" : s.faces.front().substr(s.faces.front().rfind('/') + 1).c_str();
    info.append_attribute("size") = s.lineHeight;
    info.append_attribute("unicode") = 1;
    info.append_attribute("smooth") = 1;
    const std::string pad = std::to_string(s.pad);
    info.append_attribute("padding") = (pad + "," + pad + "," + pad + "," + pad).c_str();
    pugi::xml_node common = font.append_child("common");
    common.append_attribute("lineHeight") = s.lineHeight;
    common.append_attribute("base") = baseline;
    common.append_attribute("scaleW") = pageW;
    common.append_attribute("scaleH") = pageH;
    common.append_attribute("pages") = 1;
    pugi::xml_node page = font.append_child("pages").append_child("page");
    page.append_attribute("id") = 0;
    page.append_attribute("file") = s.pageName.c_str();
    pugi::xml_node chars = font.append_child("chars");
    chars.append_attribute("count") = static_cast<int>(glyphs.size());
    for (const Glyph& g : glyphs) {
        pugi::xml_node c = chars.append_child("char");
        c.append_attribute("id") = static_cast<unsigned>(g.id);
        c.append_attribute("x") = g.x;
        c.append_attribute("y") = g.y;
        c.append_attribute("width") = g.width;
        c.append_attribute("height") = g.height;
        c.append_attribute("xoffset") = 0;
        c.append_attribute("yoffset") = g.yoffset;
        c.append_attribute("xadvance") = g.advance;
        c.append_attribute("page") = 0;
        c.append_attribute("chnl") = 15;
    }
    std::ostringstream out;
    // Indents with tabs and writes UTF-8 into a string, which MakeFonts stores as bytes.
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// Loads the glyph unhinted and converts its 26.6 fixed-point advance to rounded pixels. The glyph
// stays loaded in face->glyph, and RenderBitmapFont renders it straight after this call.
int Advance(FT_Face face, FT_UInt index)
{
    FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    return static_cast<int>(std::lround(face->glyph->advance.x / 64.0));
}

// Characters that no face has add nothing, and no kerning is applied.
int TextAdvance(const Faces& faces, std::u32string_view text)
{
    int sum = 0;
    for (char32_t c : text) {
        FT_UInt index = 0;
        if (FT_Face f = faces.Find(c, index))
            sum += Advance(f, index);
    }
    return sum;
}

// The tab is blank space as wide as makes the game's tabbed score lines
// ("Очки:\t\t\t", "Частей:\t", "Время:\t\t") end their label columns closest
// together; never narrower than a space.
int TabAdvance(const Faces& faces)
{
    const int score = TextAdvance(faces, U"Очки:"), pieces = TextAdvance(faces, U"Частей:"),
              time = TextAdvance(faces, U"Время:");
    const int space = TextAdvance(faces, U" ");
    // For each candidate width t from one space up to eight spaces, the three labels end at label
    // + (3, 1, 2) tabs, matching the strings above. Strict < keeps the narrowest t on ties. For
    // example, with score 40, pieces 60, time 50 and space 5, t = 10 gives 70, 70, 70, a spread of
    // 0.
    int best = space, bestSpread = 1 << 30;
    for (int t = space; t <= space * 8; ++t) {
        const int a = score + 3 * t, b = pieces + t, c = time + 2 * t;
        const int spread = std::max({a, b, c}) - std::min({a, b, c});
        if (spread < bestSpread) {
            best = t;
            bestSpread = spread;
        }
    }
    return best;
}

} // namespace

BitmapFont RenderBitmapFont(const FontStyle& style, const std::vector<char32_t>& characters)
{
    BitmapFont font;
    font.style = style;
    Faces faces(style.faces, style.pixelSize);
    if (faces.Empty())
        return font;
    const FT_Size_Metrics& m = faces.Primary()->size->metrics;
    const float ascent = m.ascender / 64.f, descent = -m.descender / 64.f;
    // Centres ascent plus descent inside the line height. For example, lineHeight 24, ascent 17
    // and descent 5 give (24 - 22) / 2 + 17 = 18.
    const int baseline = static_cast<int>(std::lround((style.lineHeight - (ascent + descent)) / 2.f + ascent));

    std::vector<Cell> cells;
    for (char32_t c : characters) {
        Cell cell;
        cell.glyph.id = c;
        FT_UInt index = 0;
        // A tab is looked up as a space so that a glyph loads. Its advance is then replaced with
        // TabAdvance below.
        FT_Face face = faces.Find(c == U'\t' ? U' ' : c, index);
        if (!face) {
            std::fprintf(stderr, "%s: no face has U+%04X\n", style.fntName.c_str(), static_cast<unsigned>(c));
            continue;
        }
        const int advance = Advance(face, index); // loads the glyph, ready to render
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
        const FT_Bitmap& bm = face->glyph->bitmap;
        cell.glyph.advance = c == U'\t' ? TabAdvance(faces) : advance;
        // A tab or an inkless glyph such as a space gets a cell of only padding rows, at least one
        // row high, whose top sits on the baseline.
        const bool blank = c == U'\t' || bm.rows == 0 || bm.width == 0;
        const int rows = blank ? 0 : static_cast<int>(bm.rows);
        Coverage cov(cell.glyph.advance + 2 * style.pad, std::max(1, rows + 2 * style.pad));
        // bitmap_top is how many rows the bitmap rises above the baseline. Subtracting it and the
        // padding gives the cell's top row within the line box.
        const int top = blank ? baseline : baseline - face->glyph->bitmap_top - style.pad;
        if (!blank) {
            const int left = style.pad + face->glyph->bitmap_left;
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < static_cast<int>(bm.width); ++x) {
                    const int cx = left + x;
                    if (cx < 0 || cx >= cov.w)
                        continue; // overhang past the padding is cut, as the game draws no further
                    // Rows are read with the bitmap's pitch, one byte per pixel, as
                    // FT_RENDER_MODE_NORMAL renders them.
                    cov.a[size_t(y + style.pad) * cov.w + cx] = bm.buffer[y * bm.pitch + x] / 255.f;
                }
        }
        cell.glyph.yoffset = top;
        cell.glyph.width = cov.w;
        cell.glyph.height = cov.h;
        cell.pixels = Compose(style, cov, top, baseline);
        cells.push_back(std::move(cell));
    }

    // Shelf packing, tallest first, two blank pixels between glyphs so filtering
    // never pulls in a neighbour.
    const int gap = 2;
    // Starts 256 wide and lays glyphs left to right, opening a new shelf when the next glyph would
    // pass the right edge. If the result is taller than it is wide, the width doubles and
    // everything is laid out again, so the page never ends up taller than wide.
    int pageW = 256;
    int pageH = 0;
    std::vector<size_t> order(cells.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // A stable sort keeps characters of equal height in character order, so the same input always
    // packs the same way.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return cells[a].glyph.height > cells[b].glyph.height; });
    for (;;) {
        int x = gap, y = gap, shelf = 0;
        for (size_t i : order) {
            Glyph& g = cells[i].glyph;
            if (x + g.width + gap > pageW) {
                x = gap;
                y += shelf + gap;
                shelf = 0;
            }
            g.x = x;
            g.y = y;
            x += g.width + gap;
            shelf = std::max(shelf, g.height);
        }
        pageH = y + shelf + gap;
        if (pageH <= pageW)
            break;
        pageW *= 2;
    }
    // Rounds the height up to a multiple of 16. For example, 203 becomes 208.
    pageH = (pageH + 15) / 16 * 16;
    font.page = Image(pageW, pageH, 0);
    // Cells are copied, and glyphs listed, in character order rather than in packing order.
    for (const Cell& cell : cells) {
        for (int y = 0; y < cell.glyph.height; ++y)
            for (int x = 0; x < cell.glyph.width; ++x)
                font.page.At(cell.glyph.x + x, cell.glyph.y + y) = cell.pixels.At(x, y);
        font.glyphs.push_back(cell.glyph);
    }
    font.description = Describe(style, baseline, pageW, pageH, font.glyphs);
    return font;
}

} // namespace assetgen::fonts
