#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// One of the game's 27 sounds: its resource-table name, the file the music
// pack stores it under, whether it is a looping tune, and the Ogg bytes.
struct SoundAsset {
    std::string name;
    std::string file;
    bool music = false;
    std::vector<uint8_t> ogg;
};

// Every sound in resource-table order. Rendering runs on all cores.
std::vector<SoundAsset> MakeSounds();

} // namespace assetgen
