// A plain picture that answers presses inside its rectangle: the building block
// of thumbnails, colour swatches and panels that open something when clicked.
#pragma once

#include "ST/ST_INPUT.h"
#include "gfx/HELPERS/ZSPRITE.h"

class ZBUTTON : public ZSPRITE {
public:
    // The hit box is the picture's size.
    explicit ZBUTTON(const char* name);
    explicit ZBUTTON(ZOT::ZOTTEX tex);

    // Inside the box: 3 for a double click, 1 for a left press, 2 for a right
    // press, else 0; outside always 0.
    int Update(int v, float t) override;

    // The hit box, centred on pos and scaled with the sprite.
    bool IsMouseInButton() const;
    float HowFar(float x, float y) const;
    // The distance to (x, y) in hit-box heights.
    float HowFarPsnt(float x, float y) const;
    using ZSPRITE::SetSize;
    void SetSize(float s) { SetSize(s, s); }
    // The hit box and the quad both become x by y.
    void SetSizePix(int x, int y);

    ZOT::ST_INPUT* inp = nullptr;
    int w = 0, h = 0;
};
