// Reading the files a player, an editor or a half-copied folder may have put
// where the game looks: only a regular file is read (a folder cannot be read,
// a device may never end, a pipe may never open), and never more of it than
// the caller can use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pugi {
class xml_document;
}

namespace ZOT {

// Far more than any XML file of the game holds: the tables, the puzzle list, a
// save of thousands of pieces, years of results.
inline constexpr std::size_t kMaxXmlFile = 16u << 20;

// Every file the game reads by name is opened here: without blocking (a pipe
// opens at once), close-on-exec, and only when the opened file is a regular
// one. The descriptor blocks again afterwards, so it reads like any other.
// -1, with a line on the standard output, for anything but a regular file;
// -1 without one when it cannot be opened. `size`, when given, gets its size.
int OpenRegularFile(const std::string& path, std::uint64_t* size = nullptr);

enum class FileRead { Ok, Unreadable, NotRegular, TooLong };

// A regular file of at most `limit` bytes, whole. A longer file is refused
// before it is read, with a line on the standard output.
FileRead ReadRegularFile(const std::string& path, std::size_t limit, std::string& out);
// The same, for a caller that needs no reason.
inline bool ReadSmallFile(const std::string& path, std::size_t limit, std::string& out) {
    return ReadRegularFile(path, limit, out) == FileRead::Ok;
}

// An XML file of at most kMaxXmlFile bytes, parsed with the default options.
// False when it cannot be read or parsed; `doc` is then empty.
bool LoadXmlFile(pugi::xml_document& doc, const std::string& path);

}  // namespace ZOT
