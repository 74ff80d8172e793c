// A one-line text entry: the box picture, the text drawn letter by letter with
// the font's own widths, a blinking caret that a click or the arrow keys move,
// and a filter that keeps out what cannot be part of a player's name. Text
// typed into a full box tints the box for a moment, so the player sees why
// nothing more appears.
//
// What is typed becomes a folder name, so the filter refuses path and
// punctuation characters, spaces of every script, control characters and the
// invisible ones that turn text around or hide in it (a name holding one could
// look exactly like another player's). It also refuses
// characters beyond the Basic Multilingual Plane (a four-byte UTF-8 character,
// a surrogate pair in UTF-16): the fonts know 16-bit glyph codes only and each
// cell holds one UTF-16 unit, so such a character could be neither drawn nor
// edited as one. Text typed in a step is taken one character at a time, each
// through the filter, up to the length limit: a paste or an input method's
// commit of several characters obeys the same rules as single key presses.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ST/ST.h"
#include "ST/ST_INPUT.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace ZOT {
class ZFONT;
}

class ZTEXTBOX : public ZST::ST {
public:
    struct INSERT_CURSOR {
        bool blink = true;
        int Index = 0;       // the caret, 0 to the text's length
        float timeShow = 0;  // blink clock: shown for half a second, hidden for the next
    };
    // What an update handled.
    enum Result { NONE = 0, TYPED = 1, BACKSPACE = 2, DEL = 3 };

    // The box picture `back` from the current pack, its top-left corner at the
    // screen centre, 200 pixels wide and as tall as 1.7 times the size of `font`.
    ZTEXTBOX(const char* back, ZOT::ZFONT* font);

    // Moves the box's top-left corner.
    void SetPos(float x, float y);
    // The length limit follows the width: one letter of the font's size less
    // than fit, so even the widest letters stay inside.
    void SetWidth(float w);
    void SetHeigth(float h);

    // Focus by a press, then the keys and text of this step; a Result. Text
    // typed while the box is full or entirely refused still reports TYPED; a
    // letter that did not fit starts the tint of a full box.
    int Update(int v, float t) override;
    int Render(int v) override;

    // Inserts `c` at `pos`; 1 (refused) when the text is full, else 0.
    int AddElement(char16_t c, int pos);
    // Backspace (`back`) removes the character before the caret, Delete the one
    // at it; 1 when there is none, else 0.
    int DelElement(bool back);
    void DelAllElement();
    // The text as UTF-8; empty when there is none.
    std::string GetString() const;
    // Where the caret stands before the character at `index`, in pixels from
    // the text's left edge: the drawn widths of the letters before it.
    int XOf(int index) const;
    // A letter did not fit a moment ago.
    bool ShowsFull() const { return fullShown > 0; }

    float posX = 0, posY = 0, width = 200, height = 50;
    int maxEl = 0;        // most characters allowed
    bool enable = true;   // has the keyboard focus
    int sizeFont = 0;     // the font's size at its scale
    int indent = 20;      // left margin of the text
    std::u16string TextBoxStr;
    ZOT::ST_INPUT* inp;
    std::unique_ptr<ZSPRITE> spr;
    ZOT::ZFONT* font;  // not owned
    INSERT_CURSOR myinsert;
    float fullShown = 0;  // seconds the box still shows that it is full

private:
    // How far the pen moves past `c`, as the font draws text.
    int Advance(char16_t c) const;
    void Blink(float dt);
    // A press inside takes the focus and puts the caret there; outside drops it.
    void Focus();
    void Type(std::u16string_view text);
};
