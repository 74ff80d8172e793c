// What the player sees until the menu is ready: up to two splash logos (two
// seconds each, a click skips one), then the table with the loading picture and a
// percentage the start-up code raises.
#pragma once

#include "ST/ST.h"
#include "ST/STIMER.h"

class ZSPRITE;

namespace GAME {

class LOADING_SCREEN : public ZST::ST {
public:
    LOADING_SCREEN();
    ~LOADING_SCREEN() override;
    LOADING_SCREEN(const LOADING_SCREEN&) = delete;
    LOADING_SCREEN& operator=(const LOADING_SCREEN&) = delete;

    int Update(int, float) override;
    int Render(int) override;

    float splashtime = 0;  // > 0 while a logo shows
    ZOT::ST_TIMER* timerForSplash = nullptr;
    ZSPRITE* splash1 = nullptr;  // "logo2.png"
    ZSPRITE* splash2 = nullptr;  // "logo1.png"
    ZSPRITE* back = nullptr;
    ZSPRITE* lenolium = nullptr;
    int _percent = 0;
};

}  // namespace GAME
