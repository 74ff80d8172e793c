#include "GAME/OBJECTS/PUZZLE_PLAYER_NAME.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <string>

#include "ST/TextCodec.h"

namespace GAME {

bool IsSafePlayerName(std::string_view name, const char* profileFolder) {
    if (name.empty() || name.size() > NAME_MAX || name == "." || name == "..") return false;
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '/' || b == '\\' || b < 0x20 || b == 0x7F) return false;
    }
    // The decoder turns every malformed sequence into U+FFFD, so only valid UTF-8
    // survives the round trip unchanged.
    if (ZOT::Utf16ToUtf8(ZOT::Utf8ToUtf16(name)) != name) return false;
    if (!profileFolder) return true;
    // lstat: the entry itself, never what a link points to. Missing is fine: the
    // folder is made when the player first plays.
    struct stat st;
    const std::string entry = std::string(profileFolder) + std::string(name);
    if (::lstat(entry.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISDIR(st.st_mode);
}

}  // namespace GAME
