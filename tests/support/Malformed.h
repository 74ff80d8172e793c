// Damaged copies of a real file, as a careless user, a full disk or a half-copied
// folder hands them to the game. Every generator is deterministic: the same
// original and seed give the same variants, so a failure names a variant that can
// be made again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct Variant {
    std::string name;  // what was done, to report a failing variant
    std::string bytes;
};

// The file cut short at `count` offsets spread over its length, the empty file
// and the file one byte short among them.
std::vector<Variant> Truncations(const std::string& original, int count);

// `count` copies with one to eight bits flipped at random places.
std::vector<Variant> BitFlips(const std::string& original, int count, std::uint32_t seed);
// The same with the flips kept to bytes [from, to): the part of a binary format
// its reader trusts most, such as a pack's directory.
std::vector<Variant> BitFlips(const std::string& original, int count, std::uint32_t seed, std::size_t from,
                              std::size_t to);

// For a text format: each of the first `count` numbers in the text (a run of
// digits, with its sign) replaced in turn by every value a reader must not take
// as it stands: huge, negative, zero, beyond 64 bits, not a number, infinite,
// not a number at all, and nothing.
std::vector<Variant> NumberSwaps(const std::string& text, int count);

// For a text format: each of the first `count` quoted values ("..." or '...')
// replaced in turn by an overlong text, path tricks, printf conversions, control
// characters, invalid UTF-8 and text that reverses its direction.
std::vector<Variant> StringSwaps(const std::string& text, int count);

// For XML: the document wrapped in `depth` nested elements, and an element of
// the document repeated inside itself.
std::vector<Variant> DeepNesting(const std::string& xml, int depth);

// Every kind above with modest counts: what a robustness test of a text format
// usually wants.
std::vector<Variant> TextVariants(const std::string& text, std::uint32_t seed);

// The same kinds in the numbers a test chooses, for a reader whose every
// variant costs (a write with its flush to the disk, a picture looked up).
struct TextCounts {
    int truncations = 64;
    int flips = 200;
    int numbers = 24;  // numbers of the text replaced, each by every value
    int strings = 24;  // quoted values replaced, each by every value
    int depth = 20000;
};
std::vector<Variant> TextVariants(const std::string& text, std::uint32_t seed, const TextCounts& counts);

// Every binary kind: truncations and bit flips.
std::vector<Variant> BinaryVariants(const std::string& bytes, std::uint32_t seed);

// Puts a variant at `path` as a new file: a file cut to nothing and written
// again is flushed to the disk at once by the file system, which would cost
// far more than reading it.
void WriteVariant(const std::string& path, const std::string& bytes);

// Things at a file's place that no reader can take for the file: a folder, a
// pipe nobody writes to (opening it to read waits for ever), a link to a
// device that never ends, and a file far larger than any real one (sparse, so
// it takes no room on the disk).
struct NoFile {
    std::string name;
    bool (*make)(const std::string& path);  // false when it could not be made
};
std::vector<NoFile> NoFiles();

// Aborts the test process with the variant's name when the work between its
// construction and destruction takes longer than `seconds`: a reader that
// loops on damaged input is reported as the variant that made it loop, instead
// of as a test that timed out.
class HangGuard {
public:
    HangGuard(const Variant& v, unsigned seconds = 20);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace testsupport
