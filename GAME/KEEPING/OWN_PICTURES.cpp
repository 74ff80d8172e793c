/*
 * Keeps the player's own pictures in a folder under the player's folder, each as a fitted JPEG
 * "<stem>.jpg" with a smaller thumbnail "<stem>.mini.jpg". Adding reads and checks the source,
 * flattens it on white, shrinks it into the box and again to thumbnail size, picks a free stem
 * from the source's file name, then writes the thumbnail and the picture. Listing returns only
 * pictures that have a thumbnail, oldest write first, and removing deletes the picture before its
 * thumbnail. Each refusal is an OwnAdd value that OwnAddMessage turns into text for the player.
 */
#include "GAME/KEEPING/OWN_PICTURES.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/KEEPING/PICTURE_NAME.h"
#include "ST/AtomicFile.h"
#include "gfx/ZOTGL/ImageDecode.h"
#include "gfx/ZOTGL/ImageEncode.h"
#include "gfx/ZOTGL/ImageScale.h"
#include "gfx/ZOTGL/PictureFormat.h"
#include "ST/Log.h"

namespace fs = std::filesystem;

namespace GAME {

namespace {

constexpr std::string_view kPictureExt = ".jpg";
constexpr std::string_view kThumbExt = ".mini.jpg";
// The cap is in bytes, not letters: a two-byte letter counts twice.
constexpr std::size_t kMaxStemBytes = 48;
// Photos keep their look at a small fraction of the size of a lossless copy.
constexpr int kPictureQuality = 92;
constexpr int kThumbQuality = 90;

// The length of the UTF-8 sequence starting `s`, or 0 when it is not a whole,
// shortest-form sequence of a character that may stand in a file name.
std::size_t LetterLength(std::string_view s) {
    const auto b = static_cast<unsigned char>(s[0]);
    // A lead byte F0–F4 starts four bytes, E0–EF three and C2–DF two. Continuation bytes, C0, C1
    // and F5 and above give 0.
    const std::size_t n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xC2 && b <= 0xDF ? 2 : 0;
    // A sequence cut short by the end of the name gives 0.
    if (n == 0 || s.size() < n) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return 0;
    // Reading s[1] is only reached once the size check guarantees at least two bytes. For example,
    // C3 A9 gives 2, while C2 85 and ED A0 80 give 0.
    const auto b1 = static_cast<unsigned char>(s[1]);
    // Overlong forms, surrogates, beyond Unicode, and the C1 control characters.
    if ((b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 >= 0xA0) || (b == 0xF0 && b1 < 0x90) ||
        (b == 0xF4 && b1 >= 0x90) || (b == 0xC2 && b1 < 0xA0))
        return 0;
    return n;
}

// The first "<stem>.jpg", "<stem> 2.jpg", ... of `dir` with neither file taken.
std::string FreeStem(const fs::path& dir, const std::string& stem) {
    // Counting starts at 2 after the bare stem: "cat", "cat 2", "cat 3". The loop runs until a
    // number has both names free, so a leftover thumbnail is never reused.
    for (int n = 1;; ++n) {
        const std::string s = n == 1 ? stem : stem + " " + std::to_string(n);
        const auto taken = [&](std::string_view ext) {
            std::error_code ec;
            return fs::exists(dir / (s + std::string(ext)), ec);
        };
        if (!taken(kPictureExt) && !taken(kThumbExt)) return s;
    }
}

bool Write(const fs::path& path, const ZOT::DecodedImage& img, int quality) {
    std::string bytes;
    // The image is encoded in memory and then written atomically; false if either step fails.
    return ZOT::EncodeJpeg(img, quality, bytes) && ZOT::WriteFileAtomically(path.string(), bytes);
}

// A picture that decodes and keeps a playable shorter side once fitted in
// `box`, or why it is refused.
OwnAdd Read(const std::string& source, ZST::iPOINT box, ZOT::DecodedImage& img) {
    std::string file;
    // A file too long to read counts as too big; an unreadable or irregular file counts as
    // unreadable.
    switch (ZOT::ReadImageFile(source.c_str(), file)) {
        case ZOT::FileRead::Ok: break;
        case ZOT::FileRead::TooLong: return OwnAdd::TooBig;
        case ZOT::FileRead::Unreadable:
        case ZOT::FileRead::NotRegular: return OwnAdd::Unreadable;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    // The kind comes from the content bytes, not from the file name.
    if (ZOT::PictureKindOf(bytes, file.size()) == ZOT::PictureKind::None) return OwnAdd::NotPicture;
    int w = 0, h = 0;
    // Only the header is read here; the full decode comes after every size check passes.
    if (!ZOT::ReadImageInfo(bytes, file.size(), w, h) || w <= 0 || h <= 0) return OwnAdd::Damaged;
    if (!ZOT::PictureSizeAllowed(w, h)) return OwnAdd::TooBig;
    // TooSmall judges the source as it is, and TooNarrow judges it after fitting into `box`, so a
    // thin strip can pass the first and fail the second.
    if (std::min(w, h) < kOwnMinSide) return OwnAdd::TooSmall;
    const ZOT::FittedSize kept = ZOT::FitInside(w, h, box.x, box.y);
    if (std::min(kept.w, kept.h) < kOwnMinSide) return OwnAdd::TooNarrow;
    return ZOT::DecodeImage(bytes, file.size(), img) ? OwnAdd::Added : OwnAdd::Damaged;
}

}  // namespace

// kOwnFolder is appended directly, so `playerDir` must end with a separator; the result ends with
// "/".
std::string OwnPicturesDir(const std::string& playerDir) { return playerDir + kOwnFolder + "/"; }

ZST::iPOINT OwnPictureBox(int w, int h) {
    // Each side is taken at 78% and truncated: 1920 x 1080 gives 1497 x 842.
    const auto part = [](int side) { return static_cast<int>(static_cast<float>(side) * 0.78f); };
    return ZST::iPOINT(part(w), part(h));
}

std::string OwnStem(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Only the last extension is dropped ("a.b.png" becomes "a.b", later "a_b"). A name starting
    // with its only dot, like ".hidden", is kept whole.
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    std::string stem;
    for (std::size_t i = 0; i < name.size();) {
        const char c = name[i];
        const auto b = static_cast<unsigned char>(c);
        // ASCII bytes are one letter each; other bytes go through LetterLength.
        std::size_t n = b < 0x80 ? 1 : LetterLength(name.substr(i));
        std::string_view keep = name.substr(i, n);
        // An ASCII byte other than a letter, digit, '-', '_' or space becomes '_', including any
        // remaining dot.
        if (b < 0x80 && !std::isalnum(b) && c != '-' && c != '_' && c != ' ') keep = "_";
        // A byte that starts no valid sequence is replaced by a single '_', and scanning resumes
        // at the next byte.
        if (n == 0) {
            keep = "_";
            n = 1;
        }
        // The scan stops before a letter that would pass 48 bytes, so a multibyte letter is never
        // split.
        if (stem.size() + keep.size() > kMaxStemBytes) break;
        stem += keep;
        i += n;
    }
    const auto edge = [](char c) { return c == ' ' || c == '_'; };
    while (!stem.empty() && edge(stem.back())) stem.pop_back();
    // Spaces and underscores are trimmed from both ends: "  my photo!" becomes "  my photo_" and
    // then "my photo".
    stem.erase(stem.begin(), std::find_if_not(stem.begin(), stem.end(), edge));
    // A name with nothing left gets the fixed default stem.
    return stem.empty() ? "картинка" : stem;
}

OwnAdd AddOwnPicture(const std::string& playerDir, const std::string& source, ZST::iPOINT box, OwnPicture* added) {
    ZOT::DecodedImage img;
    if (const OwnAdd why = Read(source, box, img); why != OwnAdd::Added) return why;
    // Flattening happens once, before shrinking. The thumbnail is shrunk from the kept image, not
    // from the source.
    ZOT::FlattenOnWhite(img);
    const ZOT::DecodedImage kept = ZOT::ShrinkToFit(img, box.x, box.y);
    const ZOT::DecodedImage thumb = ZOT::ShrinkToFit(kept, kOwnThumbSide, kOwnThumbSide);
    const fs::path dir = fs::path(OwnPicturesDir(playerDir));
    std::error_code ec;
    // A failure here is not checked on its own; it surfaces when writing, as NotWritten.
    fs::create_directories(dir, ec);
    const std::string stem = FreeStem(dir, OwnStem(source));
    OwnPicture p{(dir / (stem + std::string(kPictureExt))).string(), (dir / (stem + std::string(kThumbExt))).string()};
    // The thumbnail's name, the longer of the two, must pass IsPictureName, or nothing is written.
    if (!IsPictureName(stem + std::string(kThumbExt))) return OwnAdd::NotWritten;
    // The thumbnail first: the book lists a picture only once it has one.
    if (!Write(p.thumbnail, thumb, kThumbQuality) || !Write(p.picture, kept, kPictureQuality)) {
        // Removing the thumbnail keeps the pair out of the book, whichever of the two writes
        // failed.
        fs::remove(p.thumbnail, ec);
        return OwnAdd::NotWritten;
    }
    ZOT::LogDebug("Own picture %s added as %s (%ix%i)\n", source.c_str(), p.picture.c_str(), kept.w, kept.h);
    // `added` may be null when the caller only needs the result.
    if (added) *added = std::move(p);
    return OwnAdd::Added;
}

OwnAdd CheckOwnPicture(const std::string& path) {
    ZOT::DecodedImage img;
    // A kept picture is already fitted: it is checked at its own size.
    return Read(path, ZST::iPOINT(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()), img);
}

std::vector<OwnPicture> ListOwnPictures(const std::string& playerDir) {
    std::vector<std::pair<fs::file_time_type, OwnPicture>> found;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(OwnPicturesDir(playerDir)), ec)) {
        const std::string name = e.path().filename().string();
        // Thumbnails end with ".jpg" too, so they are skipped explicitly.
        if (!e.is_regular_file(ec) || !name.ends_with(kPictureExt) || name.ends_with(kThumbExt)) continue;
        const std::string stem = name.substr(0, name.size() - kPictureExt.size());
        const fs::path thumb = e.path().parent_path() / (stem + std::string(kThumbExt));
        // A picture without its thumbnail is not listed.
        if (!fs::is_regular_file(thumb, ec)) continue;
        found.emplace_back(e.last_write_time(ec), OwnPicture{e.path().string(), thumb.string()});
    }
    // Oldest first; pictures with equal times are ordered by path, so the order is the same on
    // every run.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.picture < b.second.picture;
    });
    std::vector<OwnPicture> pictures;
    for (auto& f : found) pictures.push_back(std::move(f.second));
    return pictures;
}

bool RemoveOwnPicture(const OwnPicture& p) {
    std::error_code ec;
    fs::remove(fs::path(p.picture), ec);
    // Success rests only on the picture being gone: a picture already missing counts as removed,
    // and a thumbnail that stays is ignored.
    if (fs::exists(fs::path(p.picture), ec)) return false;
    fs::remove(fs::path(p.thumbnail), ec);
    return true;
}

const char* OwnAddMessage(OwnAdd result) {
    switch (result) {
        case OwnAdd::Added: return nullptr;
        case OwnAdd::Unreadable: return chTEXT_OWN_UNREADABLE;
        case OwnAdd::NotPicture: return chTEXT_OWN_NOT_PICTURE;
        case OwnAdd::TooSmall: return chTEXT_OWN_TOO_SMALL;
        case OwnAdd::TooNarrow: return chTEXT_OWN_TOO_NARROW;
        case OwnAdd::TooBig: return chTEXT_OWN_TOO_BIG;
        case OwnAdd::Damaged: return chTEXT_OWN_DAMAGED;
        case OwnAdd::NotWritten: return chTEXT_OWN_NOT_WRITTEN;
    }
    // A value outside the enum returns null, like Added.
    return nullptr;
}

}  // namespace GAME
