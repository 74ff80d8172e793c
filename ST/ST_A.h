// One decoded sample with its playback settings. Music and effects are the same
// kind of object; a sound without a sample (decoding failed) does nothing.
#pragma once

#include <cstddef>

struct Mix_Chunk;

namespace ZOT {

class ST_A {
public:
    explicit ST_A(const char* file);
    ST_A(char* data, unsigned size);
    ~ST_A();
    ST_A(const ST_A&) = delete;
    ST_A& operator=(const ST_A&) = delete;

    int Render(int);
    int Stop();
    int Pause();
    int Resume();
    int setRepeat(bool on);
    int setMultistriam(bool on);
    int setVolume(float v);

    Mix_Chunk* music = nullptr;
    bool multistriam = false;
    bool rendering = false;
    int isLoop = 0;       // 0 plays once, -1 repeats until stopped
    int m_channel = -1;   // -1 means every channel to the mixer

private:
    static void RequireAudio();
    // The sample decoded from `size` bytes at `data` into a chunk of its own;
    // none when they do not decode.
    void Decode(const char* data, std::size_t size);
};

}  // namespace ZOT
