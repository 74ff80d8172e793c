#pragma once

#include "Catalogue.h"
#include "Image.h"

#include <vector>

namespace assetgen {

// All thumbnails on one page, a row per category with its name, for checking
// the whole set at a glance. previews[c][i] belongs to categories[c].pictures[i].
Image MakeContactSheet(const std::vector<PuzzleCategory>& categories,
                       const std::vector<std::vector<Image>>& previews);

} // namespace assetgen
