/*
 * Plays a sprite-sheet animation by pointing the quad's texel rectangle at one grid cell at a
 * time. Update adds speed times frame time to frametime and moves on one frame once that passes 1.
 */
#include "gfx/HELPERS/ZANIMATION.h"

#include "ST/ST_GAME.h"

namespace ZOT {

ZANIMATION::ZANIMATION(const char* adr, int row, int col, int frames_, float fps)
    : ZSPRITE(adr, 0), cols(col), rows(row), frames(frames_), speed(fps) {
    imgW = texture_size.x;
    imgH = texture_size.y;
    // One cell is the quad: a 512 x 256 sheet of 4 columns and 2 rows gives 128 x 128.
    SetSizePix(imgW / cols, imgH / rows);
    CalculateHotSpot(ZENUM::MID);
    SetFrame(1);
}

void ZANIMATION::SetFrame(int n) {
    if (n <= 0) return;
    frametime = 0;
    n %= frames;
    // A multiple of `frames` wraps to 0 and is mapped back to the last frame, so frame frames + 1
    // shows frame 1.
    if (n == 0) n = frames;
    curframe = n;
    const float fcols = static_cast<float>(cols), frows = static_cast<float>(rows);
    // With 4 columns, n 6 gives 1.5 + 0.999, so row 2 and column 6 - 4 - 1 = 1; n 4 gives row 1
    // and column 3.
    const int r = static_cast<int>(static_cast<float>(n) / fcols + 0.999f);  // 1-based row
    const int c = n + (1 - r) * cols - 1;                                       // 0-based column
    SetTexelCoord(static_cast<float>(c) / fcols, static_cast<float>(r - 1) / frows, static_cast<float>(c + 1) / fcols,
                  static_cast<float>(r) / frows);
}

int ZANIMATION::Update(int v, float t) {
    if (!started) return 0;
    const float dt = (v == 0 && t == 0) ? GetGame()->GetDt() : t;
    frametime += speed * dt;
    // SetFrame resets frametime to 0, so any excess is dropped and one Update advances at most one
    // frame.
    if (frametime > 1) SetFrame(curframe + 1);
    return 0;
}

}  // namespace ZOT
