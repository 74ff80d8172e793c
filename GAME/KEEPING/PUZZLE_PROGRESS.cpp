#include "GAME/KEEPING/PUZZLE_PROGRESS.h"

#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <system_error>

#include "GAME/KEEPING/PICTURE_NAME.h"
#include "GAME/KEEPING/PUZZLEOPT.h"
#include "ST/AtomicFile.h"
#include "ST/SmallFile.h"
#include "gfx/ZOTGL/TextureStore.h"

namespace GAME {

namespace fs = std::filesystem;

namespace {

// A play time no game reaches; it could not even be counted in whole seconds.
constexpr float kMaxSeconds = 1.0e9f;
// The file is its root and the results in it. Nodes nested far deeper are no
// file of the game's, and writing them back indented would take room growing
// with the square of their depth.
constexpr int kMaxNesting = 16;
// More pieces than any cut has: at most kMaxMinCount along a picture's shorter
// side, and along the longer one no more than the largest picture has pixels.
constexpr long long kMaxPieces = static_cast<long long>(kMaxMinCount) * ZOT::TextureStore::kMaxSide;

// The file's "root", or an empty node when it is missing or unreadable.
pugi::xml_node LoadRoot(pugi::xml_document& doc, const std::string& path) {
    if (!ZOT::LoadXmlFile(doc, path)) return {};
    return doc.child("root");
}

// What the boards can show: a picture of the preview pack, pieces and a time
// that a game can have.
bool Usable(const PROGRESS_ITEM& item) {
    return IsPictureName(item.face) && item.count >= 0 && item.count <= kMaxPieces && item.time >= 0 &&
           item.time <= kMaxSeconds;
}

// Whether nodes nest more than `most` deep in `doc`, its root the first;
// walked without recursion, whatever the depth.
bool NestedBeyond(const pugi::xml_document& doc, int most) {
    int depth = 1;
    for (pugi::xml_node n = doc.first_child(); n;) {
        if (pugi::xml_node child = n.first_child()) {
            if (++depth > most) return true;
            n = child;
            continue;
        }
        while (n && !n.next_sibling()) {
            n = n.parent();
            --depth;
        }
        if (n) n = n.next_sibling();
    }
    return false;
}

bool MoveAside(const std::string& path) {
    std::error_code ec;
    for (int n = 0;; ++n) {
        const std::string aside = path + ".damaged" + (n ? std::to_string(n) : "");
        if (fs::exists(aside, ec)) continue;
        if (ec) return false;
        fs::rename(path, aside, ec);
        if (!ec) std::printf("unreadable %s kept as %s\n", path.c_str(), aside.c_str());
        return !ec;
    }
}

}  // namespace

bool ProgressExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::vector<PROGRESS_ITEM> ReadProgress(const std::string& path) {
    pugi::xml_document doc;
    std::vector<PROGRESS_ITEM> items;
    for (pugi::xml_node e : LoadRoot(doc, path).children("element")) {
        PROGRESS_ITEM item{e.attribute("face").as_string(), e.attribute("score").as_int(),
                           e.attribute("count").as_int(), e.attribute("rotata").as_bool(),
                           e.attribute("time").as_float()};
        if (!Usable(item)) {
            std::printf("%s: a result of \"%s\" left out\n", path.c_str(), item.face.c_str());
            continue;
        }
        // No game scores below nothing; the rest of such a result is still good.
        if (item.score < 0) {
            std::printf("%s: the score of \"%s\" read as 0\n", path.c_str(), item.face.c_str());
            item.score = 0;
        }
        items.push_back(std::move(item));
    }
    return items;
}

bool WasCollected(const std::string& path, const char* face) {
    pugi::xml_document doc;
    return LoadRoot(doc, path).find_child_by_attribute("element", "face", face);
}

bool AppendProgress(const std::string& path, const PROGRESS_ITEM& item) {
    pugi::xml_document doc;
    pugi::xml_node root = LoadRoot(doc, path);
    if (!root || NestedBeyond(doc, kMaxNesting)) {
        if (ProgressExists(path) && !MoveAside(path)) return false;
        // The results of a file too deep to write back start the new one.
        pugi::xml_document fresh;
        pugi::xml_node kept = fresh.append_child("root");
        for (pugi::xml_node e : root.children("element")) {
            pugi::xml_node copy = kept.append_child("element");
            for (pugi::xml_attribute a : e.attributes()) copy.append_copy(a);
        }
        doc.reset(fresh);
        root = doc.child("root");
    }
    pugi::xml_node e = root.append_child("element");
    e.append_attribute("face") = item.face.c_str();
    e.append_attribute("score") = item.score;
    e.append_attribute("count") = item.count;
    e.append_attribute("rotata") = item.rotata;
    char time[32];
    std::snprintf(time, sizeof time, "%g", static_cast<double>(item.time));
    e.append_attribute("time") = time;
    return ZOT::SaveXmlAtomically(doc, path, "\t", pugi::format_default);
}

}  // namespace GAME
