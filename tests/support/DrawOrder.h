// Where things fall in the drawing order of a recorded frame.
#pragma once

#include <cstddef>
#include <vector>

#include "gfx/ZOTGL/RecordingDevice.h"

namespace testsupport {

// The place of the last primitive drawn with one of the sprites' textures; 0
// when none was drawn. `sprites` holds pointers (raw or smart) to sprites.
template <class Sprites>
std::size_t LastDrawnOf(const std::vector<ZOT::RecordedPrimitive>& drawn, const Sprites& sprites) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (const auto& s : sprites)
            if (drawn[i].texture == s->GetTexture()) last = i;
    return last;
}

// The place of the last box (an untextured quad); 0 when none was drawn.
inline std::size_t LastBox(const std::vector<ZOT::RecordedPrimitive>& drawn) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].texture == 0 && drawn[i].count == 4) last = i;
    return last;
}

}  // namespace testsupport
