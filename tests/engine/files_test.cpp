/*
 * Exercises the engine's file helpers through the shared ifile object, each test working in its
 * own TempDir. It covers record save and load with their byte translation on disk, directory
 * listing, creation and recursive deletion, plain text reading and line insertion, the XDG
 * documents folder, and the log an iFile writes after LogInit. Lists and strings the helpers
 * return are freed by the tests with delete and delete[], so they belong to the caller.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ST/iFile.h"
#include "tests/support/TempDir.h"

using namespace ZOT;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;
namespace fs = std::filesystem;

TEST(Records, TextModeEncodingRoundTrips) {
    TempDir dir;
    const std::string path = dir / "set.bin";
    // Holds two 0x0A bytes; on disk each gains a 0x0D in front, so seven bytes become nine, while
    // the lone 0x0D, 0x1A, 0x00 and 0xFF are stored unchanged.
    const unsigned char record[] = {0x41, 0x0A, 0x1A, 0x0D, 0x00, 0x0A, 0xFF};
    ASSERT_EQ(ifile.SaveData(path.c_str(), record, sizeof record), 0);
    EXPECT_EQ(ReadBytes(path), std::string("\x41\x0D\x0A\x1A\x0D\x00\x0D\x0A\xFF", 9));
    unsigned char back[sizeof record] = {};
    // Loading turns each 0x0D 0x0A pair back into 0x0A, so the bytes read back equal the record
    // exactly.
    ASSERT_EQ(ifile.LoadData(path.c_str(), back, sizeof back), 0);
    EXPECT_EQ(0, std::memcmp(back, record, sizeof record));
}

TEST(Records, ShortFileLeavesTheRestAndMissingFileFails) {
    TempDir dir;
    const std::string path = dir / "short.bin";
    WriteBytes(path, std::string("\x01\x0D\x0A\x02", 4));
    unsigned char buf[6] = {9, 9, 9, 9, 9, 9};
    // The four file bytes decode to three, as 0x0D 0x0A collapses to 0x0A, so only buf[0..2]
    // change and buf[3..5] keep 9; a short file still reports 0.
    EXPECT_EQ(ifile.LoadData(path.c_str(), buf, sizeof buf), 0);
    const unsigned char expected[6] = {1, 0x0A, 2, 9, 9, 9};
    EXPECT_EQ(0, std::memcmp(buf, expected, sizeof buf));
    // A missing file is the failure case and returns 1.
    EXPECT_EQ(ifile.LoadData((dir / "none").c_str(), buf, sizeof buf), 1);
}

TEST(Folders, FindDirOrderAndModes) {
    TempDir dir;
    for (const char* name : {"a", "b", "c"}) fs::create_directory(dir.path() / name);
    WriteBytes(dir / "b.pzl", "x");
    fs::create_directory_symlink("/tmp", dir.path() / "link");

    // Copies each node's name and id, then frees the name with delete[] and the node with delete,
    // since the returned list is the caller's to release.
    auto names = [](ZOTVECPTR<char*>* list) {
        std::vector<std::pair<std::string, int>> out;
        while (list) {
            out.emplace_back(list->p, list->theId);
            ZOTVECPTR<char*>* next = list->next;
            delete[] list->p;
            delete list;
            list = next;
        }
        return out;
    };
    using V = std::vector<std::pair<std::string, int>>;
    // Mode 1 lists only directories, leaving out the file and the symlink; the list comes in
    // reverse name order while theId numbers entries from 0 in ascending name order.
    EXPECT_EQ(names(ifile.FindDir(dir.path().c_str(), "*", 1)), (V{{"c", 2}, {"b", 1}, {"a", 0}}));
    // Mode 0 lists every entry, symlink and file included, and a trailing slash on the folder
    // gives the same result.
    EXPECT_EQ(names(ifile.FindDir((dir / "").c_str(), "*", 0)),
              (V{{"link", 4}, {"c", 3}, {"b.pzl", 2}, {"b", 1}, {"a", 0}}));
    // The pattern filters names and ids count only the matches, so b.pzl gets 0.
    EXPECT_EQ(names(ifile.FindDir(dir.path().c_str(), "*.pzl", 0)), (V{{"b.pzl", 0}}));
    // No match and an unknown mode both give an empty list, nullptr.
    EXPECT_EQ(ifile.FindDir(dir.path().c_str(), "*.xyz", 0), nullptr);
    EXPECT_EQ(ifile.FindDir(dir.path().c_str(), "*", 2), nullptr);
}

TEST(Folders, CreateDirCodes) {
    TempDir dir;
    // Return codes: 0 created, 1 already there, 2 parent missing.
    EXPECT_EQ(ifile.CreateDir((dir / "new").c_str()), 0);
    EXPECT_EQ(ifile.CreateDir((dir / "new").c_str()), 1);
    EXPECT_EQ(ifile.CreateDir((dir / "no/parent").c_str()), 2);
    EXPECT_TRUE(fs::is_directory(dir.path() / "new"));
}

TEST(Folders, DirDelRemovesATreeButNeverFollowsLinks) {
    TempDir dir;
    const fs::path outside = dir.path() / "outside";
    fs::create_directories(outside);
    WriteBytes((outside / "keep.txt").string(), "precious");
    const fs::path victim = dir.path() / "player";
    fs::create_directories(victim / "saves" / "deep");
    WriteBytes((victim / "set.bin").string(), "x");
    WriteBytes((victim / "saves" / "deep" / "1.pzl").string(), "y");
    // A read-only file must still be removed.
    fs::permissions(victim / "set.bin", fs::perms::owner_read);
    // This link points outside the tree; the file behind it must survive the deletion.
    fs::create_directory_symlink(outside, victim / "saves" / "escape");

    // 1 means the tree was removed; a null path or a missing folder gives 0.
    EXPECT_EQ(ifile.DirDel(victim.c_str()), 1);
    EXPECT_FALSE(fs::exists(victim));
    EXPECT_EQ(ReadBytes((outside / "keep.txt").string()), "precious");
    EXPECT_EQ(ifile.DirDel(nullptr), 0);
    EXPECT_EQ(ifile.DirDel((dir / "missing").c_str()), 0);
}

TEST(PlainFiles, ReadCreateDeleteAndLines) {
    TempDir dir;
    const std::string path = dir / "log.txt";
    // Reading a file that is not there creates it empty and returns an empty string the caller
    // frees with delete[].
    char* text = ifile.FileRead(path.c_str());
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    delete[] text;
    EXPECT_TRUE(ifile.CheckFileExist(path.c_str()));

    // Lines are joined by a newline with none added at the end, and WriteInFileFirst puts its line
    // before the existing text.
    EXPECT_EQ(ifile.WriteInFileBack(path.c_str(), "first"), 0);
    EXPECT_EQ(ifile.WriteInFileBack(path.c_str(), "second"), 0);
    EXPECT_EQ(ifile.WriteInFileFirst(path.c_str(), "zero"), 0);
    EXPECT_EQ(ReadBytes(path), "zero\nfirst\nsecond");

    // Truncates an existing file and returns 0; for a missing file it returns 1 and creates
    // nothing.
    EXPECT_EQ(ifile.CreateNewEmptyFile(path.c_str()), 0);
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_EQ(ifile.CreateNewEmptyFile((dir / "absent").c_str()), 1);
    EXPECT_FALSE(ifile.CheckFileExist((dir / "absent").c_str()));
    // Prepending to a file that is not there creates it holding just that text.
    EXPECT_EQ(ifile.WriteInFileFirst((dir / "fresh").c_str(), "only"), 0);
    EXPECT_EQ(ReadBytes(dir / "fresh"), "only");

    EXPECT_EQ(ifile.FileDel(path.c_str()), 0);
    // The second delete finds nothing and returns 1.
    EXPECT_EQ(ifile.FileDel(path.c_str()), 1);
    // A file whose folder does not exist cannot be created, so FileRead gives nullptr.
    EXPECT_EQ(ifile.FileRead((dir / "no/such/dir").c_str()), nullptr);
    // A pipe nobody writes to is refused at once instead of waited on.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    EXPECT_EQ(ifile.FileRead((dir / "pipe").c_str()), nullptr);
}

TEST(PlainFiles, DocumentsFolderFollowsXdg) {
    TempDir dir;
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    // The folder is XDG_DATA_HOME as given, in a buffer the caller frees.
    char* folder = ifile.GetFolderPath();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(std::string(folder), dir.path().string());
    delete[] folder;
}

TEST(Log, SilentUntilInitThenAppends) {
    TempDir dir;
    iFile f;
    // Before LogInit nothing is written and Log returns 1.
    EXPECT_EQ(f.Log("nothing"), 1);
    // Saved before LogInit and restored at the end, so later tests run in the directory they
    // started in.
    const std::string cwd = f.GetCurrentDir();
    f.LogInit("game", dir.path().c_str());
    EXPECT_EQ(f.Log("key", 5), 0);
    EXPECT_EQ(f.Log("top", false), 0);
    // LogInit writes Init as its line; a number follows a tab, and false puts the line at the top
    // of the file.
    EXPECT_EQ(ReadBytes(dir / "game.log"), "top\nInit\nkey\t5");
    f.SetCurrentDir(cwd.c_str());
}
