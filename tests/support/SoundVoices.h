// How often a sound is sounding right now, read from the mixer: a looping or
// long sound never ends by itself within a test, so this counts its starts.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "ST/ST_A.h"
#include "ST/ST_SS.h"
#include "tests/support/WavFixture.h"

namespace testsupport {

inline int Voices(const ZOT::ST_A& s) {
    int n = 0;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == s.music) ++n;
    return n;
}

// A short tone that loops, so every start of it stays counted.
inline std::unique_ptr<ZOT::ST_A> LoopingSound(ZOT::ST_SS& sound) {
    std::string wav = MakeWav(100);
    std::unique_ptr<ZOT::ST_A> s(sound.GetSound(wav.data(), static_cast<unsigned>(wav.size())));
    if (s) s->setRepeat(true);
    return s;
}

}  // namespace testsupport
