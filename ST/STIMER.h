// Frame timer: seconds between two logic steps, clipped so a stall never makes
// the game jump.
#pragma once

#include "ST/STDATA.h"

namespace ZOT {

class ST_TIMER {
public:
    explicit ST_TIMER(float clip);

    int Init();
    int Update();
    float GetDelta() const { return deltaTime; }
    DWORD GetCurTime() const { return currentTime; }
    float GetClipTime() const { return cliptime; }
    float GetIterCount() const { return itercount; }

    DWORD starttime;
    float deltaTime;
    DWORD currentTime;
    DWORD lasttime;
    float cliptime;
    float itercount;
};

}  // namespace ZOT
