#pragma once

#include "Image.h"

#include <cstddef>
#include <string>

namespace assetgen::ui {

// Every interface picture on one neutral sheet, labelled with its pack and name,
// over a faint checker that shows transparency. `only` keeps the pictures whose
// name contains it or whose pack is it; `count` receives how many were drawn.
Image MakeInterfaceSheet(const std::string& only = "", size_t* count = nullptr);

} // namespace assetgen::ui
