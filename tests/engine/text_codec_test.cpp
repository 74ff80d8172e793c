/*
 * Checks that Utf8ToUtf16 and Utf16ToUtf8 round-trip Cyrillic and a character outside the Basic
 * Multilingual Plane, and that each malformed sequence in either direction becomes one replacement
 * character.
 */
#include <gtest/gtest.h>

#include "ST/TextCodec.h"

using namespace ZOT;

TEST(TextCodec, RoundTripsRussianAndAstralText) {
    // The emoji takes a surrogate pair in UTF-16, so the round trip covers pairing and unpairing.
    const std::string text = "Ёлка №5 — 😀";
    const std::u16string wide = Utf8ToUtf16(text);
    EXPECT_EQ(wide[0], u'Ё');
    EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(TextCodec, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string in;
        std::u16string out;
    };
    const Case cases[] = {
        {"\xD0", u"\uFFFD"},              // truncated two-byte sequence at the end
        {"\xC0\xAF", u"\uFFFD"},          // overlong slash
        {"a\xFFz", u"a\uFFFDz"},          // impossible lead byte
        {"\xED\xA0\x80", u"\uFFFD"},      // encoded surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.in), c.out);
    // A lone high surrogate comes out as EF BF BD, the UTF-8 form of U+FFFD.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}
