// Reading the files a player, an editor or a half-copied folder may have put
// where the game looks: only a regular file is read (a folder cannot be read,
// a device may never end, a pipe may never open), and never more of it than
// the caller can use.
#pragma once

#include <cstddef>
#include <string>

namespace pugi {
class xml_document;
}

namespace ZOT {

// Far more than any XML file of the game holds: the tables, the puzzle list, a
// save of thousands of pieces, years of results.
inline constexpr std::size_t kMaxXmlFile = 16u << 20;

// A regular file of at most `limit` bytes, whole. False, with a line on the
// standard output, for anything that is not a regular file and for a longer
// file, which is refused before it is read; false without one when the file
// cannot be opened or read.
bool ReadSmallFile(const std::string& path, std::size_t limit, std::string& out);

// An XML file of at most kMaxXmlFile bytes, parsed with the default options.
// False when it cannot be read or parsed; `doc` is then empty.
bool LoadXmlFile(pugi::xml_document& doc, const std::string& path);

}  // namespace ZOT
