#pragma once

#include "Image.h"

#include <cstdint>
#include <vector>

namespace assetgen::ui {

// Baseline JPEG file bytes of an opaque picture (alpha is ignored).
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality);

} // namespace assetgen::ui
