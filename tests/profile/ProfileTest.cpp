/*
 * Builds set.bin bytes at fixed offsets, adds CRs to line ends as a Windows program writes them,
 * and lists folder entries. The fixture loads the game's tables once per process, and Start gives
 * each test a fresh profile.
 */
#include "tests/profile/ProfileTest.h"

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/SAVE_LOAD_CONFIG.h"

namespace fs = std::filesystem;

RecordImage NewPlayerImage() {
    RecordImage r;
    // Offsets 0 and 8 take the resolution and table colour, 20 and 24 the volumes, and 48 and 49
    // the two flags; the remaining bytes of the 76 stay zero.
    r.Put<std::int32_t>(0, 1024 * 768)
        .Put<std::uint32_t>(8, 0xFFFFFFFFu)
        .Put<float>(20, 0.3f)
        .Put<float>(24, 0.3f)
        .Put<std::uint8_t>(48, 1)
        .Put<std::uint8_t>(49, 1);
    return r;
}

std::string WindowsBytes(const std::string& raw) {
    std::string out;
    for (const char c : raw) {
        // A CR goes before every LF, so "a\nb" becomes "a\r\nb".
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

std::set<std::string> Entries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

ProfileTest::ProfileTest() {
    // The new-player dialog, open on a first start, lays itself out on the screen.
    Game = game.game.get();
    // The tables are process-wide and the same for every test: read them once.
    if (!chTEXT_DEFAULT_NAME) {
        testsupport::TempDir tables;
        const fs::path old = fs::current_path();
        // LoadConfig runs from an empty temporary folder, and the old working directory is
        // restored afterwards.
        fs::current_path(tables.path());
        LoadConfig();
        fs::current_path(old);
    }
}

ProfileTest::~ProfileTest() {
    profile.reset();
    Game = nullptr;
}

void ProfileTest::MakePlayer(const std::string& player, const std::string& setBin, bool last) {
    fs::create_directories(PlayerDir(player));
    testsupport::WriteBytes(SetBin(player), setBin);
    if (last) testsupport::WriteBytes((GameDir() / "LC.pzl").string(), player);
}

GAME::PROFILE& ProfileTest::Start() {
    profile.reset();
    profile = std::make_unique<GAME::PROFILE>(nullptr);
    return *profile;
}
