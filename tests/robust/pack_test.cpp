// Damaged copies of a real pack of the game, and packs whose entry names are of
// any length, through the engine's pack reader: an entry comes out whole or not
// at all, and nothing is read past what the pack holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "ST/iFile.h"
#include "tests/support/Malformed.h"
#include "tests/support/TempDir.h"
#include "tools/packwriter/PackWriter.h"

using ZOT::iFile;
using testsupport::ReadBytes;

namespace {

// The fonts pack holds both kinds of entry: descriptions deflated, pages stored.
const std::string kFontsPack = std::string(ZOT_GAME_DATA_DIR) + "/DATA/fonts";
const char* const kEntries[] = {"PuzzleComix.fnt", "PuzzleComix.png"};

// The entry's bytes, or nothing when the load failed (leaving no data behind).
std::string Load(iFile& f, const std::string& pack, const char* name, iFile::ZipResult& result) {
    result = f.ZipLoad(pack.c_str(), name, kDefaultPackPassword);
    if (result != iFile::ZipResult::Ok) {
        EXPECT_EQ(f.zipdata, nullptr) << "a failed load leaves no data behind";
        return {};
    }
    std::string bytes(f.zipdata, f.ZipDataSize());
    f.ZipClearData();
    return bytes;
}

}  // namespace

TEST(PackRobust, EveryDamagedCopyOfARealPackGivesEachEntryWholeOrNotAtAll) {
    const std::string original = ReadBytes(kFontsPack);
    iFile f;
    iFile::ZipResult result;
    std::string whole[2];
    for (int e = 0; e < 2; ++e) {
        whole[e] = Load(f, kFontsPack, kEntries[e], result);
        ASSERT_EQ(result, iFile::ZipResult::Ok) << kEntries[e];
    }
    // Random damage mostly lands in the entries; the central directory at the
    // end, which the reader walks to find a name, gets damage of its own.
    const std::size_t end = original.rfind(std::string("PK\x05\x06", 4));
    ASSERT_NE(end, std::string::npos);
    std::size_t central = 0;
    for (int k = 3; k >= 0; --k) central = central << 8 | static_cast<unsigned char>(original[end + 16 + k]);
    ASSERT_LT(central, end);
    std::vector<testsupport::Variant> variants = testsupport::BinaryVariants(original, 41);
    for (auto& v : testsupport::BitFlips(original, 300, 43, central, original.size())) variants.push_back(std::move(v));

    testsupport::TempDir dir;
    const std::string pack = dir / "fonts";
    int loaded = 0;
    for (const testsupport::Variant& v : variants) {
        SCOPED_TRACE(v.name);
        testsupport::HangGuard guard(v);
        testsupport::WriteVariant(pack, v.bytes);
        for (int e = 0; e < 2; ++e) {
            const std::string got = Load(f, pack, kEntries[e], result);
            if (result == iFile::ZipResult::Ok) {
                EXPECT_TRUE(got == whole[e]) << kEntries[e] << " came out changed";
                ++loaded;
            }
        }
    }
    EXPECT_GT(loaded, 0) << "damage elsewhere in the pack leaves an entry readable";
}

TEST(PackRobust, EntryNamesOfAnyLengthAreMatchedWholeAndNeverReadPastTheirEnd) {
    testsupport::TempDir dir;
    const std::string pack = dir / "long";
    for (const std::size_t length : {std::size_t{1024}, std::size_t{1500}, std::size_t{65534}}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        ASSERT_TRUE(packwriter::WritePack(pack, {{name, "long"}, {name + "x", "longer"}, {"after.txt", "after"}},
                                          kDefaultPackPassword));
        iFile f;
        iFile::ZipResult result;
        EXPECT_EQ(Load(f, pack, name.c_str(), result), "long");
        EXPECT_EQ(Load(f, pack, (name + "x").c_str(), result), "longer");
        EXPECT_EQ(Load(f, pack, "after.txt", result), "after") << "the search goes on past long names";
        Load(f, pack, name.substr(0, length - 1).c_str(), result);
        EXPECT_EQ(result, iFile::ZipResult::NotFound) << "the start of a name is another name";
    }
}
