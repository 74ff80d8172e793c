// The pocket: a panel that slides out of the screen's top-left corner when its
// button is clicked and holds pieces apart from the table. It is drawn from a
// corner piece with tiled edges and inside; (x, y) is the corner piece's top-left,
// and the pocket reaches from there back to the screen corner.
#pragma once

#include <memory>

#include "ST/STDATA.h"

class ZSPRITE;
class ZBUTTONMAP4;
namespace ZOT {
class ST_INPUT;
}

class PUZZLE_POCKET {
public:
    // Sized for the screen as it is now; the size is kept for the pocket's life.
    PUZZLE_POCKET();
    ~PUZZLE_POCKET();
    PUZZLE_POCKET(const PUZZLE_POCKET&) = delete;
    PUZZLE_POCKET& operator=(const PUZZLE_POCKET&) = delete;

    // One frame: the slide and the button. 1 after a click on the button, -2
    // while a press on it is held, else 0.
    int Update();
    // The slide alone, for a board whose button no longer counts.
    void Slide();
    // Slides back in from wherever it is; the button comes up.
    void Close();
    void Render();
    void RenderButton();
    // Over the open pocket, or over the button of the closed one.
    bool MouseInPocket() const;
    // How far the pocket's pieces are drawn from where they lie: nothing when it
    // is fully open, far up and left, off the screen, when it is closed.
    ZST::fPOINT Offset() const;

    std::unique_ptr<ZSPRITE> fixCenter;  // the bottom-right corner piece
    std::unique_ptr<ZSPRITE> tileW;      // bottom edge
    std::unique_ptr<ZSPRITE> tileH;      // right edge
    std::unique_ptr<ZSPRITE> tileWH;     // inside
    std::unique_ptr<ZBUTTONMAP4> btn;
    ZOT::ST_INPUT* inp;
    float x = kClosed, y = kClosed;
    int w, h;            // the open pocket
    int openX, openY;    // (x, y) when fully open
    bool show = false;   // open or opening
    int state = 0;       // 1 opening, 0 at rest, -1 closing

private:
    static constexpr float kClosed = 20;
    // Ends a slide that has arrived.
    void Arrive();
    // Half a second from one end to the other.
    void Move();
};
