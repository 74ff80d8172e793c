/*
 * Writes test pictures and raw files into a folder of their own, hands them to the game as dropped
 * files, and reads back what the game keeps in the current player's own pictures. PlayDropped
 * builds on Drop to walk from the set-up screen past both help screens into play, returning the
 * board, or null at the first step that fails.
 */
#include "tests/own/OwnGame.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "GAME/WINDOWS/FAQ_SCREEN.h"
#include "GAME/KEEPING/OWN_PICTURES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "PictureDecode.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

void OwnGame::SetUp() {
    // The game writes its tables with every text it knows, its newest too.
    fs::remove(folder.Game() / "strings.xml");
    // Created before the base set-up, so the folder already exists when MakePicture and MakeFile
    // write into it.
    fs::create_directories(outside);
    MenuGame::SetUp();
}

std::string OwnGame::MakePicture(const std::string& name, int w, int h, Format format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Red climbs with x and green with y: at x = 150 of w = 300, r = 150 * 255 / 300 =
            // 127.
            const auto r = static_cast<std::uint32_t>(x * 255 / w), g = static_cast<std::uint32_t>(y * 255 / h);
            const std::uint32_t b = ((x / 16 + y / 16) % 2) * 200;
            // Pitch is in bytes, so dividing it by 4 gives the row stride in 32-bit pixels.
            px[y * (s->pitch / 4) + x] = 0xFF000000u | r << 16 | g << 8 | b;
        }
    const std::string path = (outside / name).string();
    // JPEG is written at quality 90; either save returns 0 on success.
    const int r = format == Format::Png ? IMG_SavePNG(s, path.c_str()) : IMG_SaveJPG(s, path.c_str(), 90);
    SDL_FreeSurface(s);
    EXPECT_EQ(r, 0) << path;
    return path;
}

std::string OwnGame::MakeFile(const std::string& name, const std::string& bytes) {
    const fs::path path = outside / name;
    testsupport::WriteBytes(path, bytes);
    return path.string();
}

void OwnGame::Drop(const std::string& path) {
    platform->PushDropFile(path);
    player->Step();
    player->Step();
}

GAME::PUZZLE_PIECES_SYSTEM* OwnGame::PlayDropped(const std::string& path) {
    GAME::PUZZLE& c = controller();
    Drop(path);
    if (c.MenuState != GAME::PUZZLE::SETUP) return nullptr;
    player->Key(0x0D);
    if (!WaitFor([&] { return c.faqScreen && c.faqScreen->active; }, 5)) return nullptr;
    player->Key(0x0D);
    player->Wait(2.5f);  // the pieces fly in
    ZST::iPOINT piece;
    // Null when no point on the first piece can be grabbed.
    if (!ScriptedPlayer::GrabPoint(*c.pPieceSys, c.pPieceSys->pieceList.front(), &piece)) return nullptr;
    player->Click(piece.x, piece.y);
    player->Key(0x0D);  // the pocket's help
    return c.faqScreen ? nullptr : c.pPieceSys;
}

fs::path OwnGame::OwnFolder() { return GAME::OwnPicturesDir(controller().profile->GetPlayerDir()); }

std::vector<std::string> OwnGame::OwnFiles() {
    std::vector<std::string> names;
    // With an error code, a missing folder gives an empty list instead of throwing.
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(OwnFolder(), ec))
        names.push_back(e.path().filename().string());
    // Sorted because the order of a directory listing is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

assetgen::Image OwnGame::ReadJpeg(const fs::path& path) {
    const std::string bytes = testsupport::ReadBytes(path);
    return DecodeJpeg(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}
