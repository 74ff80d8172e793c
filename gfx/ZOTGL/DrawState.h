// What a primitive is drawn with, besides its vertices. Two primitives with equal
// states can go out in the same draw call.
#pragma once

#include <cstdint>

#include "ST/STDATA.h"

namespace ZOT {

// How texture and vertex colour combine; alpha is always texture x vertex.
enum class ColorOp : std::uint8_t { Modulate, Add };

// The blending a blend mode leaves behind. Modes set only part of it, so what a
// primitive gets depends on the modes applied before (see SetBlendMode).
struct BlendState {
    bool enabled = false;       // off: the source replaces the target
    bool additive = false;      // target weight 1 instead of (1 - source alpha)
    ColorOp colour = ColorOp::Modulate;
    bool pointSprites = false;  // points are textured squares scaled by distance

    bool operator==(const BlendState&) const = default;
};

struct DrawState {
    ZOTTEX texture = 0;  // 0 = untextured: the vertex colour shows as it is
    ZENUM::BLEND_MODE mode = ZENUM::BLEND_HZ;  // the mode last applied
    BlendState blend;
    bool smooth = false;  // linear filtering instead of nearest-point
    // Texture coordinates stay inside the picture: its edges are not blended with
    // the opposite edges, as repeating (tiling) pictures need.
    bool clamp = false;
    unsigned transform = 0;  // which of the pass's transforms (the DrawList sets it)

    bool operator==(const DrawState&) const = default;
};

// The off-screen pass and the back-buffer pass.
enum class Pass : std::uint8_t { Offscreen, BackBuffer };

}  // namespace ZOT
