// Base of everything a parent owns, updates once per step and draws once per frame.
#pragma once

namespace ZST {

class ST {
public:
    int type = 0;  // free for subclasses; the engine never reads it

    virtual ~ST() = default;
    virtual int Update(int mode, float dt) = 0;
    virtual int Render(int mode) = 0;
};

}  // namespace ZST
