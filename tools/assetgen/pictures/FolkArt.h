#pragma once

#include "../Canvas.h"
#include "../Rng.h"

// Pictures in the manner of Russian folk crafts.
namespace assetgen {

void Khokhloma(Canvas& canvas, Rng& rng);    // gold and red on black lacquer
void Gzhel(Canvas& canvas, Rng& rng);        // cobalt brushwork on porcelain
void CrossStitch(Canvas& canvas, Rng& rng);  // red and black embroidery on linen

} // namespace assetgen
