// A private copy of the generated game directory for one test: the tables are
// copied (a test may edit them), the packs are linked.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace testsupport {

class GameFolder {
public:
    explicit GameFolder(bool withLogo) {
        namespace fs = std::filesystem;
        const fs::path source = ZOT_GAME_DATA_DIR;
        fs::create_directories(game_);
        for (const char* file : {"resource.xml", "config.xml", "strings.xml", "pzls.xml"})
            fs::copy_file(source / file, game_ / file);
        if (withLogo) fs::copy_file(source / "logo1.png", game_ / "logo1.png");
        fs::create_directory_symlink(source / "DATA", game_ / "DATA");
        fs::create_directories(home_);
        setenv("XDG_DATA_HOME", home_.c_str(), 1);
        old_ = fs::current_path();
        fs::current_path(game_);
    }
    ~GameFolder() { std::filesystem::current_path(old_); }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    std::filesystem::path Game() const { return game_; }
    std::filesystem::path Home() const { return home_; }

private:
    TempDir dir_;
    std::filesystem::path game_ = dir_.path() / "game";
    std::filesystem::path home_ = dir_.path() / "home";
    std::filesystem::path old_;
};

}  // namespace testsupport
