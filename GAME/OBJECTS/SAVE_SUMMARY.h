// What the saves tab needs from a saved puzzle, read from the file's root alone
// and checked, so a damaged or foreign file is shown as such and never started.
#pragma once

#include <string>

namespace GAME {

struct SaveSummary {
    std::string picture;       // the full picture, in `pack`
    std::string smallPicture;  // its thumbnail, in the preview pack
    std::string pack;
    int min = 0;  // pieces along the picture's shorter side
    bool rot = false;
    int joins = 0;
    // Why the save cannot be started, in a few short lines for the player; empty
    // when it can.
    std::string fault;
};

// Reads the root of the save file at `path`. Whatever is wrong is told in
// `fault`; the fields read before it keep their values.
SaveSummary ReadSaveSummary(const char* path);

// How far a puzzle of `pieces` is put together after `joins`, in whole percent
// from 0 to 100: a puzzle of n pieces is whole after n - 1 joins. -1 (nothing
// to show) below two pieces.
int SavePercent(int joins, int pieces);

}  // namespace GAME
