// A sprite that plays the frames of a picture grid, row by row from the top left.
#pragma once

#include "gfx/HELPERS/ZSPRITE.h"

namespace ZOT {

class ZANIMATION : public ZSPRITE {
public:
    // A grid of `row` rows by `col` columns of which `frames` are used, played at
    // `fps` frames per second; the quad is one cell, centred on pos.
    ZANIMATION(const char* adr, int row, int col, int frames, float fps);

    // Shows frame n (1-based, taken modulo `frames`); n <= 0 changes nothing.
    void SetFrame(int n);
    // Advances by the engine's frame time, or by t when called with arguments;
    // returns 0.
    int Update(int v, float t) override;

    int imgW = 0, imgH = 0;
    int cols = 1, rows = 1;
    int frames = 1;
    int curframe = 1;
    float speed = 0;
    float frametime = 0;  // the part of the current frame already shown
    bool started = true;
    int flags = 0;
};

}  // namespace ZOT
