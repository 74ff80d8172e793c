#include "ST/ST_A.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ST/SmallFile.h"
#include "ST/iFile.h"

namespace ZOT {

void ST_A::RequireAudio() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        std::printf("))))))))))))))))((((((((((((((((((((((((((\n");
        std::exit(200);
    }
}

ST_A::ST_A(const char* file) {
    RequireAudio();
    // Read whole like every file the game names, then decoded from memory.
    std::string bytes;
    if (file && ReadSmallFile(file, iFile::kMaxEntrySize, bytes)) Decode(bytes.data(), bytes.size());
    if (!music) std::printf("Sound not decoded %s: %s\n", file ? file : "(null)", Mix_GetError());
}

ST_A::ST_A(char* data, unsigned size) {
    RequireAudio();
    Decode(data, size);
    if (!music) std::printf("Sound not decoded from memory: %s\n", Mix_GetError());
}

void ST_A::Decode(const char* data, std::size_t size) {
    SDL_RWops* rw = data && size ? SDL_RWFromConstMem(data, static_cast<int>(size)) : nullptr;
    music = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

ST_A::~ST_A() {
    if (!music) return;
    // A chunk must not be freed while a channel still plays it.
    for (int ch = 0, n = Mix_AllocateChannels(-1); ch < n; ++ch)
        if (Mix_GetChunk(ch) == music && Mix_Playing(ch)) Mix_HaltChannel(ch);
    Mix_FreeChunk(music);
}

int ST_A::Render(int) {
    if (!music) return 0;
    if (multistriam) {
        Mix_PlayChannel(-1, music, isLoop);
        rendering = true;
        return 0;
    }
    if (rendering) return 1;
    // A play that finds no free channel keeps the previous channel: -1 would make
    // the next Stop silence every sound in the game.
    const int channel = Mix_PlayChannel(-1, music, isLoop);
    if (channel >= 0) m_channel = channel;
    return 0;
}

int ST_A::Stop() {
    if (music) Mix_HaltChannel(m_channel);
    return 0;
}

int ST_A::Pause() {
    if (music) Mix_Pause(m_channel);
    return 0;
}

int ST_A::Resume() {
    if (music) Mix_Resume(m_channel);
    return 0;
}

int ST_A::setRepeat(bool on) {
    if (music) isLoop = on ? -1 : 0;
    return 0;
}

int ST_A::setMultistriam(bool on) {
    if (music) multistriam = on;
    return 0;
}

int ST_A::setVolume(float v) {
    if (music) Mix_VolumeChunk(music, static_cast<int>(v * 128));
    return 0;
}

}  // namespace ZOT
