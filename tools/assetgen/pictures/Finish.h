#pragma once

#include "../Canvas.h"

#include <cstdint>

namespace assetgen {

// Fine grain and a gentle darkening of the corners: keeps gradients from
// banding and gives every puzzle piece some texture.
void FinishPicture(Canvas& canvas, float grain, float vignette, uint64_t seed);

} // namespace assetgen
