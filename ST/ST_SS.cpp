/*
 * Opens the SDL mixer once at construction; if that fails, inited stays false and each GetSound
 * returns null, so the game runs silent.
 */
#include "ST/ST_SS.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace ZOT {

ST_SS::ST_SS() {
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    inited = true;
    if (Mix_OpenAudio(audio_rate, audio_format, audio_channels, audio_buffers) < 0) {
        std::printf("No sound device (%s): the game plays silent\n", Mix_GetError());
        inited = false;
    }
}

ST_SS::~ST_SS() {
    // Closes the mixer only if it opened; the audio subsystem is quit either way.
    if (inited) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ST_A* ST_SS::GetSound(const char* file) {
    a = inited ? new ST_A(file) : nullptr;
    return a;
}

ST_A* ST_SS::GetSound(char* data, unsigned size) {
    a = inited ? new ST_A(data, size) : nullptr;
    return a;
}

}  // namespace ZOT
