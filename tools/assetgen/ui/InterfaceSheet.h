#pragma once

#include "Image.h"
#include "InterfaceArt.h"

#include <cstddef>
#include <string>
#include <vector>

namespace assetgen::ui {

// The interface pictures (MakeInterfaceArt's, in table order) on one neutral
// sheet, labelled with their pack and name, over a faint checker that shows
// transparency. `only` keeps the pictures whose name contains it or whose pack
// is it; `count` receives how many were drawn.
Image MakeInterfaceSheet(const std::vector<GeneratedPicture>& art, const std::string& only = "",
                         size_t* count = nullptr);

} // namespace assetgen::ui
