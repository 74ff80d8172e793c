#include "gfx/HELPERS/ZFONT.h"

#include <cstdarg>
#include <cstdio>
#include <pugixml.hpp>
#include <string>

#include "ST/iFile.h"

namespace ZOT {

namespace {

// The description from the current pack when it holds `adr`, else from the file.
bool LoadDescription(const char* adr, pugi::xml_document& doc) {
    if (ifile.ZipCurrentPack) {
        switch (ifile.ZipLoad(ifile.ZipCurrentPack, adr, ifile.ZipCurrentPass)) {
            case iFile::ZipResult::Ok: {
                const bool ok = static_cast<bool>(doc.load_buffer(ifile.zipdata, ifile.ZipDataSize()));
                ifile.ZipClearData();
                return ok;
            }
            case iFile::ZipResult::ReadFailed: return false;
            case iFile::ZipResult::OpenFailed:
            case iFile::ZipResult::NotFound: break;  // not in the pack: the file may be on disk
        }
    }
    return static_cast<bool>(doc.load_file(adr));
}

long long Clamp(long long v, long long lo, long long hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

ZFONT::ZFONT(const char* adr, int) {
    std::printf("loading font %s\n", adr);
    pugi::xml_document doc;
    if (!LoadDescription(adr, doc)) std::printf("Cant open file %sFont not loaded \n", adr);

    const pugi::xml_node root = doc.first_child();
    size = defaultSize = root.first_child().attribute("size").as_int();
    if (size == 0) std::printf("size==0!!!\n");
    letterspace = size / 4;

    spr = new ZSPRITE(root.child("pages").first_child().attribute("file").as_string());
    spr->SetBlendMode(ZENUM::BLEND_NORMAL);
    zot = spr->zot;
    const long long W = spr->texture_size.x, H = spr->texture_size.y;

    const pugi::xml_node chars = root.child("chars");
    for (pugi::xml_node c = chars.first_child(); c; c = c.next_sibling("char")) {
        const long long x = c.attribute("x").as_int(), y = c.attribute("y").as_int();
        const long long right = x + c.attribute("width").as_int(), bottom = y + c.attribute("height").as_int();
        // A rectangle reaching beyond the page is cut to it, so a glyph never
        // shows what lies past the picture's edge.
        const long long x0 = Clamp(x, 0, W), y0 = Clamp(y, 0, H);
        const long long x1 = Clamp(right, x0, W), y1 = Clamp(bottom, y0, H);
        auto* l = new ZOTLETTER{};
        l->id = c.attribute("id").as_int();
        if (x0 != x || y0 != y || x1 != right || y1 != bottom)
            std::printf("Char %d lies outside the font page, clipped\n", l->id);
        l->pixoffsetx = c.attribute("xoffset").as_int();
        l->pixoffsety = c.attribute("yoffset").as_int();
        l->x = W > 0 ? static_cast<float>(x0) / static_cast<float>(W) : 0;
        l->y = H > 0 ? static_cast<float>(y0) / static_cast<float>(H) : 0;
        l->w = W > 0 ? static_cast<float>(x1) / static_cast<float>(W) : 0;
        l->h = H > 0 ? static_cast<float>(y1) / static_cast<float>(H) : 0;
        l->pixwidth = static_cast<int>(x1 - x0);
        l->pixheight = static_cast<int>(y1 - y0);
        l->next = letter;
        letter = l;
        ++count;
    }
    if (chars.attribute("count").as_int() != count)
        std::printf("Count chars %d not concide with chars count\n", count);

    spr->SetSizePix(size, size);
    spr->SetHotSpot(0, 0);
    spr->data.layer = 100;
    spot = ZENUM::UL;
    std::printf("fontLoaded\n");
}

ZFONT::~ZFONT() {
    delete spr;
    while (letter) {
        ZOTLETTER* next = letter->next;
        delete letter;
        letter = next;
    }
}

const ZOTLETTER* ZFONT::Find(int id) const {
    for (const ZOTLETTER* l = letter; l; l = l->next)
        if (l->id == id) return l;
    return nullptr;
}

int ZFONT::RenderLetter(int id, int x, int y) {
    const ZOTLETTER* l = Find(id);
    // A character the font lacks advances like the last glyph of the file.
    if (!l) return letter ? letter->pixwidth : 0;
    spr->pos = ZST::fPOINT(static_cast<float>(x), static_cast<float>(y + l->pixoffsety));
    spr->SetTexelCoord(l->x, l->y, l->w, l->h);
    spr->SetSizePix(l->pixwidth, l->pixheight);
    spr->Render(0);
    return l->pixwidth;
}

void ZFONT::Rende(int x, int y, const char* text) { Rende(x, y, pugi::as_wide(text).c_str()); }

void ZFONT::Rende(int x, int y, const wchar_t* text) {
    const float sx = spr->size.x, sy = spr->size.y;
    const int L = GetStringLenght(text);
    int ox = 0, oy = 0;
    switch (spot) {
        case ZENUM::MID:
            ox = static_cast<int>((L / 2) * sx);
            oy = static_cast<int>(size * 0.5f * sy);
            break;
        case ZENUM::UR:
            ox = L;
            oy = static_cast<int>(sy);
            break;
        case ZENUM::DR:
            ox = L;
            oy = static_cast<int>(size * sy);
            break;
        case ZENUM::ML: oy = static_cast<int>(size * 0.5f * sy); break;
        case ZENUM::MR:
            ox = L;
            oy = static_cast<int>(size * 0.5f * sy);
            break;
        case ZENUM::UL:
        case ZENUM::DL:
        case ZENUM::MU:
        case ZENUM::MD: break;
    }
    int line = 0, pen = 0;
    for (const wchar_t* c = text; *c; ++c) {
        if (*c == L'\n') {
            ++line;
            pen = 0;
            continue;
        }
        const int px = static_cast<int>(x + pen * sx - ox);
        const int py = static_cast<int>(y + line * size * sy - oy);
        pen += RenderLetter(static_cast<int>(*c), px, py) + letterspace;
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
    int width = 0;
    for (const wchar_t* c = text; *c && *c != L'\n'; ++c) width += GetLetterWidth(static_cast<int>(*c)) + letterspace;
    return width;
}

int ZFONT::GetStringHeight(const char* text) const {
    int lines = 1;
    for (const char* c = text; *c; ++c)
        if (*c == '\n') ++lines;
    return lines * size;
}

int ZFONT::GetLetterWidth(int id) const {
    const ZOTLETTER* l = Find(id);
    return l ? l->pixwidth : 0;
}

void ZFONT::Test(int x, int y) {
    int i = 0;
    for (const ZOTLETTER* l = letter; l; l = l->next, ++i)
        RenderLetter(l->id, x + (i % 21) * size, y + 15 + (i / 21) * size);
}

}  // namespace ZOT
