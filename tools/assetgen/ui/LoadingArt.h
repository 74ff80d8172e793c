#pragma once

#include "Image.h"

#include <string>

// What the player sees before the menu.
namespace assetgen::ui::loading {

// Pieces coming together over a dark plaque; the game writes the percentage on
// the plaque (130 pixels below the picture's centre).
Image LoadingPicture(int w, int h);
// The splash logo with the game's title.
Image Logo(int w, int h, const std::string& title);

} // namespace assetgen::ui::loading
