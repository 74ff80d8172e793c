// Whether the GL renderer fills pixels on the processor (Mesa's llvmpipe,
// softpipe, the old swrast), where every pixel filled costs the game's own
// time; named by its GL_RENDERER string.
#pragma once

#include <string_view>

namespace ZOT {

bool IsSoftwareRenderer(std::string_view glRenderer);

}  // namespace ZOT
