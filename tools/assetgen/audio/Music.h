#pragma once

#include "Stereo.h"

namespace assetgen::audio {

// The two looping tunes. Each buffer is exactly one loop long and periodic:
// notes and reverb that ring past the end are folded back onto the start,
// so the last sample leads straight into the first.
Stereo MenuMusic();  // D major, unhurried, plucks and bells over a pad
Stereo GameMusic();  // A minor, quieter, marimba over a pad, for thinking

} // namespace assetgen::audio
