// The "+N" that appears where two pieces joined: it stays where it was made and
// grows from its natural size to about three times it over its life.
#pragma once

#include <string>

#include "ST/ST_E.h"

namespace ZOT {
class ZFONT;
}

namespace GAME {

class PUZZLE_EXPENSE : public ZST::STE {
public:
    // `text` is copied; the font is not owned.
    PUZZLE_EXPENSE(ZOT::ZFONT* font, float life, const char* text, int x, int y);

    // KILLME once its life has run out.
    ZOT::ZENUM::MSG Update() override;
    void Render() override;

    ZOT::ZFONT* font;
    float life;     // seconds left
    float size = 0;  // growth phase, radians
    std::string text;
    ZOT::ZOTCOLORRGBA col{1, 1, 1, 1};  // white; the text is drawn in the font's own colour
};

}  // namespace GAME
