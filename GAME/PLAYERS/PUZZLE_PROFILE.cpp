#include "GAME/PLAYERS/PUZZLE_PROFILE.h"

#include <climits>
#include <cstdio>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/PLAYERS/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_NAME.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE_FILE.h"
#include "GAME/KEEPING/PUZZLE_SCREEN_VARIANT.h"
#include "ST/AtomicFile.h"
#include "ST/ST_GAME.h"
#include "ST/SmallFile.h"
#include "ST/iFile.h"
#include "gfx/HELPERS/ZFONT.h"
#include "ST/Log.h"

namespace GAME {

namespace {

constexpr const char* kLastCharacterFile = "LC.pzl";
constexpr const char* kSettingsFile = "set.bin";
// The longest name, with room for a byte-order mark and the white space an
// editor may add; a longer file names no player.
constexpr std::size_t kLastCharacterLimit = NAME_MAX + 64;

// The display fields come from the engine's screen configuration, which is
// the authority for them, never from set.bin.
void DisplayFromConfig(PUZZLE_PLAYER_PROFILE& rec) {
    const ZOT::ST_GAME& game = *ZOT::GetGame();
    rec.iScreenVariant = ScreenVariantOfConfig(game);
    rec.bFScreen = game.fsConf;
}

// A new player's record: nothing won yet, the default settings, this screen.
void FreshRecord(PUZZLE_PLAYER_PROFILE& rec) {
    ClearRecord(rec);
    SetNewRecordSettings(rec);
    DisplayFromConfig(rec);
}

}  // namespace

PROFILE::PROFILE(ZOT::ZFONT* f)
    : name(chTEXT_DEFAULT_NAME), data(std::make_unique<PUZZLE_PLAYER_PROFILE>()), font(f) {
    FreshRecord(*data);
    ZOT::LogDebug("Profile start\n");
    ZOT::ifile.Log("PROFILE::PROFILE");

    GetGameProfileDir();
    if (GetLastCharacter()) {
        // The folder comes first, so the default record that replaces a missing
        // set.bin has somewhere to go.
        if (!ZOT::ifile.CheckFileExist(GetPlayerDir())) {
            ZOT::ifile.Log("Character folder not exist");
            CreateProfileDir();
        } else {
            ZOT::ifile.Log("PROFILE::PROFILE end");
        }
        LoadSettings();
        ZOT::LogDebug("PROFILE::PROFILE end %u\n", data->pieces);
    } else if (!GetNames().empty()) {
        ZOT::ifile.Log("Character invalid");
        SetLastCharacter();
        CreateProfileDir();
    } else {
        // Nobody has played yet. The engine may have made the game's folder
        // already, for its screen configuration, but it holds no player. The
        // first player is asked his name before anyone gets a folder: the
        // default player is made only when he declines.
        ZOT::LogDebug("FirstTimeStart %s\n", adrdata.c_str());
        ZOT::ifile.CreateDir(GetProfileDir());
        ZOT::ifile.CreateDir(GetGameProfileDir());
        firstTime = true;
        manager = std::make_unique<PAZZLE_PROFILE_MANAGER>(chEDITBOX, font, adrdata);
        manager->AskFirstName();
    }
}

PROFILE::~PROFILE() = default;

const char* PROFILE::GetProfileDir() {
    adrdata = ZOT::GetGame()->GetProfileDirg();
    return adrdata.c_str();
}

const char* PROFILE::GetGameProfileDir() {
    adrdata = ZOT::GetGame()->GetGameProfileDirg();
    return adrdata.c_str();
}

const char* PROFILE::GetPlayerDir() {
    playerDir = adrdata + name + "/";
    return playerDir.c_str();
}

std::string PROFILE::SettingsPath() { return std::string(GetPlayerDir()) + kSettingsFile; }

void PROFILE::TakeDisplayFromConfig() { DisplayFromConfig(*data); }

void PROFILE::CreateProfileDir() {
    const char* dir = GetPlayerDir();
    ZOT::ifile.CreateDir(dir);
    ZOT::ifile.Log(dir);
}

void PROFILE::SetLastCharacter() {
    ZOT::WriteFileAtomically(adrdata + kLastCharacterFile, name);
    if (!ZOT::ifile.CheckFileExist(GetPlayerDir())) CreateProfileDir();
}

int PROFILE::GetLastCharacter() {
    const std::string path = adrdata + kLastCharacterFile;
    std::string text;
    if (!ZOT::ifile.CheckFileExist(path.c_str()) || !ZOT::ReadSmallFile(path, kLastCharacterLimit, text)) return 0;
    text = TidyPlayerName(text);
    ZOT::LogDebug("Readed last character is %s\n", text.c_str());
    if (!IsSafePlayerName(text, adrdata.c_str())) {
        std::printf("Last character refused\n");
        return 0;
    }
    name = text;
    return 1;
}

void PROFILE::LoadSettings() {
    const std::string path = SettingsPath();
    ZOT::LogDebug("old name profile\n");
    ClearRecord(*data);
    if (!ZOT::ifile.CheckFileExist(path.c_str())) {
        ZOT::LogDebug("File not exist %s\n", path.c_str());
        LoadDefaultSettings();
    } else if (!LoadPlayerRecord(path, *data)) {
        // Unreadable is not missing: the file may hold the player's totals, so
        // loading writes no default record over it.
        std::printf("cannot read %s\n", path.c_str());
        SetNewRecordSettings(*data);
    }
    TakeDisplayFromConfig();
    ZOT::LogDebug("name load profile\n");
}

void PROFILE::LoadDefaultSettings() {
    TakeDisplayFromConfig();
    SetNewRecordSettings(*data);
    const std::string path = SettingsPath();
    ZOT::LogDebug("Loading default settings %s\n", path.c_str());
    SavePlayerRecord(path, *data);
    ZOT::ST_GAME* game = ZOT::GetGame();
    game->CreateConfig(game->widthConf, game->heightConf, data->bFScreen, false);
}

void PROFILE::SaveSettings() {
    const std::string path = SettingsPath();
    ZOT::LogDebug("Saving %s\n", path.c_str());
    DebugRecord(*data);
    // Written before the screen rule below, so the file keeps bFScreen as chosen.
    // The first player has no folder until he has given his name.
    if (ZOT::ifile.CheckFileExist(GetPlayerDir())) SavePlayerRecord(path, *data);
    ZOT::ST_GAME* game = ZOT::GetGame();
    ZST::iPOINT size;
    if (!ScreenSizeOfVariant(data->iScreenVariant, *game, size))
        data->bFScreen = game->fsConf;
    else if (data->iScreenVariant == ZOT::ZENUM::SCREEN)
        data->bFScreen = true;
    game->CreateConfig(size.x, size.y, data->bFScreen, false);
    ZOT::LogDebug("Saved %s\n", path.c_str());
}

PUZZLE_PLAYER_PROFILE* PROFILE::GetSettings() {
    ZOT::LogDebug("PUZZLE_PLAYER_PROFILE*  GetSettings()\n");
    return data.get();
}

void PROFILE::AddProfile() {
    manager = std::make_unique<PAZZLE_PROFILE_MANAGER>(chEDITBOX, font, adrdata);
    // The newest name added is shown on top and selected: the current player
    // comes last, so OK at once keeps him.
    for (const std::string& player : GetNames())
        if (player != name) manager->AddName(player.c_str());
    manager->AddName(name.c_str());
    ShowPlayers();
}

int PROFILE::Update() {
    if (!manager) return 0;
    switch (manager->Update(0, 0)) {
        case PAZZLE_PROFILE_MANAGER::CANCEL: return Cancelled();
        case PAZZLE_PROFILE_MANAGER::ACCEPT: return TakeChosen();
        case PAZZLE_PROFILE_MANAGER::MURDER: return DeleteSelected();
        default: return BUSY;
    }
}

int PROFILE::Cancelled() {
    const bool declined = manager->AsksFirstName();
    manager.reset();
    // The first player who gives no name plays as the default player.
    const std::string fallback = name;
    return declined && Become(fallback.c_str()) ? CHANGES : 0;
}

void PROFILE::MakePlayer(const std::string& player) {
    if (!IsSafePlayerName(player, adrdata.c_str())) {
        std::printf("Player refused\n");
        return;
    }
    const std::string dir = adrdata + player + "/";
    ZOT::ifile.CreateDir(dir.c_str());
    const std::string path = dir + kSettingsFile;
    if (ZOT::ifile.CheckFileExist(path.c_str())) return;
    PUZZLE_PLAYER_PROFILE fresh;
    FreshRecord(fresh);
    if (!SavePlayerRecord(path, fresh)) std::printf("cannot write %s\n", path.c_str());
}

bool PROFILE::Become(const char* player) {
    // The list offers only usable names, but the disk may have changed since.
    if (!player || !IsSafePlayerName(player, adrdata.c_str())) {
        std::printf("Player refused\n");
        return false;
    }
    ZOT::LogDebug("manager send new name\n");
    name = player;
    ZOT::LogDebug("name lengh %zu\n", name.size());
    SetLastCharacter();
    LoadSettings();
    return true;
}

int PROFILE::TakeChosen() {
    // Every name typed in becomes a player, not only the one selected.
    for (const std::string& player : manager->Added()) MakePlayer(player);
    const bool changed = Become(manager->GetCurString());
    manager.reset();
    return changed ? CHANGES : 0;
}

int PROFILE::DeleteSelected() {
    const char* selected = manager->GetCurString();
    if (!selected) return BUSY;
    const std::string player = selected;
    // A name typed in this visit has nothing on disk yet: it only leaves the list.
    if (manager->IsAdded(selected)) {
        manager->DelName();
        return BUSY;
    }
    const std::string path = GetGameProfileDir() + player;
    ZOT::LogDebug("DELETING %s\n", path.c_str());
    // Only a real folder of a usable name is deleted; a link inside it goes as a
    // link, and what it points to stays.
    if (!IsSafePlayerName(player, adrdata.c_str()) || ZOT::ifile.DirDel(path.c_str()) != 1) {
        std::printf("Player not deleted %s\n", path.c_str());
        ZOT::ifile.Log("Player not deleted", path.c_str());
        return BUSY;
    }
    manager->DelName();
    return Become(manager->GetCurString()) ? CHANGES : BUSY;
}

void PROFILE::Render() {
    if (manager) manager->Render(0);
}

void PROFILE::Reset(int, int) {
    if (manager) manager->Reset();
}

void PROFILE::RenderName(int x, int y) {
    if (!font) {
        std::printf("NO FONT IN PROFILE\n");
        return;
    }
    font->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    font->spot = ZOT::ZENUM::MID;
    // While the very first player is still being asked, nobody has a name yet.
    if (firstTime && manager)
        font->Render(x, static_cast<int>(y * 0.8), chTEXT_MAIN_HEADER_NAMELESS);
    else
        font->Render(x, static_cast<int>(y * 0.8), chTEXT_MAIN_HEADER, name.c_str());
}

const std::vector<std::string>& PROFILE::GetNames() {
    names.clear();
    ZOT::ZOTVECPTR<char*>* node = ZOT::ifile.FindDir(adrdata.c_str(), "*", 1);
    while (node) {
        if (IsSafePlayerName(node->p))
            names.emplace_back(node->p);
        else
            std::printf("Player folder skipped\n");
        ZOT::ZOTVECPTR<char*>* next = node->next;
        delete[] node->p;
        delete node;
        node = next;
    }
    return names;
}

int PROFILE::GetScore4Player(const char* player) {
    ZOT::LogDebug("4 name %s\n", player ? player : "");
    if (!player || !IsSafePlayerName(player)) return -1;
    const std::string path = adrdata + player + "/" + kSettingsFile;
    ZOT::LogDebug("Checking... %s\n", path.c_str());
    if (name != player && ZOT::ifile.CheckFileExist(path.c_str())) {
        ZOT::LogDebug("file exist\n");
        PUZZLE_PLAYER_PROFILE other;
        ClearRecord(other);
        if (!LoadPlayerRecord(path, other)) return -1;
        ZOT::LogDebug("NAME %s ADR %s SCORE %u\n", player, path.c_str(), other.score);
        return static_cast<int>(other.score);
    }
    if (name == player) return static_cast<int>(data->score);
    return -1;
}

void PROFILE::ShowPlayers() const {
    ZOT::LogDebug("adrdata %s\n", adrdata.c_str());
    for (const std::string& player : names) ZOT::LogDebug("name %s\n", player.c_str());
}

int PROFILE::CheckName(const char* player) {
    if (!player || !IsSafePlayerName(player)) return 0;
    return ZOT::ifile.CheckFileExist((adrdata + player).c_str()) ? 1 : 0;
}

}  // namespace GAME
