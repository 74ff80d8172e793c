#include "GAME/OBJECTS/SAVE_SUMMARY.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/OBJECTS/PUZZLE_PLAYER_NAME.h"
#include "ST/iFile.h"

namespace GAME {

namespace {

// The packs a puzzle's picture may come from.
bool IsImagePack(const std::string& pack) {
    for (const char* p : {C_NAME_PACK_IMAGE_SMAL, C_NAME_PACK_IMAGE_MED, C_NAME_PACK_IMAGE_BIG})
        if (pack == p) return true;
    return false;
}

bool PackHolds(const char* pack, const std::string& name) {
    const bool found = ZOT::ifile.ZipOpen(pack) == 1 && ZOT::ifile.ZipFindFile(name.c_str()) == 1;
    ZOT::ifile.ZipCloze();
    return found;
}

}  // namespace

SaveSummary ReadSaveSummary(const char* path) {
    SaveSummary s;
    pugi::xml_document doc;
    // The parser would take a folder's size as the file's and ask for memory
    // beyond any limit.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || !doc.load_file(path)) {
        s.fault = "Файл\nповреждён";
        return s;
    }
    const pugi::xml_node root = doc.first_child();
    if (std::strcmp(root.name(), "Save") != 0) {
        s.fault = "Это не\nсохранение";
        return s;
    }
    s.picture = root.attribute("ImgAdr").as_string();
    s.smallPicture = root.attribute("ImgSmAdr").as_string();
    s.pack = root.attribute("ImgPkAdr").as_string();
    s.min = root.attribute("Min").as_int();
    s.rot = root.attribute("rt").as_bool();
    s.joins = root.attribute("regCg").as_int();
    // A name with a separator or ".." could reach outside the pack's pictures.
    if (!IsSafePlayerName(s.picture) || !IsSafePlayerName(s.smallPicture) || !IsImagePack(s.pack))
        s.fault = "Неверная\nкартинка";
    else if (!PackHolds(s.pack.c_str(), s.picture) || !PackHolds(C_NAME_PACK_IMAGE_PREV, s.smallPicture))
        s.fault = "Картинка\nне найдена";
    else if (s.min < 1)
        s.fault = "Неверное\nчисло\nдеталей";
    return s;
}

int SavePercent(int joins, int pieces) {
    if (pieces < 2) return -1;
    const double p = static_cast<double>(joins) / (pieces - 1) * 100 + 0.5;
    return static_cast<int>(std::clamp(p, 0.0, 100.0));
}

}  // namespace GAME
