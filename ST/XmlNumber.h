// Numbers in the attributes of files a player may edit. pugixml's typed reads
// take what they can ("1.5" as 1, "abc" as 0, "1e999" as infinity); a setting
// is taken only when its whole text is one decimal number of the kind asked for.
#pragma once

#include <optional>
#include <string_view>

namespace ZOT {

// A whole number in the range of int, as "%d" writes it.
std::optional<int> WholeNumber(std::string_view text);

// A finite number, as "%g" writes it (a whole number included).
std::optional<double> FiniteNumber(std::string_view text);

}  // namespace ZOT
