/*
 * Generates damaged copies of a file's bytes for robustness tests, plus helpers to place them and
 * to catch readers that hang on them. The text kinds find numbers or quoted values with the
 * private scanners and hand those spans to Swaps, and TextVariants joins every kind in a fixed
 * order. Randomness comes only from a seeded mt19937, so a seed gives the same variants again.
 * HangGuard and the SIGALRM handler share one static name buffer, so a newer guard replaces the
 * alarm and name of an older one.
 */
#include "Malformed.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>

namespace testsupport {

namespace {

// Where each number of a text starts and how long it is.
struct Span {
    std::size_t at, length;
};

// Scans left to right, skipping non-digits; a run of digits becomes one span, widened by a byte to
// take a minus sign just before it. For "x=-12,7" this gives {2,3} and {6,1}; a decimal such as
// 1.5 counts as two numbers, and scanning stops once `count` spans are found.
std::vector<Span> Numbers(const std::string& text, int count) {
    std::vector<Span> spans;
    for (std::size_t i = 0; i < text.size() && static_cast<int>(spans.size()) < count;) {
        const auto digit = [&](std::size_t k) { return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); };
        if (!digit(i)) {
            ++i;
            continue;
        }
        std::size_t start = i;
        if (start > 0 && text[start - 1] == '-') --start;
        while (digit(i)) ++i;
        spans.push_back({start, i - start});
    }
    return spans;
}

// The inside of each quoted value, quotes left out.
std::vector<Span> Quoted(const std::string& text, int count) {
    std::vector<Span> spans;
    // A value opened by one quote kind ends at the next quote of that same kind, so double quotes
    // inside single ones stay in the value; an unclosed quote ends the scan.
    for (std::size_t i = 0; i < text.size() && static_cast<int>(spans.size()) < count; ++i) {
        if (text[i] != '"' && text[i] != '\'') continue;
        const std::size_t end = text.find(text[i], i + 1);
        if (end == std::string::npos) break;
        spans.push_back({i + 1, end - i - 1});
        i = end;
    }
    return spans;
}

// Each span is replaced by each value on its own fresh copy of the text, giving spans × values
// variants named by both indices, such as "number 3 -> value 5".
std::vector<Variant> Swaps(const std::string& text, const std::vector<Span>& spans,
                           const std::vector<std::string>& values, const char* kind) {
    std::vector<Variant> out;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        for (std::size_t v = 0; v < values.size(); ++v) {
            std::string bytes = text;
            bytes.replace(spans[s].at, spans[s].length, values[v]);
            out.push_back({std::string(kind) + " " + std::to_string(s) + " -> value " + std::to_string(v), bytes});
        }
    }
    return out;
}

void Append(std::vector<Variant>& to, std::vector<Variant> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

std::vector<Variant> Truncations(const std::string& original, int count) {
    // The lengths are 0, size − 1 and size·i/count for i from 1 to count − 2, sorted with repeats
    // dropped. For 10 bytes and count 4 that is 0, 2, 5 and 9; an empty original gives only the
    // empty variant.
    std::vector<std::size_t> lengths = {0, original.empty() ? 0 : original.size() - 1};
    for (int i = 1; i < count - 1; ++i) lengths.push_back(original.size() * static_cast<std::size_t>(i) / static_cast<std::size_t>(count));
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    std::vector<Variant> out;
    for (const std::size_t n : lengths) out.push_back({"cut to " + std::to_string(n) + " bytes", original.substr(0, n)});
    return out;
}

std::vector<Variant> BitFlips(const std::string& original, int count, std::uint32_t seed) {
    return BitFlips(original, count, seed, 0, original.size());
}

std::vector<Variant> BitFlips(const std::string& original, int count, std::uint32_t seed, std::size_t from,
                              std::size_t to) {
    std::vector<Variant> out;
    // A range past the end is clipped and an empty range gives no variants; the name mentions the
    // range only when it is narrower than the file.
    to = std::min(to, original.size());
    if (from >= to) return out;
    const std::string where =
        from == 0 && to == original.size() ? "" : " in bytes " + std::to_string(from) + "-" + std::to_string(to);
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
        std::string bytes = original;
        // One generator serves every copy: each copy gets 1 to 8 flips of a random bit in a random
        // byte of the range, and two flips may hit the same bit and cancel.
        const int flips = 1 + static_cast<int>(random() % 8);
        for (int f = 0; f < flips; ++f) bytes[from + random() % (to - from)] ^= static_cast<char>(1u << (random() % 8));
        out.push_back({"bit flips" + where + ", seed " + std::to_string(seed) + " #" + std::to_string(i), bytes});
    }
    return out;
}

std::vector<Variant> NumberSwaps(const std::string& text, int count) {
    static const std::vector<std::string> values = {
        "2147483647", "2147483648", "-2147483649", "-1", "0", "99999999999999999999999", "1e309",
        "nan", "inf", "-inf", "abc", "", "1.5", "0x10"};
    return Swaps(text, Numbers(text, count), values, "number");
}

std::vector<Variant> StringSwaps(const std::string& text, int count) {
    static const std::vector<std::string> values = {
        std::string(5000, 'A'), "..", "../../outside", "/etc/passwd", "a/b\\c", "%s%s%s%n%n", "%999999d",
        std::string("\x01\x1f\x7f", 3), "\xff\xfe\xc3", "\xe2\x80\xae" "abc", "", " ", "\xef\xbb\xbf" "name"};
    return Swaps(text, Quoted(text, count), values, "string");
}

std::vector<Variant> DeepNesting(const std::string& xml, int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<a>";
        close += "</a>";
    }
    std::vector<Variant> out = {{"wrapped in " + std::to_string(depth) + " elements", open + xml + close}};
    // The first element after the declaration, inside itself `depth` times.
    const std::size_t start = xml.find('<', xml.rfind("?>") == std::string::npos ? 0 : xml.rfind("?>"));
    if (start != std::string::npos) {
        // The element name runs up to the first space, slash or closing angle bracket.
        const std::size_t end = xml.find_first_of(" />", start + 1);
        const std::string name = xml.substr(start + 1, end - start - 1);
        std::string nested;
        for (int i = 0; i < depth; ++i) nested += "<" + name + ">";
        // The variant keeps the text before the element and opens that element `depth` times, with
        // no closing tags.
        out.push_back({"<" + name + "> nested " + std::to_string(depth) + " deep", xml.substr(0, start) + nested});
    }
    return out;
}

std::vector<Variant> TextVariants(const std::string& text, std::uint32_t seed) {
    return TextVariants(text, seed, TextCounts{});
}

std::vector<Variant> TextVariants(const std::string& text, std::uint32_t seed, const TextCounts& counts) {
    std::vector<Variant> out = Truncations(text, counts.truncations);
    Append(out, BitFlips(text, counts.flips, seed));
    Append(out, NumberSwaps(text, counts.numbers));
    Append(out, StringSwaps(text, counts.strings));
    Append(out, DeepNesting(text, counts.depth));
    return out;
}

std::vector<Variant> BinaryVariants(const std::string& bytes, std::uint32_t seed) {
    std::vector<Variant> out = Truncations(bytes, 64);
    Append(out, BitFlips(bytes, 200, seed));
    return out;
}

void WriteVariant(const std::string& path, const std::string& bytes) {
    ::unlink(path.c_str());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<NoFile> NoFiles() {
    return {
        {"a folder", [](const std::string& p) { return ::mkdir(p.c_str(), 0755) == 0; }},
        {"a pipe nobody writes to", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }},
        {"a link to a device that never ends",
         [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()) == 0; }},
        {"a file of 8 GiB",
         [](const std::string& p) {
             const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
             // 8ll << 30 is 8 GiB; ftruncate extends the file without writing any data, and the
             // descriptor is closed whether or not it succeeded.
             const bool made = fd >= 0 && ::ftruncate(fd, 8ll << 30) == 0;
             if (fd >= 0) ::close(fd);
             return made;
         }},
    };
}

namespace {
// Static, so the signal handler can read it without allocating; its last byte is never written,
// which keeps the text terminated.
char hangName[256];

void OnHang(int) {
    static const char prefix[] = "\nA reader hung on the variant: ";
    (void)!write(2, prefix, sizeof prefix - 1);
    (void)!write(2, hangName, std::strlen(hangName));
    (void)!write(2, "\n", 1);
    // abort raises SIGABRT, so the run ends at once, with the name already on standard error.
    std::abort();
}
}  // namespace

HangGuard::HangGuard(const Variant& v, unsigned seconds) {
    std::strncpy(hangName, v.name.c_str(), sizeof hangName - 1);
    signal(SIGALRM, OnHang);
    // alarm arms one process-wide timer and replaces any earlier one.
    alarm(seconds);
}

HangGuard::~HangGuard() {
    // Cancelling the timer before resetting the handler means no pending alarm reaches either
    // handler.
    alarm(0);
    signal(SIGALRM, SIG_DFL);
}

}  // namespace testsupport
