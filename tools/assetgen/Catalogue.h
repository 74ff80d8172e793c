#pragma once

#include "Canvas.h"
#include "Image.h"
#include "Rng.h"

#include <string>
#include <vector>

namespace assetgen {

// One puzzle picture and what the puzzle list says about it.
struct PuzzlePicture {
    std::string title;    // Russian, for people reading the list
    std::string picture;  // file of the play picture (pzls.xml "adrFm")
    std::string preview;  // file of its thumbnail (pzls.xml "adrSm")
    int width = 0;
    int height = 0;
    int amount = 0;       // quick-start piece count (pzls.xml "amount")
    bool rot = false;     // pieces may be turned (pzls.xml "rot")
    uint64_t seed = 0;
    void (*paint)(Canvas&, Rng&) = nullptr;
};

struct PuzzleCategory {
    std::string name;  // Russian name for the book tab
    std::vector<PuzzlePicture> pictures;
};

// Every category in book order.
std::vector<PuzzleCategory> MakePuzzleCatalogue();

Image RenderPicture(const PuzzlePicture& picture);
// The book's thumbnail: the picture shrunk so its longer side is 200 pixels,
// keeping the exact aspect ratio (the book derives piece counts from it).
Image RenderPreview(const Image& picture);

// The piece count the book shows for m pieces along the shorter side of a
// w x h picture: m times the rounded count along the longer side.
int PieceCount(int m, int w, int h);

// Builds a catalogue entry. key names the files; pieces is the count along the
// shorter side for a quick start.
PuzzlePicture MakePicture(const char* key, const char* title, int w, int h, int pieces, bool rot,
                          void (*paint)(Canvas&, Rng&));

PuzzleCategory MakeLandscapes();
PuzzleCategory MakeSpaceScenes();
PuzzleCategory MakeFractals();
PuzzleCategory MakeMosaics();
PuzzleCategory MakeOrnaments();

} // namespace assetgen
