// Damaged copies of a player's files through their real readers: set.bin,
// LC.pzl and the progress file, as the game wrote them, and things that are no
// file at all. Nothing crashes or hangs; what the game keeps is the player's
// data where it can be used and a safe default where it cannot; no name ever
// leads out of the profile folder or makes a second player who looks like the
// first.
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/PLAYERS/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/KEEPING/PICTURE_NAME.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE_FILE.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_NAME.h"
#include "GAME/KEEPING/PUZZLE_PROGRESS.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "gfx/HELPERS/ZLISTBOX.h"
#include "tests/profile/ProfileTest.h"
#include "tests/support/Malformed.h"

namespace fs = std::filesystem;
using testsupport::HangGuard;
using testsupport::ReadBytes;
using testsupport::Variant;
using testsupport::WriteBytes;

namespace {

// Each test starts from the player files ProfileTest prepares; the helpers below check what the
// game may keep after reading damaged files.
class PlayerFilesRobust : public ProfileTest {
protected:
    // Everything a loaded record may hold.
    static void ExpectUsableRecord(const GAME::PUZZLE_PLAYER_PROFILE& r) {
        // Copying the record into raw bytes lets the check see what is really stored, since a bool
        // field holding any byte other than 0 or 1 cannot be trusted when read through the field
        // itself.
        unsigned char bytes[sizeof r];
        std::memcpy(bytes, &r, sizeof r);
        // The bytes at offsets 4, 5, 48 and 49 are checked as bools, so each must be exactly 0 or
        // 1.
        for (const std::size_t at : {4u, 5u, 48u, 49u}) EXPECT_LE(bytes[at], 1) << "bool at " << at;
        // Written as one condition so that a NaN volume fails too, as every comparison with NaN is
        // false.
        EXPECT_TRUE(r.fMusicVolume >= 0 && r.fMusicVolume <= 1) << r.fMusicVolume;
        EXPECT_TRUE(r.fSoundVolume >= 0 && r.fSoundVolume <= 1) << r.fSoundVolume;
        // The top eight bits of the color must all be set, whatever the file held there.
        EXPECT_EQ(static_cast<std::uint32_t>(r.color) >> 24, 0xFFu);
        // Every trophy from COLLECTOR to OVERLORD inclusive is held at or below the highest level
        // its kTrophyLevels entry allows.
        for (int k = GAME::COLLECTOR; k <= GAME::OVERLORD; ++k) EXPECT_LE(r.t[k], GAME::kTrophyLevels[k]) << k;
        EXPECT_GE(r.itime, 0);
        EXPECT_GE(r.nCompleted, 0);
        EXPECT_LE(r.score, GAME::kMaxTotalScore);
    }

    // The current player's folder is one folder right inside the game's, and
    // nothing was made beside the game's folder.
    void ExpectPlayerInsideTheGameFolder(GAME::PROFILE& p) {
        // The name must pass the same check the game uses for a folder name, so it cannot climb
        // out with ".." or a slash.
        EXPECT_TRUE(GAME::IsSafePlayerName(p.name)) << p.name;
        // The folder is the game folder, a slash, the name and a closing slash, so for Маша it
        // ends in "/Маша/" and nothing deeper or higher.
        EXPECT_EQ(std::string(p.GetPlayerDir()), GameDir().string() + "/" + p.name + "/");
        EXPECT_TRUE(fs::is_directory(PlayerDir(p.name)));
        // The company folder must hold only the game's folder, so any folder made beside it by a
        // name leading upward shows up here as an extra entry.
        EXPECT_EQ(Entries(Company()), std::set<std::string>{"Пазлы"});
        // What LastCharacter() gives, after TidyPlayerName, must be the name the game now plays
        // under, so the next start lands on the same player.
        EXPECT_EQ(GAME::TidyPlayerName(LastCharacter()), p.name);
    }

    // Маша's record as the game writes it after some play.
    std::string PlayedRecord() {
        // Makes Маша with a new player's record and starts the game on her, so the record below is
        // one the game itself loaded.
        MakePlayer("Маша", NewPlayerImage().bytes);
        GAME::PUZZLE_PLAYER_PROFILE& r = *Start().GetSettings();
        r.score = 4242;
        r.pieces = 1234;
        r.itime = 5000;
        r.nCompleted = 12;
        r.t[GAME::COLLECTOR] = 3;
        r.t[GAME::SAGE] = 2;
        // SaveSettings writes these totals and trophies to set.bin, so the bytes returned are a
        // record exactly as the game writes it after play.
        profile->SaveSettings();
        return ReadBytes(SetBin("Маша"));
    }
};

}  // namespace

// Cut and bit-flipped copies of a played record go in turn through the game's start and through
// the reader other players' boards use.
TEST_F(PlayerFilesRobust, EveryDamagedRecordLoadsAsSettingsAndTotalsTheGameCanUse) {
    const std::string original = PlayedRecord();
    std::vector<Variant> variants = testsupport::Truncations(original, 24);
    for (Variant& v : testsupport::BitFlips(original, 64, 21)) variants.push_back(std::move(v));
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        HangGuard guard(v);
        // Each copy replaces set.bin before a fresh start, so every variant is read as if the game
        // had just been launched on it.
        testsupport::WriteVariant(SetBin("Маша"), v.bytes);
        GAME::PROFILE& p = Start();
        ExpectUsableRecord(*p.GetSettings());
        // What another player's boards read of it.
        GAME::PUZZLE_PLAYER_PROFILE other;
        // Clearing the record first means a failed or partial load is judged against a known
        // starting state; only a record the loader reports as read must be usable.
        GAME::ClearRecord(other);
        if (GAME::LoadPlayerRecord(SetBin("Маша"), other)) {
            ExpectUsableRecord(other);
        }
    }
}

TEST_F(PlayerFilesRobust, ImpossibleLevelsAndNegativeTotalsAreResetAloneAndTheRestIsKept) {
    RecordImage r = NewPlayerImage();
    // The levels are written straight into the record bytes from offset 12, and the 32-bit values
    // below at offsets 52, 56, 60 and 20.
    const std::uint8_t levels[7] = {5, 3, 5, 4, 200, 6, 2};  // the third, fifth and last beyond their highest
    std::memcpy(&r.bytes[12], levels, sizeof levels);
    // Two negative totals and a valid score and volume are planted, so the test shows which fields
    // are reset and which survive.
    r.Put<std::int32_t>(52, -5).Put<std::int32_t>(56, -1).Put<std::uint32_t>(60, 4242).Put<float>(20, 0.7f);
    MakePlayer("Маша", r.bytes);
    // Stdout is captured around the start because the reasons for resetting fields are logged
    // there.
    testing::internal::CaptureStdout();
    const GAME::PUZZLE_PLAYER_PROFILE& got = *Start().GetSettings();
    const std::string said = testing::internal::GetCapturedStdout();
    // Only the three impossible levels become 0; 5, 3, 4 and 6 stay as written.
    const std::uint8_t kept[7] = {5, 3, 0, 4, 0, 6, 0};
    EXPECT_EQ(std::memcmp(got.t, kept, sizeof kept), 0);
    EXPECT_EQ(got.itime, 0);
    EXPECT_EQ(got.nCompleted, 0);
    // The score and volume were valid, so they come through unchanged even though other fields of
    // the same record were reset.
    EXPECT_EQ(got.score, 4242u);
    EXPECT_FLOAT_EQ(got.fMusicVolume, 0.7f);
    EXPECT_NE(said.find("set.bin: trophy level out of range"), std::string::npos) << said;
    EXPECT_NE(said.find("set.bin: itime out of range"), std::string::npos) << said;
}

// For each kind of thing that is not a regular file, set.bin is replaced by it while LC.pzl still
// names Маша.
TEST_F(PlayerFilesRobust, ARecordThatIsNoFileGivesNewPlayerSettingsAtOnce) {
    for (const testsupport::NoFile& n : testsupport::NoFiles()) {
        SCOPED_TRACE(n.name);
        HangGuard guard({n.name, ""});
        // Removing the whole game folder first means nothing left by the previous kind can affect
        // this one.
        fs::remove_all(GameDir());
        fs::create_directories(PlayerDir("Маша"));
        WriteBytes((GameDir() / "LC.pzl").string(), "Маша");
        ASSERT_TRUE(n.make(SetBin("Маша")));
        GAME::PROFILE& p = Start();
        EXPECT_EQ(p.name, "Маша");
        ExpectUsableRecord(*p.GetSettings());
        // The cursor flag on and a score of 0 show the settings are a new player's, not bytes
        // taken from the non-file.
        EXPECT_TRUE(p.GetSettings()->bCursor);
        EXPECT_EQ(p.GetScore4Player("Маша"), 0);
    }
}

// LC.pzl is damaged, cut, or replaced with hostile names, and every start must still put the
// player inside the game folder.
TEST_F(PlayerFilesRobust, EveryDamagedLastPlayerNamesAPlayerInsideTheGameFolder) {
    // LC.pzl as the game writes it, damaged as bytes and replaced by hostile
    // names (the quotes around it only mark what is replaced).
    std::vector<Variant> variants = testsupport::Truncations("Маша", 8);
    for (Variant& v : testsupport::BitFlips("Маша", 40, 22)) variants.push_back(std::move(v));
    for (Variant v : testsupport::StringSwaps("\"Маша\"", 1)) {
        // Dropping the first and last characters takes off the quotes, so a swap given as "X" is
        // written to LC.pzl as X.
        v.bytes = v.bytes.substr(1, v.bytes.size() - 2);
        variants.push_back(v);
    }
    // Маша is made once; each variant then only rewrites LC.pzl before a new start.
    MakePlayer("Маша", NewPlayerImage().bytes, false);
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        HangGuard guard(v);
        testsupport::WriteVariant((GameDir() / "LC.pzl").string(), v.bytes);
        ExpectPlayerInsideTheGameFolder(Start());
    }
}

// A byte-order mark, surrounding spaces, a tab or line endings around the saved name must not stop
// it naming Маша.
TEST_F(PlayerFilesRobust, AByteOrderMarkOrSpacesAroundTheLastPlayerStillNameHim) {
    // A score of 4242 is planted so that loading her own record can be told apart from a new
    // player's, whose score is 0.
    MakePlayer("Маша", NewPlayerImage().Put<std::uint32_t>(60, 4242).bytes);
    for (const char* saved : {"\xEF\xBB\xBFМаша", " Маша ", "Маша\r\n", "\xEF\xBB\xBF\tМаша\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(saved)));
        WriteBytes((GameDir() / "LC.pzl").string(), saved);
        GAME::PROFILE& p = Start();
        EXPECT_EQ(p.name, "Маша");
        EXPECT_EQ(p.GetSettings()->score, 4242u) << "his own record, not a new player's";
        // Exactly these three entries prove that no second folder was made for the untrimmed name.
        EXPECT_EQ(Entries(GameDir()), (std::set<std::string>{"game.xml", "LC.pzl", "Маша"}));
    }
}

// Names that look like Маша but carry invisible or direction characters must neither reach her nor
// become a new player.
TEST_F(PlayerFilesRobust, InvisibleCharactersNeverMakeASecondPlayerWhoLooksTheSame) {
    MakePlayer("Маша", NewPlayerImage().Put<std::uint32_t>(60, 4242).bytes, false);
    const char* lookalikes[] = {
        "Ма\u202Eша",        // the rest shown right to left
        "\u2067Маша\u2069",  // an isolate around it
        "\u200BМаша",        // a zero-width space
        "Маша\uFEFF",        // a byte-order mark behind it
        "Ма\u00ADша",        // a soft hyphen
        "Маша\u00A0",        // a space no editor trims
    };
    for (const char* name : lookalikes) {
        SCOPED_TRACE(testing::PrintToString(std::string(name)));
        // The default player's folder is removed each time so this start has to make it again, and
        // the entry check below sees only what this start left.
        fs::remove_all(PlayerDir("Игрок"));
        WriteBytes((GameDir() / "LC.pzl").string(), name);
        GAME::PROFILE& p = Start();
        // A lookalike in LC.pzl gives the default player, not Маша and not a new player under the
        // lookalike name.
        EXPECT_EQ(p.name, "Игрок");
        EXPECT_EQ(Entries(GameDir()), (std::set<std::string>{"game.xml", "LC.pzl", "Маша", "Игрок"}));
        // Neither a folder of that name nor a typed one becomes a player.
        fs::create_directories(PlayerDir(name));
        EXPECT_EQ(p.GetNames(), (std::vector<std::string>{"Маша", "Игрок"}));
        fs::remove_all(PlayerDir(name));
        // Typing the lookalike into the add-player box must not turn it into a name the list
        // matches.
        p.AddProfile();
        p.manager->AddName(name);
        EXPECT_FALSE(p.manager->list->SearchMatches(name));
    }
}

// When LC.pzl is not a regular file, the game starts the default player even though Маша's folder
// exists.
TEST_F(PlayerFilesRobust, ALastPlayerThatIsNoFileMeansTheDefaultPlayerAtOnce) {
    for (const testsupport::NoFile& n : testsupport::NoFiles()) {
        SCOPED_TRACE(n.name);
        HangGuard guard({n.name, ""});
        // The company folder is cleared each time, so Маша and LC.pzl are made fresh for every
        // kind of non-file.
        fs::remove_all(Company());
        MakePlayer("Маша", NewPlayerImage().bytes, false);
        ASSERT_TRUE(n.make((GameDir() / "LC.pzl").string()));
        GAME::PROFILE& p = Start();
        EXPECT_EQ(p.name, "Игрок");
        EXPECT_EQ(p.GetPlayerDir(), GameDir().string() + "/Игрок/");
    }
}

// A strings table whose default name could not be a folder must give the built-in name instead.
TEST_F(PlayerFilesRobust, ADefaultNameFromTheTableThatCannotBeAFolderIsTheBuiltInOne) {
    const fs::path old = fs::current_path();
    for (const char* name : {"", "..", "../Чужой", "a/b", "\u202EИгрок", "   "}) {
        SCOPED_TRACE(testing::PrintToString(std::string(name)));
        {
            testsupport::TempDir tables;
            // The table is written to and read from a temporary current folder; the folder is
            // restored inside the block so the temporary one is gone only after the game stops
            // using it.
            fs::current_path(tables.path());
            SaveDefaultStrings();
            std::string text = ReadBytes("strings.xml");
            const std::string from = "default_player_name var=\"Игрок\"";
            // The default table must contain this exact attribute text; otherwise find returns
            // npos and replace throws out_of_range.
            text.replace(text.find(from), from.size(), std::string("default_player_name var=\"") + name + "\"");
            WriteBytes("strings.xml", text);
            LoadConfig();
            // LoadConfig has already read the changed table, so restoring the folder afterwards
            // does not undo the change.
            fs::current_path(old);
        }
        // A first start: nobody has played, the new player is asked his name;
        // should he decline, he plays under the built-in one.
        fs::remove_all(Company());
        GAME::PROFILE& p = Start();
        // The manager asking for a first name shows that this start is a first start.
        ASSERT_TRUE(p.manager && p.manager->AsksFirstName());
        EXPECT_EQ(p.name, "Игрок");
        EXPECT_EQ(std::string(p.GetPlayerDir()), GameDir().string() + "/Игрок/");
        // Only the game's folder exists under the company, so a name like "../Чужой" made nothing
        // beside it.
        EXPECT_EQ(Entries(Company()), std::set<std::string>{"Пазлы"});
    }
}

namespace {

// Three valid results, with whole and fractional times and both rotation settings, make up a
// progress file as the game writes it.
const GAME::PROGRESS_ITEM kResults[] = {
    {"landscape_lake_pre.png", 1250, 48, false, 3725.5f},
    {"space_earth_pre.png", 300, 35, true, 61.25f},
    {"fractal_julia_pre.png", 17, 48, true, 0.5f},
};
// A face not among the three above, so finding it last after an append proves the append took
// place.
const GAME::PROGRESS_ITEM kNewResult{"animals_cat_pre.png", 77, 63, true, 99.0f};

// Each result that is read must be one a board could show; a NaN time fails the range check, since
// every comparison with NaN is false.
void ExpectUsableResults(const std::vector<GAME::PROGRESS_ITEM>& items) {
    for (const GAME::PROGRESS_ITEM& item : items) {
        EXPECT_TRUE(GAME::IsPictureName(item.face)) << item.face;
        EXPECT_GE(item.count, 0);
        EXPECT_GE(item.score, 0);
        EXPECT_TRUE(item.time >= 0 && item.time <= 1e9f) << item.time;
    }
}

}  // namespace

// Damaged copies of a real progress file must read as showable results and still accept the next
// win.
TEST_F(PlayerFilesRobust, EveryDamagedProgressFileGivesResultsTheBoardsCanShowAndKeepsTheNextOne) {
    const std::string path = (PlayerDir("Маша") / "Progress.xml").string();
    fs::create_directories(PlayerDir("Маша"));
    // Appending the three results through the game's own writer gives the real file format that
    // the variants then damage.
    for (const GAME::PROGRESS_ITEM& item : kResults) ASSERT_TRUE(GAME::AppendProgress(path, item));
    const std::string original = ReadBytes(path);
    const std::vector<Variant> variants = testsupport::TextVariants(original, 23, {16, 48, 12, 12, 5000});
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const Variant& v = variants[i];
        SCOPED_TRACE(v.name);
        HangGuard guard(v);
        // The folder is made anew for every variant, so a file set aside by an earlier variant
        // cannot be mistaken for this one's.
        fs::remove_all(PlayerDir("Маша"));
        fs::create_directories(PlayerDir("Маша"));
        testsupport::WriteVariant(path, v.bytes);
        ExpectUsableResults(GAME::ReadProgress(path));
        // Its answer is not checked; the call has to finish without crashing or hanging on the
        // damaged file.
        GAME::WasCollected(path, kResults[0].face.c_str());
        // The next win is recorded whatever the file held; what could not be
        // read is kept aside, not lost. (Every fifth: each write is flushed
        // to the disk.)
        if (i % 5 != 0) continue;
        // Runs for variants 0, 5, 10 and so on.
        ASSERT_TRUE(GAME::AppendProgress(path, kNewResult));
        const std::vector<GAME::PROGRESS_ITEM> after = GAME::ReadProgress(path);
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.back().face, kNewResult.face);
        if (fs::exists(path + ".damaged")) {
            // Anything set aside must be the damaged bytes exactly as they were before the append.
            EXPECT_EQ(ReadBytes(path + ".damaged"), v.bytes);
        }
    }
}

// A valid result next to one no game can produce: the bad one is dropped whole and the valid one
// kept.
TEST_F(PlayerFilesRobust, AResultNoGameCanHaveIsLeftOutAndTheOthersShown) {
    const std::string path = (GameDir() / "Progress.xml").string();
    const struct {
        const char* what;
        const char* element;
    } cases[] = {
        {"negative pieces", R"(<element face="a_pre.png" score="5" count="-3" rotata="false" time="10" />)"},
        {"more pieces than any cut", R"(<element face="a_pre.png" score="5" count="2000000000" rotata="false" time="10" />)"},
        {"a negative time", R"(<element face="a_pre.png" score="5" count="3" rotata="false" time="-1" />)"},
        {"a time that is no number", R"(<element face="a_pre.png" score="5" count="3" rotata="false" time="nan" />)"},
        {"a time beyond any game", R"(<element face="a_pre.png" score="5" count="3" rotata="false" time="1e30" />)"},
        {"a face outside the pack", R"(<element face="../../a.png" score="5" count="3" rotata="false" time="1" />)"},
        {"no face", R"(<element score="5" count="3" rotata="false" time="1" />)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The bad element follows the valid b_pre.png element directly, so the reader has to keep
        // going past a bad entry without losing the good one.
        WriteBytes(path, std::string("<?xml version=\"1.0\"?>\n<root>\n") +
                             R"(<element face="b_pre.png" score="1" count="4" rotata="true" time="2" />)" + c.element +
                             "</root>\n");
        testing::internal::CaptureStdout();
        const std::vector<GAME::PROGRESS_ITEM> items = GAME::ReadProgress(path);
        const std::string said = testing::internal::GetCapturedStdout();
        // Exactly one result remains, and it is b_pre.png, so the bad one was not kept in any
        // altered form.
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].face, "b_pre.png");
        EXPECT_NE(said.find("left out"), std::string::npos) << said;
    }
}

// Unlike the results above, a negative score does not drop the result; only the score is set to 0.
TEST_F(PlayerFilesRobust, ANegativeScoreIsReadAsNoneAndTheRestOfItsResultKept) {
    const std::string path = (GameDir() / "Progress.xml").string();
    // The lowest int is included, so the reset cannot depend on negating the value.
    for (const char* score : {"-5", "-2147483648"}) {
        SCOPED_TRACE(score);
        WriteBytes(path, std::string(R"(<root><element face="a_pre.png" score=")") + score +
                             R"(" count="48" rotata="true" time="10" /></root>)");
        const std::vector<GAME::PROGRESS_ITEM> items = GAME::ReadProgress(path);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].score, 0);
        EXPECT_EQ(items[0].count, 48);
        EXPECT_TRUE(items[0].rotata);
    }
}

// A progress path that is not a regular file reads as no results, and the first win moves it
// aside.
TEST_F(PlayerFilesRobust, AProgressFileThatIsNoFileReadsAsNoResultsAndIsSetAsideOnTheNextWin) {
    const std::string path = (GameDir() / "Progress.xml").string();
    for (const testsupport::NoFile& n : testsupport::NoFiles()) {
        SCOPED_TRACE(n.name);
        HangGuard guard({n.name, ""});
        fs::remove_all(path);
        // Both the path and anything set aside earlier are removed so each kind of non-file starts
        // alone.
        fs::remove_all(path + ".damaged");
        ASSERT_TRUE(n.make(path));
        EXPECT_TRUE(GAME::ReadProgress(path).empty());
        EXPECT_FALSE(GAME::WasCollected(path, kResults[0].face.c_str()));
        ASSERT_TRUE(GAME::AppendProgress(path, kNewResult));
        // symlink_status checks the link itself, so a dangling symlink that was moved aside still
        // counts as present.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".damaged")));
        // After the move the file holds only the new win.
        ASSERT_EQ(GAME::ReadProgress(path).size(), 1u);
    }
}
