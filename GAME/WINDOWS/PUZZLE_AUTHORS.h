// The credits, opened from the settings: the game's name, the companies and
// people who made it, its copyright lines where the strings table has them, and
// the fonts it is written in with their licences. One button, or Enter, closes it.
#pragma once

#include <memory>
#include <vector>

#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace ZOT {
class ZFONT;
}

namespace GAME {

class PUZZLE_AUTHORS : public ZSPRITE {
public:
    // The window, its picture and the button from the current pack, which is
    // the GUI pack; laid out around the screen's centre for the fonts `big`
    // and `comix`.
    PUZZLE_AUTHORS();

    // 1 when the player closed the window (OK or Enter), else 0.
    int Update(int, float) override;
    int Render(int) override;

    // One text of the credits, each of its lines centred on x.
    struct Entry {
        ZOT::ZFONT* font;
        const char* text;
        int x;
        int y;  // the first line's middle
    };

    std::unique_ptr<ZSPRITE> bluePic;
    std::unique_ptr<ZBUTTONMAP4> buttonOk;
    std::vector<Entry> entries;

private:
    void LayOutCredits();
};

}  // namespace GAME
