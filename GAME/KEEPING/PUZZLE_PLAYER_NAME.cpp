#include "GAME/KEEPING/PUZZLE_PLAYER_NAME.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>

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
    const std::u32string text = ZOT::Utf8ToUtf32(name);
    if (ZOT::IsBlank(text.front()) || ZOT::IsBlank(text.back())) return false;
    if (std::any_of(text.begin(), text.end(), ZOT::IsInvisibleFormat)) return false;
    if (!profileFolder) return true;
    // lstat: the entry itself, never what a link points to. Missing is fine: the
    // folder is made when the player first plays.
    struct stat st;
    const std::string entry = std::string(profileFolder) + std::string(name);
    if (::lstat(entry.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISDIR(st.st_mode);
}

std::string TidyPlayerName(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    constexpr std::string_view kWhite = " \t\r\n\v\f";
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    const std::size_t first = text.find_first_not_of(kWhite);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhite) - first + 1));
}

}  // namespace GAME
