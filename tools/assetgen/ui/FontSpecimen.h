#pragma once

#include <string>

namespace assetgen::ui {

// Draws every game font the way the game does (page rectangles, y offsets,
// the resource table's letter spacing, tint colours) on paper and on the
// dark loading background, and saves the sheet as a PNG.
bool WriteFontSpecimen(const std::string& path);

} // namespace assetgen::ui
