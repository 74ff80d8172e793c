/*
 * Picks the game's data folder and makes it the current directory. The result tells the caller
 * whether the game runs from its own folder, from a found installation, or must stop.
 */
#include "GAME/GameDataFolder.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "ST/platform/Platform.h"

namespace fs = std::filesystem;

fs::path FindGameData(const char* named, const fs::path& binary, const char* fromBinary) {
    // An empty variable counts as unset.
    if (named && named[0]) return named;
    // Without the binary's path, no installation can be looked for.
    if (binary.empty()) return {};
    const fs::path installed = (binary.parent_path() / fromBinary).lexically_normal();
    std::error_code ec;
    // An error from the check counts as the puzzle list being absent.
    return fs::is_regular_file(installed / "pzls.xml", ec) ? installed : fs::path();
}

GameData EnterGameData(const char* fromBinary) {
    std::error_code ec;
    // The Linux link to the running binary; on error `binary` stays empty, which skips the
    // installed-data lookup.
    const fs::path binary = fs::read_symlink("/proc/self/exe", ec);
    const fs::path data = FindGameData(std::getenv("JIGSAW_DATA_DIR"), binary, fromBinary);
    if (data.empty()) {
        std::printf("Game data in %s\n", fs::current_path(ec).c_str());
        return GameData::Current;
    }
    fs::current_path(data, ec);
    if (ec) {
        ZOT::platform::GetPlatform().ShowMessageBox("Ошибка",
                                                    "Не удалось открыть папку с данными игры:\n" + data.string());
        return GameData::Missing;
    }
    std::printf("Game data in %s\n", data.c_str());
    return GameData::Found;
}
