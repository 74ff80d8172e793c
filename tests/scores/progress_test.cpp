// The progress file on disk: what an appended result looks like, and that no
// damaged file costs the player a result he had. (Failed writes:
// tests/robust/write_faults_test.cpp.)
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "GAME/KEEPING/PUZZLE_PROGRESS.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using GAME::PROGRESS_ITEM;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// Each test gets its own fresh TempDir, so the progress file at Path() starts out absent and no
// files carry over from other tests.
class ProgressTest : public ::testing::Test {
protected:
    std::string Path() const { return (dir.path() / "Progress.xml").string(); }
    testsupport::TempDir dir;
};

// kLake's time fits in six significant digits, so it reads back almost unchanged. kCat has a
// negative score and a time with seven digits, so it checks that scores are clamped on reading and
// that times are rounded on writing.
const PROGRESS_ITEM kLake{"landscape_lake_pre.png", 1250, 48, false, 3725.5f};
const PROGRESS_ITEM kCat{"animals_cat_pre.png", -20, 300, true, 0.1234567f};

}  // namespace

TEST_F(ProgressTest, ResultsAreAppendedInOrderAndReadBack) {
    const std::string path = Path();
    // A missing file is not an error: it reads as no results and no pictures collected.
    EXPECT_FALSE(GAME::ProgressExists(path));
    EXPECT_TRUE(GAME::ReadProgress(path).empty());
    EXPECT_FALSE(GAME::WasCollected(path, kLake.face.c_str()));

    // kLake is appended twice. Repeated pictures are kept as separate entries, so three results
    // come back.
    for (const PROGRESS_ITEM& item : {kLake, kCat, kLake}) ASSERT_TRUE(GAME::AppendProgress(path, item));

    EXPECT_TRUE(GAME::ProgressExists(path));
    EXPECT_TRUE(GAME::WasCollected(path, "animals_cat_pre.png"));
    EXPECT_FALSE(GAME::WasCollected(path, "animals_dog_pre.png"));
    // Attributes in their order, the time with six significant digits, tabs.
    const std::string text = ReadBytes(path);
    // rfind with position 0 returns 0 only when the text starts with this prefix, so this is a
    // starts-with check on the first two entries. kCat's score is stored as -20, and 0.1234567 is
    // written as 0.123457.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\"?>\n<root>\n\t<element face=\"landscape_lake_pre.png\" score=\"1250\" "
                         "count=\"48\" rotata=\"false\" time=\"3725.5\" />\n\t<element face=\"animals_cat_pre.png\" "
                         "score=\"-20\" count=\"300\" rotata=\"true\" time=\"0.123457\" />\n",
                         0),
              0u)
        << text;
    const std::vector<PROGRESS_ITEM> read = GAME::ReadProgress(path);
    ASSERT_EQ(read.size(), 3u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Entries 0 and 2 are kLake and entry 1 is kCat, matching the order of appending.
        const PROGRESS_ITEM& want = i == 1 ? kCat : kLake;
        EXPECT_EQ(read[i].face, want.face);
        // The file holds -20, but reading gives max(-20, 0) = 0.
        EXPECT_EQ(read[i].score, std::max(want.score, 0)) << "no game scores below nothing";
        EXPECT_EQ(read[i].count, want.count);
        EXPECT_EQ(read[i].rotata, want.rotata);
        // The tolerance is relative. For 3725.5 it is about 0.0037. For kCat it stays 1e-6, which
        // still covers the 3e-7 lost by writing 0.123457.
        EXPECT_NEAR(read[i].time, want.time, 1e-6f * std::max(1.0f, want.time));
    }
}

TEST_F(ProgressTest, AnUnreadableFileIsKeptAsideAndANewOneStarted) {
    // The cases are an empty file, a cut-off element, a byte order mark followed by text that is
    // not XML, and well-formed XML whose top element is not root.
    const char* damaged[] = {
        "",
        "<root><element face=\"a.png\" score=\"5\"",  // cut short while being written
        "\xEF\xBB\xBF not xml at all",
        "<?xml version=\"1.0\"?><results><element face=\"a.png\" /></results>",  // no root
    };
    int n = 0;
    for (const char* bytes : damaged) {
        SCOPED_TRACE(bytes);
        // Each case gets its own folder, so the .damaged files from an earlier case cannot be
        // mistaken for this one's.
        const fs::path folder = dir.path() / std::to_string(n++);
        fs::create_directories(folder);
        const std::string path = (folder / "Progress.xml").string();
        WriteBytes(path, bytes);
        EXPECT_TRUE(GAME::ReadProgress(path).empty());
        EXPECT_FALSE(GAME::WasCollected(path, "a.png"));

        // Appending over a damaged file moves its bytes unchanged to path + ".damaged" and starts
        // a new file that holds only this one result.
        ASSERT_TRUE(GAME::AppendProgress(path, kLake));
        EXPECT_EQ(ReadBytes(path + ".damaged"), bytes);
        ASSERT_EQ(GAME::ReadProgress(path).size(), 1u);

        // A second damaged file does not replace the first one set aside.
        WriteBytes(path, "garbage");
        ASSERT_TRUE(GAME::AppendProgress(path, kCat));
        EXPECT_EQ(ReadBytes(path + ".damaged"), bytes);
        EXPECT_EQ(ReadBytes(path + ".damaged1"), "garbage");
        // The new file starts over, so kCat is its first entry and kLake is not carried over from
        // the replaced garbage.
        EXPECT_EQ(GAME::ReadProgress(path).at(0).face, kCat.face);
    }
}

TEST_F(ProgressTest, AFileNestedFarDeeperThanItsResultsIsKeptAsideAndItsResultsCarriedOver) {
    const std::string lake = R"(<element face="landscape_lake_pre.png" score="1250" count="48" rotata="false" time="3725.5" />)";
    // The lambda builds depth opening tags followed by as many closing tags. For example,
    // nest("x", 2) gives "<x><x></x></x>".
    const auto nest = [](const char* name, int depth) {
        std::string open, close;
        for (int i = 0; i < depth; ++i) {
            open += std::string("<") + name + ">";
            close += std::string("</") + name + ">";
        }
        return open + close;
    };
    // setAside says whether a .damaged copy is expected. faces lists the pictures read back after
    // kCat is appended, in file order.
    const struct {
        const char* what;
        std::string bytes;
        bool setAside;
        std::vector<std::string> faces;  // read back after the next win
    } cases[] = {
        {"200 000 elements nested beside a result", "<root>" + lake + nest("element", 200000) + "</root>", true,
         {kLake.face, kCat.face}},
        {"nested inside a result", "<root><element face=\"a_pre.png\" score=\"3\" count=\"4\" rotata=\"true\" time=\"5\">" +
                                       nest("x", 200000) + "</element>" + lake + "</root>",
         true, {"a_pre.png", kLake.face, kCat.face}},
        {"a root nested in itself", "<root>" + nest("root", 200000) + "</root>", true, {kCat.face}},
        {"a little nesting is the player's file still", "<root>" + lake + nest("x", 10) + "</root>", false,
         {kLake.face, kCat.face}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir.path() / std::to_string(n++);
        fs::create_directories(folder);
        const std::string path = (folder / "Progress.xml").string();
        WriteBytes(path, c.bytes);
        ASSERT_TRUE(GAME::AppendProgress(path, kCat));
        // Only the deeply nested files are set aside. Ten levels of unknown elements are left in
        // place and appended to.
        EXPECT_EQ(fs::exists(path + ".damaged"), c.setAside);
        if (c.setAside) {
            EXPECT_EQ(ReadBytes(path + ".damaged"), c.bytes);
            // The set-aside copy holds the 200 000-deep nesting, at least 1.4 MB. The new file
            // holds only the results carried over plus kCat. In the nested-inside case this
            // includes the a_pre.png element whose content was the nesting.
            EXPECT_LT(fs::file_size(path), 1000u) << "only the results were written";
        }
        std::vector<std::string> faces;
        for (const PROGRESS_ITEM& item : GAME::ReadProgress(path)) faces.push_back(item.face);
        EXPECT_EQ(faces, c.faces);
    }
}
