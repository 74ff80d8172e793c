#include "GAME/FormatCheck.h"

#include <cstring>

std::vector<std::string> FormatConversions(const char* text) {
    std::vector<std::string> out;
    for (const char* c = text; *c; ++c) {
        if (*c != '%') continue;
        if (c[1] == '%') {
            ++c;
            continue;
        }
        // Flags, width, precision and length are part of what is compared, so
        // only the characters that may appear there are taken before the type.
        const char* end = c + 1;
        end += std::strspn(end, "-+ #0'");
        end += std::strspn(end, "0123456789*");
        if (*end == '.') {
            ++end;
            end += std::strspn(end, "0123456789*");
        }
        end += std::strspn(end, "hlLqjzt");
        if (*end) ++end;  // the type, whatever it is
        out.emplace_back(c, end);
        c = end - 1;
    }
    return out;
}

bool SameConversions(const char* text, const char* format) {
    return FormatConversions(text) == FormatConversions(format);
}
