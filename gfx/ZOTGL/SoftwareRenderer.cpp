/*
 * Reports whether a GL_RENDERER string names a rasterizer that runs on the processor, by finding
 * any of three known names anywhere in the string, ignoring case.
 */
#include "gfx/ZOTGL/SoftwareRenderer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace ZOT {

bool IsSoftwareRenderer(std::string_view glRenderer) {
    // Lowered first, so a string such as "LLVMPIPE" still matches the lower-case names.
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 3> kNames = {"llvmpipe", "softpipe", "swrast"};
    return std::any_of(kNames.begin(), kNames.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

}  // namespace ZOT
