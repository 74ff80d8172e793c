// Which player names may become a folder below the game's profile folder.
#pragma once

#include <string>
#include <string_view>

namespace GAME {

// A player's name is also his folder's name, so a name typed, read from disk
// (LC.pzl, a folder listing, the string table) or asked about is used only when
// it names exactly one folder inside the profile folder and is text the game
// can show: not empty, not "." or "..", no path separator of either system, no
// control bytes, valid UTF-8 and short enough to be a file name. It must not
// look like another name either: no spaces at its ends and no invisible
// characters (direction overrides, zero-width spaces, a byte-order mark).
// When the name is about to be used as a folder, `profileFolder` (ending in a
// separator) is given too: the name must then not be taken there by anything
// but a real folder. A symbolic link would lead out of the profile folder, and
// a file cannot hold a player.
bool IsSafePlayerName(std::string_view name, const char* profileFolder = nullptr);

// A name as an editor may have saved it: without a leading byte-order mark and
// the white space and line ends around it. Anything else stays for
// IsSafePlayerName to judge.
std::string TidyPlayerName(std::string_view text);

}  // namespace GAME
