/*
 * Loads a bitmap font into a singly linked list of glyph records, with rectangles normalised to
 * the page picture, and draws text by moving one shared sprite to each glyph in turn. Rende
 * derives an alignment offset from `spot`, advances a pen by each glyph's width plus letterspace,
 * then puts spot back to UL. The printf-style Render calls format into the member buffers first.
 * Widths are summed in long long and brought back into int by Saturate.
 */
#include "gfx/HELPERS/ZFONT.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <pugixml.hpp>
#include <string>

#include "gfx/HELPERS/FontDescription.h"
#include "ST/Log.h"

namespace ZOT {

namespace {

long long Clamp(long long v, long long lo, long long hi) { return v < lo ? lo : v > hi ? hi : v; }

// Text positions and widths are worked out in a wider type and brought back
// into int at the end, so no text, scale or spacing can overflow them.
int Saturate(double v) {
    if (!(v > INT_MIN)) return INT_MIN;  // NaN too
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(v);
}

}  // namespace

ZFONT::ZFONT(const char* adr, int) {
    ZOT::LogDebug("loading font %s\n", adr);
    FontDescription d;
    // A non-empty result is the reason the description was refused.
    const std::string refused = ReadFontDescription(adr, d);
    if (!refused.empty()) {
        // An empty font: it draws nothing, measures nothing but the spacing
        // the game gives it, and shows nothing half-read.
        std::printf("Cant open file %sFont not loaded \n", adr);
        std::printf("Font %s refused: %s\n", adr, refused.c_str());
        letterspace = 0;
        spr = new ZSPRITE();
        zot = spr->zot;
        return;
    }
    size = defaultSize = d.size;
    // A glyph gap of a quarter of the font size: size 32 gives 8 pixels.
    letterspace = size / 4;

    spr = new ZSPRITE(d.page.c_str());
    spr->SetBlendMode(ZENUM::BLEND_NORMAL);
    zot = spr->zot;
    // The page size is held in long long, so glyph edge sums below cannot overflow.
    const long long W = spr->texture_size.x, H = spr->texture_size.y;

    for (const FontGlyph& g : d.glyphs) {
        const long long x = g.x, y = g.y, right = x + g.width, bottom = y + g.height;
        // A rectangle reaching beyond the page is cut to it, so a glyph never
        // shows what lies past the picture's edge.
        const long long x0 = Clamp(x, 0, W), y0 = Clamp(y, 0, H);
        // Each far edge is clamped from its near edge, so sizes never go negative: x 500, width 40
        // on a 512-wide page becomes 500..512, 12 pixels.
        const long long x1 = Clamp(right, x0, W), y1 = Clamp(bottom, y0, H);
        auto* l = new ZOTLETTER{};
        l->id = g.id;
        if (x0 != x || y0 != y || x1 != right || y1 != bottom)
            std::printf("Char %d lies outside the font page, clipped\n", l->id);
        l->pixoffsetx = g.xoffset;
        l->pixoffsety = g.yoffset;
        // Fractions of the page. w and h hold the right and bottom edges, not sizes, because
        // SetTexelCoord takes two corners. A zero-sized page leaves them 0.
        l->x = W > 0 ? static_cast<float>(x0) / static_cast<float>(W) : 0;
        l->y = H > 0 ? static_cast<float>(y0) / static_cast<float>(H) : 0;
        l->w = W > 0 ? static_cast<float>(x1) / static_cast<float>(W) : 0;
        l->h = H > 0 ? static_cast<float>(y1) / static_cast<float>(H) : 0;
        l->pixwidth = static_cast<int>(x1 - x0);
        l->pixheight = static_cast<int>(y1 - y0);
        // Pushing each glyph at the head puts the list in reverse file order, so `letter` is the
        // file's last glyph, the one RenderLetter's fallback advance uses.
        l->next = letter;
        letter = l;
        ++count;
    }

    spr->SetSizePix(size, size);
    spr->SetHotSpot(0, 0);
    spr->data.layer = 100;
    spot = ZENUM::UL;
    ZOT::LogDebug("fontLoaded\n");
}

ZFONT::~ZFONT() {
    delete spr;
    while (letter) {
        ZOTLETTER* next = letter->next;
        delete letter;
        letter = next;
    }
}

// This is a linear search. With duplicate ids, the glyph later in the file sits nearer the head
// and wins.
const ZOTLETTER* ZFONT::Find(int id) const {
    for (const ZOTLETTER* l = letter; l; l = l->next)
        if (l->id == id) return l;
    return nullptr;
}

int ZFONT::RenderLetter(int id, int x, int y) {
    const ZOTLETTER* l = Find(id);
    // A character the font lacks advances like the last glyph of the file.
    if (!l) return letter ? letter->pixwidth : 0;
    spr->pos = ZST::fPOINT(static_cast<float>(x), static_cast<float>(y) + static_cast<float>(l->pixoffsety));
    spr->SetTexelCoord(l->x, l->y, l->w, l->h);
    spr->SetSizePix(l->pixwidth, l->pixheight);
    spr->Render(0);
    return l->pixwidth;
}

// The wide temporary lives until the end of the full expression, so the pointer stays valid for
// the whole call.
void ZFONT::Rende(int x, int y, const char* text) { Rende(x, y, pugi::as_wide(text).c_str()); }

void ZFONT::Rende(int x, int y, const wchar_t* text) {
    const float sx = spr->size.x, sy = spr->size.y;
    const int L = GetStringLenght(text);
    int ox = 0, oy = 0;
    switch (spot) {
        case ZENUM::MID:
            // L / 2 is an integer half before scaling: L 101 gives 50 times sx.
            ox = Saturate((L / 2) * sx);
            oy = Saturate(size * 0.5f * sy);
            break;
        case ZENUM::UR:
            ox = L;
            oy = Saturate(sy);
            break;
        case ZENUM::DR:
            ox = L;
            oy = Saturate(size * sy);
            break;
        case ZENUM::ML: oy = Saturate(size * 0.5f * sy); break;
        case ZENUM::MR:
            ox = L;
            oy = Saturate(size * 0.5f * sy);
            break;
        case ZENUM::UL:
        case ZENUM::DL:
        case ZENUM::MU:
        case ZENUM::MD: break;
    }
    // pen counts unscaled pixels along the line, and line counts newlines. Both are scaled at
    // placement, so spacing grows with the sprite's size.
    long long line = 0, pen = 0;
    for (const wchar_t* c = text; *c; ++c) {
        if (*c == L'\n') {
            ++line;
            pen = 0;
            continue;
        }
        // For example, x 10, pen 20, sx 2 and ox 0 give px 50.
        const int px = Saturate(static_cast<float>(x) + static_cast<float>(pen) * sx - static_cast<float>(ox));
        const int py =
            Saturate(static_cast<float>(y) + static_cast<float>(line * size) * sy - static_cast<float>(oy));
        pen += static_cast<long long>(RenderLetter(static_cast<int>(*c), px, py)) + letterspace;
    }
    spot = ZENUM::UL;
}

void ZFONT::Render(int x, int y, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buff, 596, fmt, args);
    va_end(args);
    Rende(x, y, buff);
}

void ZFONT::Render(int x, int y, const wchar_t* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // A result too long for the buffer is cut, never written past it.
    if (std::vswprintf(wbuff, 600, fmt, args) < 0) wbuff[599] = 0;
    va_end(args);
    Rende(x, y, wbuff);
}

int ZFONT::GetStringLenght(const char* text) const { return GetStringLenght(pugi::as_wide(text).c_str()); }

int ZFONT::GetStringLenght(const wchar_t* text) const {
    long long width = 0;
    // Only the first line is measured. A character the font lacks adds only letterspace here.
    for (const wchar_t* c = text; *c && *c != L'\n'; ++c)
        width += static_cast<long long>(GetLetterWidth(static_cast<int>(*c))) + letterspace;
    return Saturate(static_cast<double>(width));
}

int ZFONT::GetStringHeight(const char* text) const {
    // Counting starts at one line, so an empty string measures size pixels and "a\nb" measures 2 *
    // size.
    long long lines = 1;
    for (const char* c = text; *c; ++c)
        if (*c == '\n') ++lines;
    return Saturate(static_cast<double>(lines * size));
}

int ZFONT::GetLetterWidth(int id) const {
    const ZOTLETTER* l = Find(id);
    return l ? l->pixwidth : 0;
}

void ZFONT::Test(int x, int y) {
    int i = 0;
    // The glyphs are laid out in list order (reverse file order), in size-pixel cells starting 15
    // pixels below y.
    for (const ZOTLETTER* l = letter; l; l = l->next, ++i)
        RenderLetter(l->id, x + (i % 21) * size, y + 15 + (i / 21) * size);
}

}  // namespace ZOT
