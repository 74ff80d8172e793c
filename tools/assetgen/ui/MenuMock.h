#pragma once

#include <string>

namespace assetgen::ui {

// Lays the main menu out at a screen size the way the game does (table, edge,
// corners, panels, both book pages from their tiles, tabs, buttons, a settings
// window on top) and saves it, to check that the pieces fit together.
bool WriteMenuMock(const std::string& path, int width, int height);

} // namespace assetgen::ui
