// The player's progress file: one "element" under "root" for every puzzle he
// has finished, in the order he finished them. It only ever grows, so every
// change is a whole new file renamed over the old one, and a file that cannot be
// read is moved aside rather than replaced: the results in it stay the
// player's.
#pragma once

#include <string>
#include <vector>

namespace GAME {

// One finished puzzle as the file keeps it.
struct PROGRESS_ITEM {
    std::string face;  // the puzzle's small picture, as in the book
    int score = 0;
    int count = 0;  // pieces
    bool rotata = false;
    float time = 0;  // play time in seconds
};

bool ProgressExists(const std::string& path);

// Every result in file order; none for a missing or unreadable file. A result
// the boards cannot show (a face that is no picture name, negative pieces or
// more than any cut has, a time that is negative, not a number or beyond any
// game) is left out; a negative score is read as 0.
std::vector<PROGRESS_ITEM> ReadProgress(const std::string& path);

// Whether a result with this small picture is in the file.
bool WasCollected(const std::string& path, const char* face);

// Adds `item` at the end. An unreadable file, or one nested far deeper than
// its results, is first renamed to the first free "<path>.damaged",
// "<path>.damaged1", ... and a new file started, with the results that could
// be read from it. False, with the previous file whole, when the new one could
// not be written or the damaged one not moved aside.
bool AppendProgress(const std::string& path, const PROGRESS_ITEM& item);

}  // namespace GAME
