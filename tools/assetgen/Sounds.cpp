#include "Sounds.h"

#include "audio/Effects.h"
#include "audio/Music.h"
#include "audio/OggEncoder.h"
#include "Parallel.h"

#include <algorithm>

namespace assetgen {

namespace {

// The resource table's sound entries, in its order; each file is the entry
// name plus ".ogg". game_01 plays in the menu, game_02 during a puzzle.
constexpr const char* kNames[] = {
    "button_disabled", "button_over", "button_play_press", "button_press", "close_pocket",
    "element_arrive", "element_connection_high", "element_connection_med", "element_connection_low",
    "element_pickup", "element_put", "element_rotation", "element_rotation_wrong", "game_01", "game_02",
    "groups_arrive", "gui_click", "level_win", "puzzle_over", "puzzle_selection", "tools_hint", "tools_sort",
    "use_pocket", "window_close", "window_open", "tools_on", "tools_off",
};

} // namespace

std::vector<SoundAsset> MakeSounds()
{
    std::vector<SoundAsset> sounds;
    for (const char* name : kNames)
        sounds.push_back({name, std::string(name) + ".ogg", std::string(name).rfind("game_", 0) == 0, {}});
    // The two tunes take longest; start them first so the cores stay busy.
    std::vector<size_t> order(sounds.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_partition(order.begin(), order.end(), [&](size_t i) { return sounds[i].music; });
    ParallelFor(order.size(), [&](size_t k) {
        SoundAsset& s = sounds[order[k]];
        if (s.music)
            s.ogg = audio::EncodeOgg(s.name == "game_01" ? audio::MenuMusic() : audio::GameMusic(), 0.45f);
        else
            s.ogg = audio::EncodeOgg(audio::MakeEffect(s.name), 0.5f);
    });
    return sounds;
}

} // namespace assetgen
