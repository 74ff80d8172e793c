/*
 * Measures the seconds between Update calls from the platform's millisecond ticks. Init sets the
 * baseline, and the constructor calls it. A delta longer than a nonzero clip is cut to the clip.
 */
#include "ST/STIMER.h"

#include "ST/platform/Platform.h"

namespace ZOT {

ST_TIMER::ST_TIMER(float clip) : cliptime(clip), itercount(0) { Init(); }

int ST_TIMER::Init() {
    starttime = lasttime = currentTime = platform::GetPlatform().GetTicks();
    deltaTime = 0;
    itercount = 0;
    return 0;
}

int ST_TIMER::Update() {
    currentTime = platform::GetPlatform().GetTicks();
    // Unsigned difference survives the 49-day wrap of the tick counter.
    deltaTime = static_cast<float>(static_cast<DWORD>(currentTime - lasttime) / 1000.0);
    lasttime = currentTime;
    if (cliptime != 0 && deltaTime > cliptime) {
        // With a clip of 0.1 and a 0.5 s stall, itercount becomes 0.2 and the delta becomes 0.1.
        itercount = cliptime / deltaTime;
        deltaTime = cliptime;
    }
    if (deltaTime < 0) deltaTime = 0;
    return 0;
}

}  // namespace ZOT
