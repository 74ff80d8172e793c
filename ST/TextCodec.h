// UTF-8 <-> UTF-16 conversion for captions, typed text and font strings, and
// the kinds of characters a name must not hide.
#pragma once

#include <string>
#include <string_view>

namespace ZOT {

// Malformed sequences become U+FFFD; nothing is read past the end of the input.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
std::u32string Utf8ToUtf32(std::string_view utf8);

// Characters that take no room of their own but change how the text around
// them shows: direction marks and overrides, zero-width spaces and joiners, the
// byte-order mark, the soft hyphen, language tags. Text holding one can look
// exactly like other text.
bool IsInvisibleFormat(char32_t c);

// Space characters of any script (tabs and line ends are control characters).
bool IsBlank(char32_t c);

}  // namespace ZOT
