#pragma once

#include "Image.h"

#include <filesystem>
#include <string>

// The picture a desktop shows for the game in its menus and task bar.
namespace assetgen::ui {

// The sizes drawn for the icon theme, in pixels a side.
inline constexpr int kAppIconSizes[] = {48, 64, 128, 256, 512};

// The game's emblem, the splash logo's four pieces, on a rounded wooden tray
// with a paper inlay; the corners stay transparent. Drawn at each size rather
// than scaled, so small icons keep crisp edges.
Image AppIcon(int size);

// Every size into an icon theme folder: theme/<n>x<n>/apps/<name>.png.
bool WriteAppIcons(const std::filesystem::path& theme, const std::string& name);

} // namespace assetgen::ui
