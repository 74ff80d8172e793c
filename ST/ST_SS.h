// The sound system: opens the audio device once and makes sounds.
#pragma once

#include <cstdint>

#include "ST/ST_A.h"

namespace ZOT {

class ST_SS {
public:
    ST_SS();
    ~ST_SS();
    ST_SS(const ST_SS&) = delete;
    ST_SS& operator=(const ST_SS&) = delete;

    // Null when the device is not open; the caller owns the sound.
    ST_A* GetSound(const char* file);
    ST_A* GetSound(char* data, unsigned size);

    int audio_rate = 22050;
    std::uint16_t audio_format = 0x8010;  // signed 16-bit little-endian
    int audio_channels = 2;
    int audio_buffers = 2048;
    bool inited = false;
    ST_A* a = nullptr;  // the sound made last; not owned
};

}  // namespace ZOT
