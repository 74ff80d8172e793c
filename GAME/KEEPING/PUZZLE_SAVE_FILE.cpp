/*
 * Reads and writes saved puzzles as XML. Reading fills a SAVE_FILE from the attributes of the Save
 * element and its Piece children, and lets RecountSave rebuild the counts from the pieces.
 * SaveFault then refuses the file when a value is out of range, and only after that is the picture
 * looked for. Writing sends a copy through the same recount and check, so it never puts down a
 * file that reading would refuse, and stores each field under the attribute name ReadHeader reads
 * it from.
 */
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/KEEPING/OWN_PICTURES.h"
#include "GAME/KEEPING/PICTURE_NAME.h"
#include "GAME/KEEPING/PUZZLEOPT.h"
#include "GAME/KEEPING/PUZZLE_SAVE_COUNTS.h"
#include "ST/AtomicFile.h"
#include "ST/SmallFile.h"
#include "ST/iFile.h"

namespace GAME {

namespace {

// Sets the reason only when the caller asked for one and returns false, so a refusal is a single
// return statement.
bool Refuse(std::string* reason, const char* why) {
    if (reason) *reason = why;
    return false;
}

// Seconds as far beyond any game as the counts are.
constexpr double kMaxSeconds = kMaxSaveCount;
// Pieces lie on the table or a little beyond it; a place far outside it could
// not even be turned into whole pixels.
constexpr float kMaxPlace = 1.0e6f;

// The ranges are inclusive: a count of exactly kMaxSaveCount passes, and one more does not.
bool Count(int v) { return v >= 0 && v <= kMaxSaveCount; }
bool Seconds(double v) { return v >= 0 && v <= kMaxSeconds; }  // false for NaN
bool Place(float v) { return std::fabs(v) <= kMaxPlace; }       // false for NaN

// True only when the name matches one of the four image pack names; a null constant is skipped
// rather than compared.
bool ImagePack(const std::string& pack) {
    for (const char* p : {C_NAME_PACK_IMAGE_PREV, C_NAME_PACK_IMAGE_SMAL, C_NAME_PACK_IMAGE_BIG, C_NAME_PACK_IMAGE_MED})
        if (p && pack == p) return true;
    return false;
}

// A missing attribute reads as pugixml's default (empty, 0 or false) rather than as an error;
// whether that value is acceptable is left to SaveFault.
void ReadHeader(const pugi::xml_node& root, SAVE_FILE& s) {
    s.imgAdr = root.attribute("ImgAdr").as_string();
    s.imgSmAdr = root.attribute("ImgSmAdr").as_string();
    s.packAdr = root.attribute("ImgPkAdr").as_string();
    s.minCount = root.attribute("Min").as_int();
    s.distort = root.attribute("distort").as_int();
    s.typeBorder = root.attribute("typeborder").as_bool() ? 1 : 0;
    s.fly = root.attribute("fly").as_bool();
    s.frame = root.attribute("frame").as_bool();
    s.regT = root.attribute("regT").as_double();
    s.regTa = root.attribute("regTa").as_double();
    s.regH = root.attribute("regH").as_int();
    s.regCg = root.attribute("regCg").as_int();
    s.regScore = root.attribute("regSc").as_int();
    s.regPafos = root.attribute("regPf").as_int();
    s.regBr = root.attribute("regBr").as_int();
    s.regF = root.attribute("regF").as_int();
    s.rotata = root.attribute("rt").as_bool();
    s.regGovno = root.attribute("regGVN").as_int() != 0;
    s.regGovno2 = root.attribute("regGVN2").as_int() != 0;
    s.regFastGlue = root.attribute("regFastGlue").as_int();
    s.regFinishP = root.attribute("regFinishP").as_int();
    s.res = root.attribute("regRes").as_int();
    s.tableW = root.attribute("tableW").as_float();
    s.tableH = root.attribute("tableH").as_float();
    s.cstr = root.attribute("cstr").as_int();
    // Only a numbered save beside the file itself: never a path elsewhere.
    s.origin = root.attribute("from").as_string();
    // Needs one to nine digits before ".pzl": "12.pzl" is kept, while "a/1.pzl" or ".pzl" alone is
    // cleared and so is not written back.
    const bool numbered = s.origin.size() > 4 && s.origin.size() <= 13 && s.origin.ends_with(".pzl") &&
                          std::all_of(s.origin.begin(), s.origin.end() - 4, [](char c) { return c >= '0' && c <= '9'; });
    if (!numbered) s.origin.clear();
}

// Why `s` cannot be a puzzle of this game, in the few short lines the saves
// tab shows; null when it can (whether its picture is still there aside).
const char* SaveFault(const SAVE_FILE& s) {
    // The checks run in order and the first that fails gives the reason: the picture names, then
    // the options, counts and times, and last each piece.
    if (!IsPictureName(s.imgAdr) || !IsPictureName(s.imgSmAdr) || (!s.OwnPicture() && !ImagePack(s.packAdr)))
        return "Неверная\nкартинка";
    if (s.minCount < 1 || s.minCount > kMaxMinCount || s.distort < 0 || s.distort > 100)
        return "Неверные\nнастройки";
    // A file is written only while the picture is still apart.
    if (s.regF < 2) return "Неверный\nсчёт сборки";
    for (const int count :
         {s.regH, s.regCg, s.regScore, s.regPafos, s.regBr, s.regF, s.regFastGlue, s.regFinishP, s.cstr})
        if (!Count(count)) return "Неверный\nсчёт сборки";
    if (!Seconds(s.regT) || !Seconds(s.regTa)) return "Неверное\nвремя";
    // The table size must also be non-negative, because Place alone lets negative values through
    // down to minus the limit.
    if (!Place(s.tableW) || !Place(s.tableH) || s.tableW < 0 || s.tableH < 0) return "Кусочек\nвне стола";
    for (const SAVED_PIECE& p : s.pieces) {
        if (!Place(p.x) || !Place(p.y)) return "Кусочек\nвне стола";
        if (p.turn < 0 || p.turn > 3) return "Неверный\nповорот";
        // Group 0 is a loose piece, so only negative groups are refused here; both callers run
        // RecountSave before this.
        if (p.group < 0) return "Неверная\nгруппа";
    }
    return nullptr;
}

void Put(pugi::xml_node& node, const char* name, double value) {
    char text[32];
    // %g keeps six significant digits, so 123.456789 is written as 123.457.
    std::snprintf(text, sizeof text, "%g", value);
    node.append_attribute(name) = text;
}

void Put(pugi::xml_node& node, const char* name, int value) { node.append_attribute(name) = value; }
void Put(pugi::xml_node& node, const char* name, bool value) { node.append_attribute(name) = value; }
void Put(pugi::xml_node& node, const char* name, const std::string& value) {
    node.append_attribute(name) = value.c_str();
}

}  // namespace

const char* const kPictureMissing = "Картинка\nне найдена";
const char* const kOwnPictureGone = "Картинка\nудалена";

bool PictureInPack(const std::string& pack, const std::string& name) {
    // The entry is loaded only to learn whether it exists; ZipClearData runs whether or not it was
    // found, so nothing of it stays held.
    const bool found = ZOT::ifile.ZipLoad(pack.c_str(), name.c_str(), C_PAS_IMAGE) == ZOT::iFile::ZipResult::Ok;
    ZOT::ifile.ZipClearData();
    return found;
}

bool ReadSaveFile(const std::string& path, SAVE_FILE& out, std::string* reason) {
    pugi::xml_document doc;
    if (!ZOT::LoadXmlFile(doc, path)) return Refuse(reason, "Файл\nповреждён");
    const pugi::xml_node root = doc.child("Save");
    if (!root) return Refuse(reason, "Это не\nсохранение");
    SAVE_FILE s;
    ReadHeader(root, s);
    // Pieces are kept in file order, which the pieces field takes as grid order; any nonzero BK
    // becomes 1.
    for (const pugi::xml_node& p : root.children("Piece"))
        s.pieces.push_back({p.attribute("posx").as_float(), p.attribute("posy").as_float(), p.attribute("trt").as_int(),
                            p.attribute("nstr").as_int(), p.attribute("BK").as_int() != 0 ? 1 : 0});
    // Recounted before the check, so SaveFault judges the counts the pieces tell rather than the
    // ones the header claims.
    RecountSave(s);
    if (const char* fault = SaveFault(s)) return Refuse(reason, fault);
    if (s.OwnPicture()) {
        // An own picture is named without its folder.
        const std::string dir = OwnPicturesDir(std::filesystem::path(path).parent_path().string() + "/");
        s.imgAdr = dir + s.imgAdr;
        s.imgSmAdr = dir + s.imgSmAdr;
        if (!ZOT::ifile.CheckFileExist(s.imgAdr.c_str())) return Refuse(reason, kOwnPictureGone);
        // The picture must first exist and then pass CheckOwnPicture, and each failure gives its
        // own reason.
        if (CheckOwnPicture(s.imgAdr) != OwnAdd::Added) return Refuse(reason, chTEXT_SAVE_PICTURE_DAMAGED);
    } else if (!PictureInPack(s.packAdr, s.imgAdr)) {
        return Refuse(reason, kPictureMissing);
    }
    // `out` is assigned only here, so every refusal above leaves it as it was.
    out = std::move(s);
    return true;
}

int SavePercent(int joins, int pieces) {
    if (pieces < 2) return -1;
    // Rounded to the nearest whole percent and clamped: 3 joins of 5 pieces give 3 / 4 * 100 + 0.5
    // = 75.5, so 75; more joins than pieces - 1 still give 100.
    const double p = static_cast<double>(joins) / (pieces - 1) * 100 + 0.5;
    return static_cast<int>(std::clamp(p, 0.0, 100.0));
}

bool WriteSaveFile(const std::string& path, const SAVE_FILE& puzzle) {
    // Written as it will be read, and not at all when the reader would refuse
    // it: an earlier file stays rather than a puzzle being lost.
    SAVE_FILE s = puzzle;
    RecountSave(s);
    if (const char* fault = SaveFault(s)) {
        std::printf("%s not written: %s\n", path.c_str(), fault);
        return false;
    }
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Save");
    Put(root, "ImgAdr", s.imgAdr);
    Put(root, "ImgSmAdr", s.imgSmAdr);
    Put(root, "ImgPkAdr", s.packAdr);
    // A constant attribute that ReadHeader does not read back.
    Put(root, "ImgPss", std::string("9063"));
    Put(root, "Min", s.minCount);
    Put(root, "distort", s.distort);
    Put(root, "typeborder", s.typeBorder);
    Put(root, "fly", s.fly);
    Put(root, "frame", s.frame);
    Put(root, "regT", s.regT);
    Put(root, "regTa", s.regTa);
    Put(root, "regH", s.regH);
    Put(root, "regCg", s.regCg);
    Put(root, "regSc", s.regScore);
    Put(root, "regPf", s.regPafos);
    Put(root, "regBr", s.regBr);
    Put(root, "regF", s.regF);
    Put(root, "rt", s.rotata);
    Put(root, "regGVN", s.regGovno ? 1 : 0);
    Put(root, "regGVN2", s.regGovno2 ? 1 : 0);
    Put(root, "regFastGlue", s.regFastGlue);
    Put(root, "regFinishP", s.regFinishP);
    Put(root, "regRes", s.res);
    Put(root, "tableW", static_cast<double>(s.tableW));
    Put(root, "tableH", static_cast<double>(s.tableH));
    Put(root, "cstr", s.cstr);
    // Left out when empty, so reading the file back gives an empty origin as well.
    if (!s.origin.empty()) Put(root, "from", s.origin);
    for (const SAVED_PIECE& p : s.pieces) {
        pugi::xml_node node = root.append_child("Piece");
        Put(node, "posx", static_cast<double>(p.x));
        Put(node, "posy", static_cast<double>(p.y));
        Put(node, "trt", p.turn);
        Put(node, "nstr", p.group);
        Put(node, "BK", p.pocket);
    }
    return ZOT::SaveXmlAtomically(doc, path, "\t", pugi::format_default);
}

std::string FreeSavePath(const std::string& dir) {
    // Counts up from 1 and returns the first name not on disk: with 1.pzl and 2.pzl present the
    // result is dir + "3.pzl", and a gap such as a missing 1.pzl is filled first.
    for (int n = 1;; ++n) {
        const std::string path = dir + std::to_string(n) + ".pzl";
        if (!ZOT::ifile.CheckFileExist(path.c_str())) return path;
    }
}

}  // namespace GAME
