// Writing a picture of ARGB words as a BMP file.
#pragma once

#include <cstdint>
#include <vector>

namespace ZOT {

// The picture is stored opaque; 0 on success, -1 on failure.
int SaveBmp(const char* path, int w, int h, std::vector<std::uint32_t> pixels);

}  // namespace ZOT
