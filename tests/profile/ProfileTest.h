// The engine booted headless (1024 x 768 windowed on a 1920 x 1080 desktop) with a
// private documents folder, the game's tables loaded, and helpers to lay out and
// read the player files the way they sit on disk.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "tests/gfx/HeadlessGame.h"
#include "tests/support/TempDir.h"

// set.bin as raw bytes, built from the offsets of the file format rather than
// from the record type, so a layout change cannot go unnoticed.
struct RecordImage {
    std::string bytes = std::string(76, '\0');

    template <class T>
    RecordImage& Put(std::size_t offset, T value) {
        std::memcpy(&bytes[offset], &value, sizeof value);
        return *this;
    }
    template <class T>
    T Get(std::size_t offset) const {
        T value;
        std::memcpy(&value, &bytes[offset], sizeof value);
        return value;
    }
};

// A record as a new player gets it on the test's engine: 1024 x 768 (XGA)
// windowed, white table, both volumes 0.3, game cursor and help on.
RecordImage NewPlayerImage();

// Each 0x0A stored as 0x0D 0x0A, as a Windows program writes the record.
std::string WindowsBytes(const std::string& raw);

// The names of what a folder holds.
std::set<std::string> Entries(const std::filesystem::path& dir);

class ProfileTest : public ::testing::Test {
protected:
    ProfileTest();
    ~ProfileTest() override;

    std::filesystem::path Company() const { return game.home / "Студия"; }
    std::filesystem::path GameDir() const { return Company() / "Пазлы"; }
    std::filesystem::path PlayerDir(const std::string& player) const { return GameDir() / player; }
    std::string SetBin(const std::string& player) const { return (PlayerDir(player) / "set.bin").string(); }
    std::string LastCharacter() const { return testsupport::ReadBytes((GameDir() / "LC.pzl").string()); }

    // A player folder holding `record` as set.bin, and LC.pzl naming him.
    void MakePlayer(const std::string& player, const std::string& setBin, bool last = true);

    GAME::PROFILE& Start();

    HeadlessGame game{1024, 768, false};
    std::unique_ptr<GAME::PROFILE> profile;
};
