// The blend modes' effect on the blending state.
#pragma once

#include "ST/STDATA.h"
#include "gfx/ZOTGL/DrawState.h"

namespace ZOT {

// Applies what `mode` sets to `state`; modes that set something leave the rest
// as it was. False for the modes that set nothing at all (BLEND_LIGHTER,
// BLEND_DARKER, BLEND_HZ and anything unknown).
bool ApplyBlendMode(ZENUM::BLEND_MODE mode, BlendState& state);

}  // namespace ZOT
