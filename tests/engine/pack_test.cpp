// Reading entries out of password-protected packs, made both by our own writer and
// by the Info-ZIP command line tool.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ST/iFile.h"
#include "tests/support/TempDir.h"
#include "tools/packwriter/PackWriter.h"

using namespace ZOT;
using testsupport::TempDir;

namespace {

struct Entry {
    const char* name;
    std::string bytes;
};

// Cyrillic UTF-8 and a control byte, so any text-mode or encoding change in either writer or
// reader alters the bytes that come back.
const std::string kText = "Пазл\n\x1A\x00 end";
// 5000 bytes of one value, a much larger entry than kText, stored under a subfolder name.
const std::string kPicture(5000, '\x7F');

// Reads one entry the way every loader does; false on failure.
bool ReadEntry(const std::string& pack, const char* name, const char* password, std::string& out) {
    iFile f;
    // Any result other than Ok counts as failure, and the check makes a test fail if a failed load
    // leaves a buffer behind.
    if (f.ZipLoad(pack.c_str(), name, password) != iFile::ZipResult::Ok) {
        EXPECT_EQ(f.zipdata, nullptr) << "a failed load must leave no data behind";
        return false;
    }
    // Copied by ZipDataSize rather than as a C string, so a zero-size entry gives an empty string;
    // ZipClearData then frees the buffer before f goes away.
    out.assign(f.zipdata, f.ZipDataSize());
    f.ZipClearData();
    return true;
}

// The parameter picks the writer: "ours" uses packwriter::WritePack, any other value runs the zip
// command line tool.
class PackTest : public ::testing::TestWithParam<const char*> {
protected:
    // Builds the same three-entry pack with the tool named by the parameter.
    std::string MakePack(const std::string& password) {
        const std::string pack = dir / "pack";
        if (std::strcmp(GetParam(), "ours") == 0) {
            EXPECT_TRUE(packwriter::WritePack(pack, {{"readme.txt", kText}, {"Pics/sky.png", kPicture}, {"empty", ""}},
                                              password));
        } else {
            // zip stores paths relative to the folder it runs in, so the files are laid out under
            // src and the command enters src first, giving entry names with no temporary path in
            // them.
            std::filesystem::create_directories(dir.path() / "src" / "Pics");
            testsupport::WriteBytes(dir / "src/readme.txt", kText);
            testsupport::WriteBytes(dir / "src/Pics/sky.png", kPicture);
            testsupport::WriteBytes(dir / "src/empty", "");
            // The archive is written with an explicit .zip name and then renamed, so both writers
            // leave the pack at the same path.
            const std::string cmd = "cd '" + (dir / "src") + "' && zip -q -P '" + password + "' '" + pack +
                                    ".zip' readme.txt Pics/sky.png empty && mv '" + pack + ".zip' '" + pack + "'";
            // Zero only when every step of the && chain succeeded.
            EXPECT_EQ(std::system(cmd.c_str()), 0);
        }
        return pack;
    }
    TempDir dir;
};

}  // namespace

TEST_P(PackTest, ReadsEntriesWithTheRightPasswordOnly) {
    const std::string pack = MakePack("tqmv8");
    std::string got;
    ASSERT_TRUE(ReadEntry(pack, "readme.txt", "tqmv8", got));
    EXPECT_EQ(got, kText);
    ASSERT_TRUE(ReadEntry(pack, "Pics/sky.png", "tqmv8", got));
    EXPECT_EQ(got, kPicture);
    ASSERT_TRUE(ReadEntry(pack, "empty", "tqmv8", got));
    EXPECT_TRUE(got.empty());

    // Passwords differing only in the last character must fail, as must an empty one.
    EXPECT_FALSE(ReadEntry(pack, "readme.txt", "tqmv9", got));
    EXPECT_FALSE(ReadEntry(pack, "Pics/sky.png", "", got));
}

TEST_P(PackTest, NamesMatchExactly) {
    const std::string pack = MakePack("lyric.wav");
    std::string got;
    struct Case {
        const char* name;
        bool found;
    };
    // Lookup is an exact, case-sensitive match of the whole stored path: a lower-cased folder, a
    // bare file name and an upper-cased name are all missed.
    for (const Case c : {Case{"Pics/sky.png", true}, Case{"pics/sky.png", false}, Case{"sky.png", false},
                         Case{"README.TXT", false}, Case{"readme.txt", true}}) {
        EXPECT_EQ(ReadEntry(pack, c.name, "lyric.wav", got), c.found) << c.name;
    }
}

// Every TEST_P above runs twice, once per writer.
INSTANTIATE_TEST_SUITE_P(Writers, PackTest, ::testing::Values("ours", "zip"));

TEST(PackLoad, SaysWhichStepFailedAndAlwaysClosesThePack) {
    TempDir dir;
    const std::string pack = dir / "pack";
    ASSERT_TRUE(packwriter::WritePack(pack, {{"readme.txt", kText}}, "tqmv8"));
    using R = iFile::ZipResult;
    struct Case {
        std::string pack;
        const char* name;
        const char* password;
        R result;
    };
    // Each failing case stops at a different step: a missing file at opening, a wrong-case name at
    // lookup, a wrong password at reading.
    const Case cases[] = {
        {pack, "readme.txt", "tqmv8", R::Ok},
        {dir / "missing", "readme.txt", "tqmv8", R::OpenFailed},
        {pack, "README.TXT", "tqmv8", R::NotFound},
        {pack, "readme.txt", "tqmv9", R::ReadFailed},
    };
    iFile f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pack << " " << c.name << " " << c.password);
        EXPECT_EQ(f.ZipLoad(c.pack.c_str(), c.name, c.password), c.result);
        EXPECT_EQ(f.zipdata != nullptr, c.result == R::Ok) << "data only after a whole load";
        // ZipFindFile gives -1 after every ZipLoad, whatever its result, which shows the pack was
        // closed again.
        EXPECT_EQ(f.ZipFindFile("readme.txt"), -1) << "the pack is closed again";
        // Clearing between cases keeps the Ok case's buffer from reaching the next case's null
        // check.
        f.ZipClearData();
    }
}

TEST(PackDamage, BrokenPacksAreRefused) {
    TempDir dir;
    const std::string good = dir / "good";
    ASSERT_TRUE(packwriter::WritePack(good, {{"a.bin", std::string(20000, 'a') + kText}}, "tqmv8"));
    const std::string bytes = testsupport::ReadBytes(good);

    testsupport::WriteBytes(dir / "text", "this is not a zip archive at all");
    // Half the file lacks the ZIP end-of-central-directory record, which sits at the end, so
    // opening must fail.
    testsupport::WriteBytes(dir / "truncated", bytes.substr(0, bytes.size() / 2));
    std::string flipped = bytes;
    for (std::size_t i = 60; i < 120; ++i) flipped[i] = static_cast<char>(flipped[i] ^ 0x5A);
    testsupport::WriteBytes(dir / "damaged", flipped);

    iFile f;
    EXPECT_EQ(f.ZipOpen((dir / "missing").c_str()), -1);
    EXPECT_EQ(f.ZipOpen((dir / "text").c_str()), -1);
    EXPECT_EQ(f.ZipOpen((dir / "truncated").c_str()), -1);
    std::string got;
    // Only the whole load is required to fail; whether opening, lookup or reading notices the
    // damage is not pinned.
    EXPECT_FALSE(ReadEntry(dir / "damaged", "a.bin", "tqmv8", got));
    // The undamaged pack still reads, so the refusals come from the damage alone.
    EXPECT_TRUE(ReadEntry(good, "a.bin", "tqmv8", got));
}

TEST(PackDamage, HugeClaimedSizeIsRefusedWithoutAllocating) {
    TempDir dir;
    const std::string pack = dir / "huge";
    ASSERT_TRUE(packwriter::WritePack(pack, {{"big.bin", std::string(100, 'x')}}, ""));
    std::string bytes = testsupport::ReadBytes(pack);
    // Claim 2 GiB uncompressed in the central directory.
    const std::size_t central = bytes.find(std::string("PK\x01\x02", 4));
    ASSERT_NE(central, std::string::npos);
    // Writes FF FF FF 7F, i.e. 0x7FFFFFFF bytes claimed for a 100-byte entry.
    for (int k = 0; k < 4; ++k) bytes[central + 24 + k] = k == 3 ? '\x7F' : '\xFF';
    testsupport::WriteBytes(pack, bytes);
    iFile f;
    // The directory still parses, so opening succeeds and the size is caught only at lookup.
    ASSERT_EQ(f.ZipOpen(pack.c_str()), 1);
    testing::internal::CaptureStdout();
    EXPECT_NE(f.ZipFindFile("big.bin"), 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("too large"), std::string::npos);
    // With the lookup refused, reading fails and no buffer for the claimed size is left in
    // zipdata.
    EXPECT_EQ(f.ZipReadFile(""), -1);
    EXPECT_EQ(f.zipdata, nullptr);
}
