/*
 * Builds the fixed code-point list that every game font is rendered with, and decodes UTF-8 text
 * into code points, skipping malformed bytes one at a time.
 */
#include "Charset.h"

namespace assetgen::fonts {

std::vector<char32_t> GameCharacters()
{
    std::vector<char32_t> set = {U'\t'};
    for (char32_t c = 0x20; c <= 0x7E; ++c)
        set.push_back(c);
    set.push_back(U'Ё');
    for (char32_t c = U'А'; c <= U'я'; ++c)
        set.push_back(c);
    set.push_back(U'ё');
    for (char32_t c : {U'№', U'«', U'»', U'—', U'–', U'…', U'„', U'“', U'”', U'‘', U'’', U'°', U'©', U'×', U'•', U'\u00A0'})
        set.push_back(c);
    return set;
}

std::vector<char32_t> DecodeUtf8(std::string_view text)
{
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Counts continuation bytes from the lead byte's high bits. A stray continuation byte or
        // an unknown lead gives -1 and is skipped.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + extra >= text.size())) {
            ++i;
            continue;
        }
        // Keeps only the lead byte's payload bits. For example, Ё is D0 81: D0 & 0x1F = 0x10, then
        // (0x10 << 6) | 0x01 = 0x401.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + k]);
            ok = ok && (cont >> 6) == 2;
            c = (c << 6) | (cont & 0x3F);
        }
        if (ok)
            out.push_back(c);
        // On a bad continuation only the lead byte is dropped, so the following byte is tried
        // again as a lead of its own.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

} // namespace assetgen::fonts
