#include "GAME/WIDGETS/CHEBOX_TEXT.h"

#include <algorithm>
#include <utility>

#include "GAME/GLOBAL_VARIBLES.h"
#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

namespace {

constexpr int kLabelOffset = 30;  // from the box's centre to the label's left edge

}  // namespace

CHEBOX_TEXT::CHEBOX_TEXT(std::string text, ZOT::ZFONT* font)
    : _font(font), _checkBox(std::make_unique<ZBUTTONCHK>(chPTNS_GM_CHBOX)), _text(std::move(text)) {}

int CHEBOX_TEXT::Update() { return _checkBox->Update(0, 0); }

void CHEBOX_TEXT::Render() {
    _checkBox->Render(0);
    // A label of several lines stands with its middle beside the box.
    const int lines = static_cast<int>(std::count(_text.begin(), _text.end(), '\n')) + 1;
    _font->spot = ZOT::ZENUM::ML;
    _font->Rende(_pos.x + kLabelOffset, _pos.y - (lines - 1) * _font->size / 2, _text.c_str());
}

void CHEBOX_TEXT::SetPos(int x, int y) {
    _pos = ZST::iPOINT(x, y);
    _checkBox->SetPos(x, y);
}

}  // namespace GAME
