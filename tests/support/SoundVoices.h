// How often a sound is sounding right now, read from the mixer: a looping or
// long sound never ends by itself within a test, so this counts its starts.
#pragma once

#include <SDL_mixer.h>

#include "ST/ST_A.h"

namespace testsupport {

inline int Voices(const ZOT::ST_A& s) {
    int n = 0;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == s.music) ++n;
    return n;
}

}  // namespace testsupport
