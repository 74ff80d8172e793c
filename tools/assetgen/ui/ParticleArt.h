#pragma once

#include "Image.h"

// Particle sprites. The emitters add them up (or blend them) and tint them with
// their own colours, so most are white light on transparency.
namespace assetgen::ui::particle {

// A soft orb with a four-pointed twinkle: cursor trail, glue burst, score bullet.
Image Twinkle(int w, int h);
// A soft five-pointed star: the burst under each click.
Image StarBurst(int w, int h);
// A golden bonus star, drawn as it is.
Image BonusStar(int w, int h);
// A small ice crystal shed by the hinted pieces.
Image IceCrystal(int w, int h);

} // namespace assetgen::ui::particle
