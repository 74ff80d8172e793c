#pragma once

#include "Image.h"

// The open book of the main menu: fifteen tiles of two nine-tile pages sharing
// the spine column, and the index tab of its categories.
namespace assetgen::ui::book {

// Tile sizes: columns are the left cover edge, the left page, the spine, the
// right page and the right cover edge; rows are the top edge, the middle and the
// bottom edge. The middle column and row of each page repeat.
inline constexpr int kColumnWidth[5] = {44, 128, 80, 128, 44};
inline constexpr int kRowHeight[3] = {40, 128, 52};

// The tile "c-r.png": column c (1..5, left to right), row r (1..3, top to bottom).
Image Tile(int column, int row);

// A category tab sticking out of the book's left edge; the game writes the
// category name on it. The disabled frame marks the current tab.
Image Tab(int w, int h);

} // namespace assetgen::ui::book
