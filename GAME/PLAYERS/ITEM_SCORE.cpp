/*
 * Builds and draws one row of the score board. The constructor scales the borrowed texture so its
 * longer side is 130 pixels and puts its hot spot at the centre. Render lays out, around the
 * item's x, the place number, the thumbnail on a slightly larger white plate, and three text
 * lines. The destructor detaches the texture before the sprite is destroyed.
 */
#include "GAME/PLAYERS/ITEM_SCORE.h"

#include <algorithm>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

namespace {

constexpr int kLongSide = 130;
constexpr int kPlate = 10;  // how much the white plate shows around the picture

}  // namespace

ITEM_SCORE::ITEM_SCORE(ZOT::ZOTTEX texture, std::unique_ptr<REG> reg_, ZOT::ZFONT* font_)
    : small_pic(std::make_unique<ZSPRITE>(texture)), reg(std::move(reg_)), font(font_) {
    // Clamping to 1 keeps an empty texture from dividing by zero. A 400x300 texture gives 130x97
    // (130*300/400, truncated); a 300x400 one gives 97x130.
    const int w = std::max(small_pic->texture_size.x, 1), h = std::max(small_pic->texture_size.y, 1);
    const int sw = w >= h ? kLongSide : kLongSide * w / h;
    const int sh = w >= h ? kLongSide * h / w : kLongSide;
    small_pic->SetSizePix(sw, sh);
    small_pic->SetHotSpot(sw / 2, sh / 2);
}

// The texture is the board's: the sprite must not free it.
ITEM_SCORE::~ITEM_SCORE() { small_pic->SetTexture(0); }

int ITEM_SCORE::Render(int y) {
    const auto x = static_cast<int>(pos.x);
    big->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    big->spot = ZOT::ZENUM::MID;
    big->Render(x - 250, y, "%i.", index);

    const int w = static_cast<int>(small_pic->data.v[2].x), h = static_cast<int>(small_pic->data.v[2].y);
    // The plate is kPlate larger, 5 pixels on each side, and its hot spot is at half its size, so
    // it is centred under the picture: a 130x97 picture gets a 140x107 plate.
    whiteSplain->SetSizePix(w + kPlate, h + kPlate);
    zot->SetAnisotropic(true);
    whiteSplain->RenderMe(static_cast<float>(x - 125), static_cast<float>(y), 1, 1, 0, (w + kPlate) / 2,
                          (h + kPlate) / 2);
    small_pic->Render(static_cast<float>(x - 125), static_cast<float>(y));
    zot->SetAnisotropic(false);

    font->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    // Every text line starts at x + 10, left-anchored; the offsets -30, 0 and 30 keep the middle
    // line on y.
    const auto line = [&](int dy, const char* fmt, auto... values) {
        font->spot = ZOT::ZENUM::ML;
        font->Render(x + 10, y + dy, fmt, values...);
    };
    line(-30, chTEXT_SCORE_BOARD_ITEM_SCORE, reg->score);
    line(0, chTEXT_SCORE_BOARD_ITEM_PIECE, reg->countPiece);
    line(30, chTEXT_SCORE_BOARD_ITEM_TIME, 2, reg->mo, 2, reg->s);
    return 0;
}

}  // namespace GAME
