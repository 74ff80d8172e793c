#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace assetgen::fonts {

// The characters every game font carries: a tab (drawn as blank space, so
// tabbed columns line up), printable ASCII, the Russian alphabet with Ё and ё,
// and the typographic marks Russian texts use (№ « » — – … and quotes).
std::vector<char32_t> GameCharacters();

// Code points of a UTF-8 text; invalid bytes are skipped.
std::vector<char32_t> DecodeUtf8(std::string_view text);

} // namespace assetgen::fonts
