// Short-lived effects. The owner walks its list once per frame and deletes an
// effect that answers KILLME; effects may own resources, so the destructor is virtual.
#pragma once

#include <vector>

#include "ST/STDATA.h"

namespace ZST {

class STE {
public:
    int id = 0;
    fPOINT pos;

    virtual ~STE() = default;
    virtual ZOT::ZENUM::MSG Update() { return ZOT::ZENUM::NOTHING; }
    virtual void Render() {}
};

// Updates every effect in order, deleting and unlinking those that ask for it.
void UpdateEffects(std::vector<STE*>& effects);
void RenderEffects(const std::vector<STE*>& effects);

}  // namespace ZST
