#pragma once

#include "Stereo.h"

#include <string>

namespace assetgen::audio {

// One of the game's 25 sound effects by its resource name (for example
// "button_press"); each is finished (reverb, level) and ready to encode.
// Unknown names give an empty sound.
Stereo MakeEffect(const std::string& name);

} // namespace assetgen::audio
