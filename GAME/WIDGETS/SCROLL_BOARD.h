// What the score board and the leader board share: the big window over the
// dimmed menu with its title picture, the OK button and a vertical scroll bar
// that picks the first of the rows shown when the list is longer than the
// window.
#pragma once

#include <memory>

#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "gfx/HELPERS/ZVSLIDER_E.h"

namespace ZOT {
class ZFONT;
}

namespace GAME {

class SCROLL_BOARD : public ZSPRITE {
public:
    // -1 once the player closes the window (OK, Enter or Esc), else 0. With
    // more rows than fit, moving the scroll bar picks the first row shown.
    int Update(int, float) override;

    ZOT::ZFONT* font;  // not owned
    std::unique_ptr<ZVSLIDER_E> slider;
    std::unique_ptr<ZBUTTONMAP4> buttonOk;
    std::unique_ptr<ZSPRITE> blueSprite;
    int curIndex = 0;  // the first row shown

protected:
    // The window centred on the screen with the title picture `picture`, all
    // from the current pack (the GUI pack); `visible` rows fit in it.
    SCROLL_BOARD(ZOT::ZFONT* font, const char* picture, int visible);

    virtual int Rows() const = 0;
    // The scroll bar's range after rows were added.
    void RowsChanged();
    // The dimming, the window, its picture, `header` centred in the large font
    // at (x, y), the OK button and the scroll bar.
    void RenderFrame(const char* header, int x, int y);
    // The row after the last one shown.
    int EndShown() const;

private:
    const int visible;
};

}  // namespace GAME
