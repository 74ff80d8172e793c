// The real engine booted on the headless platform, so the renderer runs with its
// recording backend: what a test draws can be read back as primitives.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ST/ST_GAME.h"
#include "ST/platform/PlatformHeadless.h"
#include "gfx/ZOTGL/RecordingDevice.h"

class HeadlessGame {
public:
    // A window of w x h logical pixels; full screen covers the desktop and
    // letterboxes the logical screen into it.
    HeadlessGame(int w, int h, bool fullScreen, ZST::iPOINT desktop = {1920, 1080});
    ~HeadlessGame();

    ZOT::ZOTGFX& zot() { return *game->GetGfx(); }
    ZOT::RecordingDevice& recorder() { return static_cast<ZOT::RecordingDevice&>(*zot().Device()); }
    const std::filesystem::path& dir() const { return home; }

    std::filesystem::path home;
    ZOT::platform::HeadlessPlatform* platform = nullptr;
    std::unique_ptr<ZOT::ST_GAME> game;
};
