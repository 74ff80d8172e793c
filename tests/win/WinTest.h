// Fixtures for the end of a puzzle. TablesTest only reads the game's tables with
// their defaults; WinTest also boots the engine headless with the recording
// renderer and makes the shared fonts and sprites the game loads at start-up
// from test pictures (no packs, so the tables' picture names are files in the
// test's folder).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/gfx/HeadlessGame.h"
#include "tests/support/SharedObjects.h"
#include "tests/support/TempDir.h"

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    testsupport::TempDir dir;
    std::filesystem::path old;
};

class WinTest : public ::testing::Test {
protected:
    // Every glyph of the test font is this wide and high; letters are drawn
    // without space between them.
    static constexpr int kGlyph = 10;

    void SetUp() override;
    void TearDown() override;

    // A w x h picture named `name` in the test's folder; its path.
    std::string Picture(const std::string& name, int w, int h);
    // What GetDt() reports from now on.
    void SetDt(float dt) { game.game->jtime.deltaTime = dt; }
    ZOT::ST_INPUT& input() { return *game.game->GetInput(); }
    // Ages the input as the engine does after each logic step.
    void EndStep() { input().Update(0); }
    const std::vector<ZOT::RecordedPrimitive>& Drawn() { return game.recorder().Primitives(); }

    HeadlessGame game{1024, 768, false};

private:
    std::optional<testsupport::SharedObjects> shared;
};
