#pragma once

#include "Stereo.h"

namespace assetgen::audio {

// A small Schroeder-Moorer room (parallel damped combs, then allpasses),
// with slightly different delays per channel for width.
struct Room {
    float size = 0.8f;     // 0..1, longer tails when larger
    float damping = 0.4f;  // 0..1, darker tails when larger
    float wet = 0.3f;
};

// Adds the room to the sound; the buffer grows by `tail` seconds.
void AddReverb(Stereo& sound, const Room& room, double tail);

// For loops: runs the room over two passes of the loop and keeps the second,
// so the tail of the end rings on into the start and the loop stays seamless.
void AddLoopedReverb(Stereo& loop, const Room& room);

} // namespace assetgen::audio
