#pragma once

#include "Stereo.h"

#include <cstdint>
#include <vector>

namespace assetgen::audio {

// Ogg Vorbis file bytes at kRate, two channels; quality -0.1 .. 1 (VBR).
// The stream serial number is fixed so the output is reproducible.
std::vector<uint8_t> EncodeOgg(const Stereo& sound, float quality);

} // namespace assetgen::audio
