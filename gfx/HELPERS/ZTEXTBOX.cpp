/*
 * A text box keeps a UTF-16 string, a caret index into it, and a length limit derived from the box
 * width and font size. Update drives everything once per step: it advances the blink and the
 * full-box tint, lets a press move the focus and caret, and then handles one editing action. That
 * action is an arrow move together with one of backspace, delete or typed text. Render draws the
 * box, then the letters with the same advances that Focus and XOf measure, so clicks and the caret
 * line up with the drawn text.
 */
#include "gfx/HELPERS/ZTEXTBOX.h"

#include <algorithm>
#include <cstdio>

#include "ST/ST_GAME.h"
#include "ST/TextCodec.h"
#include "gfx/HELPERS/ZFONT.h"
#include "ST/Log.h"

using namespace ZOT;

namespace {

constexpr int kBackspace = 0x08, kLeft = 0x25, kRight = 0x27, kDelete = 0x2E;
constexpr float kBlinkHalf = 0.5f;  // seconds shown, then as long hidden
constexpr float kFullShown = 1.5f;  // seconds a full box stays tinted
constexpr ZOTCOLOR kFullTint = 0xFFFFB0A0u;

// Path separators, wildcards, quotes and the punctuation of file names and
// formats; letters of any alphabet, digits, '-', '_' and parentheses pass.
constexpr std::u16string_view kRefused = u".%'*^&,=+\"|!@$#\u2116<>:;/?\\`~[]{}";

// Whether the filter lets `c` into a name. Each half of a surrogate pair is
// refused, and with it the character beyond 16 bits.
bool Accepts(char16_t c) {
    // This rule refuses the C0 controls, DEL and the C1 controls.
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    return !control && !surrogate && !IsBlank(c) && !IsInvisibleFormat(c) &&
           kRefused.find(c) == std::u16string_view::npos;
}

}  // namespace

// The top-left corner starts at the point MS holds.
ZTEXTBOX::ZTEXTBOX(const char* back, ZFONT* font_)
    : inp(GetGame()->GetInput()), spr(std::make_unique<ZSPRITE>(back)), font(font_) {
    const ZST::iPOINT c = *GetGame()->MS;
    posX = static_cast<float>(c.x);
    posY = static_cast<float>(c.y);
    sizeFont = font ? static_cast<int>(static_cast<float>(font->size) * font->GetSize()) : 0;
    spr->SetHotSpot(0, 0);
    // SetWidth runs while height still holds its default and sets maxEl. SetHeigth then resizes
    // the sprite to the final height.
    SetWidth(width);
    SetHeigth(static_cast<float>(sizeFont) * 1.7f);
    SetPos(posX, posY);
}

void ZTEXTBOX::SetPos(float x, float y) {
    posX = x;
    posY = y;
    spr->pos = ZST::fPOINT(x, y);
}

void ZTEXTBOX::SetWidth(float w) {
    width = w;
    spr->SetSizePix(static_cast<int>(width), static_cast<int>(height));
    // A font without size has no cells: nothing fits.
    maxEl = sizeFont > 0 ? std::max(0, static_cast<int>(w / static_cast<float>(sizeFont) - 1)) : 0;
}

void ZTEXTBOX::SetHeigth(float h) {
    height = h;
    spr->SetSizePix(static_cast<int>(width), static_cast<int>(height));
}

// Out-of-range positions are clamped to the ends. The caret is not moved here, so the caller
// advances it.
int ZTEXTBOX::AddElement(char16_t c, int pos) {
    if (static_cast<int>(TextBoxStr.size()) >= maxEl) return 1;
    TextBoxStr.insert(TextBoxStr.begin() + std::clamp(pos, 0, static_cast<int>(TextBoxStr.size())), c);
    return 0;
}

// Backspace moves the caret back one place with the removed character. Delete leaves the caret
// where it is.
int ZTEXTBOX::DelElement(bool back) {
    int& at = myinsert.Index;
    if (back) {
        if (at == 0) return 1;
        TextBoxStr.erase(static_cast<std::size_t>(--at), 1);
        return 0;
    }
    if (at >= static_cast<int>(TextBoxStr.size())) return 1;
    TextBoxStr.erase(static_cast<std::size_t>(at), 1);
    return 0;
}

void ZTEXTBOX::DelAllElement() {
    TextBoxStr.clear();
    myinsert.Index = 0;
}

std::string ZTEXTBOX::GetString() const { return Utf16ToUtf8(TextBoxStr); }

int ZTEXTBOX::Advance(char16_t c) const {
    if (!font) return 0;
    return static_cast<int>(static_cast<float>(font->GetLetterWidth(c) + font->letterspace) * font->GetSize());
}

// An index past the end gives the width of the whole text.
int ZTEXTBOX::XOf(int index) const {
    int x = 0;
    for (int i = 0; i < index && i < static_cast<int>(TextBoxStr.size()); ++i) x += Advance(TextBoxStr[i]);
    return x;
}

// The caret is shown for the first half second and hidden for the next. The step that reaches one
// second resets the clock and leaves the caret hidden until the next step.
void ZTEXTBOX::Blink(float dt) {
    myinsert.timeShow += dt;
    if (myinsert.timeShow < kBlinkHalf)
        myinsert.blink = true;
    else if (myinsert.timeShow < 2 * kBlinkHalf)
        myinsert.blink = false;
    else
        myinsert.timeShow = 0;
}

void ZTEXTBOX::Focus() {
    const int x = static_cast<int>(posX), y = static_cast<int>(posY);
    if (!inp->IsMouseInFrame(x, y, static_cast<int>(width), static_cast<int>(height))) {
        enable = false;
        return;
    }
    enable = true;
    // A press on a letter's left half puts the caret before it, on its right
    // half after it; the margin puts it at the start, beyond the text at the end.
    const int mx = inp->ActionPos().x - (x + indent);
    const int length = static_cast<int>(TextBoxStr.size());
    int pen = 0;
    myinsert.Index = length;
    for (int i = 0; i < length; ++i) {
        const int w = Advance(TextBoxStr[i]);
        if (mx < pen + w / 2) {
            myinsert.Index = i;
            return;
        }
        pen += w;
    }
}

void ZTEXTBOX::Type(std::u16string_view text) {
    ZOT::LogDebug("maxEl= %d\n", maxEl);
    for (const char16_t c : text) {
        if (!Accepts(c)) continue;
        // Characters already inserted stay. Only the one that did not fit and those after it are
        // lost.
        if (AddElement(c, myinsert.Index) != 0) {  // full: the rest is dropped
            fullShown = kFullShown;
            return;
        }
        ++myinsert.Index;
    }
}

// Blink and the tint countdown run even without focus, so the tint fades after the box loses
// focus.
int ZTEXTBOX::Update(int, float) {
    const float dt = GetGame()->GetDt();
    Blink(dt);
    fullShown = std::max(0.0f, fullShown - dt);
    if (inp->Lkm() != 0) Focus();
    if (!enable) return NONE;
    const int length = static_cast<int>(TextBoxStr.size());
    if (inp->KeyPressed(kRight) && myinsert.Index < length) ++myinsert.Index;
    if (inp->KeyPressed(kLeft) && myinsert.Index > 0) --myinsert.Index;
    // Backspace returns before Delete and typed text are looked at, so text typed in the same step
    // is not inserted. A successful deletion ends the full-box tint at once.
    if (inp->KeyPressed(kBackspace)) {
        if (DelElement(true) == 0) fullShown = 0;
        return BACKSPACE;
    }
    if (inp->KeyPressed(kDelete)) {
        if (DelElement(false) == 0) fullShown = 0;
        return DEL;
    }
    if (inp->Typed().empty()) return NONE;
    Type(inp->Typed());
    return TYPED;
}

int ZTEXTBOX::Render(int) {
    const ZOTCOLOR plain = spr->GetColor();
    // The tint is applied only for this draw, and the colour the owner set is put back afterwards.
    if (ShowsFull()) spr->SetColor(kFullTint);
    spr->Render(0);
    spr->SetColor(plain);
    if (!font) return 0;
    // The font's size is centred in the box height, so a 34-pixel box with a 20-pixel font draws
    // letters 7 pixels below posY.
    const int y = static_cast<int>(posY + (height - static_cast<float>(sizeFont)) / 2);
    const int left = static_cast<int>(posX) + indent;
    int pen = left;
    for (const char16_t c : TextBoxStr) {
        font->RenderLetter(c, pen, y);
        pen += Advance(c);
    }
    // The caret is drawn only while the box has focus, anchored at its top-left so it starts where
    // the next letter would.
    if (enable && myinsert.blink) {
        font->spot = ZENUM::UL;
        font->Rende(left + XOf(myinsert.Index), y, "|");
    }
    return 0;
}
