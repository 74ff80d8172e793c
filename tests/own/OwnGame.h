// The real game in the menu, with pictures to hand it as a file manager would:
// made by the test in a folder of their own, and read back from the player's
// own pictures independently of the game's decoder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"
#include "tests/menu/MenuGame.h"

class OwnGame : public MenuGame {
protected:
    void SetUp() override;

    enum class Format { Png, Jpeg };
    // A w x h picture with soft colour and some detail, written as `format`.
    std::string MakePicture(const std::string& name, int w, int h, Format format);
    std::string MakeFile(const std::string& name, const std::string& bytes);
    // Drops the file on the window and lets the game take it.
    void Drop(const std::string& path);
    // Drops a picture and plays it as the set-up screen offers it, past the
    // first help screens; the board, or null when it did not start.
    GAME::PUZZLE_PIECES_SYSTEM* PlayDropped(const std::string& path);
    std::filesystem::path OwnFolder();
    std::vector<std::string> OwnFiles();
    static assetgen::Image ReadJpeg(const std::filesystem::path& path);

    std::filesystem::path outside = folder.Home() / "Фото";
};
