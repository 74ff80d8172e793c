// The score at the top of the board. A new total is not shown at once: the
// number counts up to it evenly over about two seconds.
#pragma once

namespace ZOT {
class ZFONT;
}

namespace GAME {

class PUZZLE_SCORE {
public:
    explicit PUZZLE_SCORE(ZOT::ZFONT* font);

    // Counts towards `v` from what is shown now; a total of 0 or less is ignored,
    // so the counter never runs backwards.
    void SetScore(int v);
    // Once per logic step.
    void Update();
    // The score text centred on (x, y).
    void Render(int x, int y);
    void SetSize(float s) { size = s; }
    void SetColor(int c) { col = c; }

    float scoreShow = 0;  // the value on screen
    int scoreReal = 0;    // the value counted towards
    ZOT::ZFONT* font;     // not owned
    // Kept for the owner; the text is drawn in the font's own size and colour.
    float size = 1;
    int col = 0;
    float asASecond = 0;  // counting speed, points per second
};

}  // namespace GAME
