/*
 * Maps each blend mode onto the fields of a blending state that it sets. The caller keeps the
 * state between calls, so any field a mode leaves alone carries over from earlier modes.
 */
#include "gfx/ZOTGL/BlendModes.h"

namespace ZOT {

bool ApplyBlendMode(ZENUM::BLEND_MODE mode, BlendState& state) {
    switch (mode) {
        // Blending off: additive and pointSprites keep whatever values earlier modes left.
        case ZENUM::BLEND_DEBUG:
            state.enabled = false;
            state.colour = ColorOp::Modulate;
            return true;
        case ZENUM::BLEND_NORMAL:
            state.enabled = true;
            state.additive = false;
            state.colour = ColorOp::Modulate;
            return true;
        case ZENUM::BLEND_MYLTIPLY:
            state.enabled = true;
            state.additive = true;
            state.colour = ColorOp::Modulate;
            return true;
        // Texture and vertex colour are summed rather than multiplied, and the result is added
        // onto the target.
        case ZENUM::BLEND_SHADOW:
            state.enabled = true;
            state.additive = true;
            state.colour = ColorOp::Add;
            return true;
        case ZENUM::BLEND_PART_NORMAL:
            // The colour stage stays as the previous mode left it.
            state.enabled = true;
            state.additive = false;
            state.pointSprites = true;
            return true;
        // Only the two particle modes touch pointSprites, and nothing here sets it back to false.
        case ZENUM::BLEND_PART_MULTIPLY:
            state.enabled = true;
            state.additive = true;
            state.colour = ColorOp::Modulate;
            state.pointSprites = true;
            return true;
        case ZENUM::BLEND_LIGHTER:
        case ZENUM::BLEND_DARKER:
        case ZENUM::BLEND_HZ:
            break;
    }
    // Reached by the three modes that set nothing and by any unknown value; the state is left
    // untouched.
    return false;
}

}  // namespace ZOT
