// The puzzle book on the headless engine with the recording renderer, in the
// generated game's folder: its packs give the pages, tabs, page buttons,
// thumbnails and fonts; the plates and marks are blank pictures of their own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "GAME/MENU/FRAME_CHOISE_GROUP.h"
#include "tests/gfx/HeadlessGame.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SharedObjects.h"

class BookTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A category of `pictures` of the game's thumbnails, laid out for the screen.
    std::unique_ptr<FRAME_CHOISE_GROUP> Category(int pictures);
    // From now on every engine step updates `group`, as the menu does with the
    // category shown.
    void Drive(FRAME_CHOISE_GROUP& group);
    // What the driven group's Update returned since Drive, but the zeros.
    static std::vector<int>& Results();
    // Where a player clicks to reach a sprite: its position in whole pixels.
    static ZST::iPOINT At(const ZSPRITE& s) { return {static_cast<int>(s.pos.x), static_cast<int>(s.pos.y)}; }
    void ClickOn(const ZSPRITE& s) { player.Click(At(s).x, At(s).y); }

    const std::vector<ZOT::RecordedPrimitive>& Drawn() { return game.recorder().Primitives(); }

    HeadlessGame game{1024, 768, false};
    ScriptedPlayer player{*game.platform, *game.game};

private:
    std::optional<testsupport::SharedObjects> shared;
};
