// The engine booted headless with the recording renderer, plus the mouse as a
// player would use it: events arrive, the widget updates, then the engine ages
// the input, exactly as one step of the main loop orders them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/gfx/HeadlessGame.h"
#include "tests/gfx/TestPictures.h"

class WidgetTest : public ::testing::Test {
protected:
    enum class Btn { None, Down, Up };

    // A w x h picture in the test's folder; its path.
    std::string Picture(int w, int h) {
        const auto path = game.dir() / (std::to_string(w) + "x" + std::to_string(h) + ".png");
        EXPECT_TRUE(WritePng(path, w, h, Solid(w, h, 0xFF808080u)));
        return path.string();
    }

    ZOT::ST_INPUT& input() { return *game.game->GetInput(); }

    // Moves the mouse to (x, y), applies the left-button event, runs `update`
    // and returns its result after the input has aged.
    template <class Update>
    int Step(int x, int y, Btn b, Update&& update) {
        input().EventMouseMove(x, y);
        if (b != Btn::None) input().EventMouseLkm(b == Btn::Down);
        const int r = update();
        input().Update(0);
        return r;
    }

    // What GetDt() reports to the next update.
    void SetDt(float dt) { game.game->jtime.deltaTime = dt; }

    const std::vector<ZOT::RecordedPrimitive>& Drawn() { return game.recorder().Primitives(); }

    HeadlessGame game{1024, 768, false};
};
