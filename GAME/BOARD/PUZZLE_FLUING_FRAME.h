// The floating preview: the whole picture in a small window the player drags
// about the table with either mouse button, in three sizes, with a close button
// on its top-right corner. pos is the window's top-left corner. The board draws
// the picture; the window keeps the place, the size and the buttons.
#pragma once

#include <memory>

#include "ST/STDATA.h"
#include "ST/STO.h"

class ZBUTTONMAP4;
namespace ZOT {
class ST_INPUT;
}

namespace GAME {

class FLUING_FRAME : public ZST::STO {
public:
    // What Update reports besides 0 (the mouse is elsewhere).
    enum Result : int {
        SIZE1 = 1,
        SIZE2 = 2,
        SIZE3 = 3,
        DRAG = 4,       // move the window by this frame's mouse movement
        CLOSE = 5,
        OVER = -3,      // the mouse is on the window, nothing else to do
    };

    // For a w x h picture, shown whole until a size is chosen.
    FLUING_FRAME(int w, int h);
    ~FLUING_FRAME() override;
    FLUING_FRAME(const FLUING_FRAME&) = delete;
    FLUING_FRAME& operator=(const FLUING_FRAME&) = delete;

    int Update(int, float) override;
    // The four buttons.
    int Render(int) override;
    int Message(int) override { return 1; }

    void SetPos(int x, int y);
    void Move(int dx, int dy);
    // Step 1, 2 or 3: 0.3, 0.6 or 0.9 of the picture; its button shows as chosen.
    void SetSize(int n);
    // Keeps the window on the screen and puts the buttons on it.
    void Repos();

    ZOT::ST_INPUT* inp;
    std::unique_ptr<ZBUTTONMAP4> b1, b2, b3;  // the sizes
    std::unique_ptr<ZBUTTONMAP4> bx;          // close
    ZST::iPOINT wh;   // the picture's full size
    ZST::iPOINT cwh;  // the size shown
    float showsize = 1.0f;
    bool activated = false;  // a drag is in progress
};

}  // namespace GAME
