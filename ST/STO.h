// A scene object with a place, an angle and a size: the base of sprites and widgets.
#pragma once

#include "ST/ST.h"
#include "ST/STDATA.h"

namespace ZST {

class STO : public ST {
public:
    fPOINT pos;
    float rot = 0;
    fPOINT size;

    int Update(int, float) override { return 0; }
    int Render(int) override { return 0; }
    virtual int Message(int) { return 0; }
    virtual void SetSize(float w, float h) { size = fPOINT(w, h); }
};

}  // namespace ZST
