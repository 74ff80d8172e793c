// A private copy of the generated game directory for one test: the tables are
// copied (a test may edit them), the packs are linked.
#pragma once

#include <filesystem>
#include <pugixml.hpp>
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
    // The game's profile folder: the company and product folders that
    // config.xml names, below the documents folder.
    std::filesystem::path Profiles() const {
        pugi::xml_document doc;
        doc.load_file((game_ / "config.xml").c_str());
        const pugi::xml_node config = doc.first_child();
        return home_ / config.child("company").attribute("var").as_string() /
               config.child("product").attribute("var").as_string();
    }
    // Someone who has played before: his folder and LC.pzl naming him, so the
    // game starts in the menu instead of asking a first player for his name.
    void AddLastPlayer(const std::string& name) const {
        std::filesystem::create_directories(Profiles() / name);
        WriteBytes(Profiles() / "LC.pzl", name);
    }

private:
    TempDir dir_;
    std::filesystem::path game_ = dir_.path() / "game";
    std::filesystem::path home_ = dir_.path() / "home";
    std::filesystem::path old_;
};

}  // namespace testsupport
