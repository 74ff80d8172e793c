/*
 * Parses attribute text with std::from_chars and keeps a value only when the whole text is
 * consumed; from_chars takes no leading spaces and no '+' sign.
 */
#include "ST/XmlNumber.h"

#include <charconv>
#include <cmath>

namespace ZOT {

namespace {

template <typename T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // Empty text fails too, and so does a whole number beyond int, which from_chars reports as out
    // of range.
    if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> WholeNumber(std::string_view text) { return Parse<int>(text); }

std::optional<double> FiniteNumber(std::string_view text) {
    const std::optional<double> v = Parse<double>(text);
    // from_chars reads "inf" and "nan" as numbers, so they are refused here.
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

}  // namespace ZOT
