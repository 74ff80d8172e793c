// Text from a bitmap font: one page picture holding every glyph and a .fnt XML
// description of their rectangles. Narrow text is UTF-8; wide text is the
// platform's wchar_t, one glyph per character code.
#pragma once

#include <cwchar>

#include "ST/STDATA.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace ZOT {

class ZFONT {
public:
    // Reads the description `adr` from the current pack when it holds that name,
    // else from the file system; the page picture comes the same way. A
    // description that cannot be read whole, or holds a number the font cannot
    // use, is refused with a log line: the font is empty, draws nothing and
    // measures letterspace per character. `jp` makes no difference.
    ZFONT(const char* adr, int jp);
    ~ZFONT();
    ZFONT(const ZFONT&) = delete;
    ZFONT& operator=(const ZFONT&) = delete;

    // Draws at (x, y), aligned by `spot`, which then goes back to UL.
    void Rende(int x, int y, const char* text);
    void Rende(int x, int y, const wchar_t* text);
    // printf-style; the result is cut to the formatting buffer.
    void Render(int x, int y, const char* fmt, ...);
    void Render(int x, int y, const wchar_t* fmt, ...);
    // Draws one glyph with its top-left at (x, y + its offset); its advance.
    int RenderLetter(int id, int x, int y);

    // Width of the first line in unscaled pixels.
    int GetStringLenght(const char* text) const;
    int GetStringLenght(const wchar_t* text) const;
    int GetStringHeight(const char* text) const;
    int GetLetterWidth(int id) const;

    void SetSize(float s) { spr->size = ZST::fPOINT(s, s); }
    float GetSize() const { return spr->size.x; }
    void SetDefaultHeight() { size = defaultSize; }
    void SetColor(int c) { spr->SetColor(static_cast<ZOTCOLOR>(c)); }
    int GetColor() const { return static_cast<int>(spr->GetColor()); }
    // Debug view of every glyph, 21 to a row.
    void Test(int x, int y);

    ZOTGFX* zot = nullptr;
    int defaultSize = 0;
    int size = 0;
    int count = 0;
    int letterspace = 5;
    ZSPRITE* spr = nullptr;
    ZOTLETTER* letter = nullptr;
    char buff[600] = {};
    wchar_t wbuff[600] = {};
    ZENUM::HOT_SPOT spot = ZENUM::UL;

private:
    const ZOTLETTER* Find(int id) const;
};

}  // namespace ZOT
