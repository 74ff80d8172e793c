#pragma once

#include <string>

namespace assetgen::ui {

// Lays screens out the way the game does and saves them, to check by eye that
// the pictures fit together: the main menu (table, edge, corners, panels, both
// book pages from their tiles, tabs, buttons), and over it the settings window
// and the trophy window with their widgets and texts.
bool WriteMenuMock(const std::string& path, int width, int height);
bool WriteSettingsMock(const std::string& path, int width, int height);
bool WriteTrophyMock(const std::string& path, int width, int height);
// The board being played with the pocket open, the loading screen, the win dialog.
bool WritePlayMock(const std::string& path, int width, int height);
bool WriteLoadingMock(const std::string& path, int width, int height);
bool WriteWinMock(const std::string& path, int width, int height);

} // namespace assetgen::ui
