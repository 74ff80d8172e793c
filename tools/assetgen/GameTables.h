// The game's three tables as the shipped data has them: the built-in defaults,
// plus the product and company names and the book's category names.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr const char* kCompanyName = "Уютные игры";

bool WriteGameTables(const std::filesystem::path& root, const std::string& product,
                     const std::vector<std::string>& categoryNames);

}  // namespace assetgen
