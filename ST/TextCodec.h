// UTF-8 <-> UTF-16 conversion for captions, typed text and font strings.
#pragma once

#include <string>
#include <string_view>

namespace ZOT {

// Malformed sequences become U+FFFD; nothing is read past the end of the input.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace ZOT
