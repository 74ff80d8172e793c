#include "GAME/OBJECTS/PUZZLE_PLAYER_NAME.h"

#include <climits>

#include "ST/TextCodec.h"

namespace GAME {

bool IsSafePlayerName(std::string_view name) {
    if (name.empty() || name.size() > NAME_MAX || name == "." || name == "..") return false;
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '/' || b == '\\' || b < 0x20 || b == 0x7F) return false;
    }
    // The decoder turns every malformed sequence into U+FFFD, so only valid UTF-8
    // survives the round trip unchanged.
    return ZOT::Utf16ToUtf8(ZOT::Utf8ToUtf16(name)) == name;
}

}  // namespace GAME
