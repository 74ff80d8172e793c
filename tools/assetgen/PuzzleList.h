#pragma once

#include "Catalogue.h"

#include <string>
#include <vector>

namespace assetgen {

// The text of pzls.xml: one element per category, one child per picture
// carrying adrSm, adrFm, amount and rot. The category's Russian name rides
// along as an attribute the game does not read.
std::string MakePuzzleList(const std::vector<PuzzleCategory>& categories);

} // namespace assetgen
