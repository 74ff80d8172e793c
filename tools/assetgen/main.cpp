// Makes the whole game directory from code: puzzle pictures and thumbnails,
// interface art, fonts, sounds, the puzzle list and the tables, packed as the
// game reads them; and a contact sheet of every picture for review.
// Usage: assetgen GAME_FOLDER CONTACT_SHEET.png

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "ContactSheet.h"
#include "GameDirectory.h"
#include "GameTables.h"
#include "InterfaceArt.h"
#include "InterfaceSheet.h"
#include "Fonts.h"
#include "Parallel.h"
#include "PuzzleList.h"
#include "Sounds.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Each Lap returns the seconds since construction or since the previous Lap, then restarts the
// count. main laps step after every stage and laps total only once, at the end.
class Stopwatch {
public:
    double Lap() {
        const auto now = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return s;
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

struct RenderedPicture {
    std::vector<uint8_t> picturePng;
    std::vector<uint8_t> previewPng;
    Image preview;
};

// Pictures to the small-image pack, thumbnails to the preview pack; returns the
// thumbnails for the contact sheet, per category.
std::vector<std::vector<Image>> AddPuzzlePictures(const std::vector<PuzzleCategory>& catalogue, GameDirectory& dir) {
    // Pointers into the catalogue flatten the category and picture order, so each picture gets one
    // slot. The catalogue is const and outlives this function, so the pointers stay valid.
    std::vector<const PuzzlePicture*> all;
    for (const PuzzleCategory& c : catalogue)
        for (const PuzzlePicture& p : c.pictures) all.push_back(&p);
    std::vector<RenderedPicture> rendered(all.size());
    // Each call writes only rendered[i], so calls for different pictures share no output.
    ParallelFor(all.size(), [&](size_t i) {
        const Image picture = RenderPicture(*all[i]);
        rendered[i].preview = RenderPreview(picture);
        rendered[i].picturePng = EncodePng(picture);
        rendered[i].previewPng = EncodePng(rendered[i].preview);
    });
    std::vector<std::vector<Image>> previews;
    // k walks the catalogue in the same category-then-picture order that built `all`, so it lines
    // up with the rendered slots.
    size_t k = 0;
    for (const PuzzleCategory& c : catalogue) {
        previews.emplace_back();
        for (const PuzzlePicture& p : c.pictures) {
            dir.Add("low", p.picture, rendered[k].picturePng);
            dir.Add("pre", p.preview, rendered[k].previewPng);
            // The thumbnail is moved out because the pack already holds its encoded bytes.
            previews.back().push_back(std::move(rendered[k++].preview));
        }
    }
    return previews;
}

// One review sheet: the puzzle thumbnails above the interface pictures.
Image StackSheets(const Image& top, const Image& bottom) {
    Image sheet;
    sheet.width = std::max(top.width, bottom.width);
    sheet.height = top.height + bottom.height;
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, 0xFF2A2C30u);
    auto paste = [&sheet](const Image& part, int y0) {
        for (int y = 0; y < part.height; ++y)
            std::copy_n(part.pixels.begin() + static_cast<ptrdiff_t>(y) * part.width, part.width,
                        sheet.pixels.begin() + static_cast<ptrdiff_t>(y0 + y) * sheet.width);
    };
    paste(top, 0);
    paste(bottom, top.height);
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GAME_FOLDER CONTACT_SHEET.png\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    std::error_code ec;
    // The error-code overload does not throw, and an existing folder is accepted.
    fs::create_directories(root, ec);
    GameDirectory dir(root);
    Stopwatch total, step;

    const std::vector<PuzzleCategory> catalogue = MakePuzzleCatalogue();
    // The thumbnails are kept for the contact sheet built near the end.
    const std::vector<std::vector<Image>> previews = AddPuzzlePictures(catalogue, dir);
    std::printf("puzzle pictures and thumbnails: %.2f s\n", step.Lap());

    // Drawn once: the packs take the encoded bytes, the review sheet the pictures.
    const std::vector<ui::GeneratedPicture> interfaceArt = ui::MakeInterfaceArt();
    for (const ui::GeneratedPicture& p : interfaceArt) dir.Add(p.pack, p.name, p.bytes);
    std::printf("interface art: %.2f s\n", step.Lap());

    for (const fonts::GeneratedFile& f : fonts::MakeFonts()) dir.Add("fonts", f.name, f.bytes);
    std::printf("fonts: %.2f s\n", step.Lap());

    for (const SoundAsset& s : MakeSounds()) dir.Add("music", s.file, s.ogg);
    std::printf("sounds: %.2f s\n", step.Lap());

    // An empty pack name is listed as "(folder)" in the size report below.
    dir.Add("", "pzls.xml", MakePuzzleList(catalogue));
    // ok is combined with &= instead of returning early, so the tables and the sheet are still
    // written when an earlier write fails.
    bool ok = dir.Write();
    std::vector<std::string> categoryNames;
    for (const PuzzleCategory& c : catalogue) categoryNames.push_back(c.name);
    ok &= WriteGameTables(root, ui::kGameTitle, categoryNames);
    const Image sheet = StackSheets(MakeContactSheet(catalogue, previews), ui::MakeInterfaceSheet(interfaceArt));
    ok &= WritePng(argv[2], sheet);
    std::printf("packs, tables and contact sheet: %.2f s\n", step.Lap());

    for (const auto& [pack, bytes] : dir.Sizes())
        std::printf("  %-10s %8.2f MB\n", pack.empty() ? "(folder)" : pack.c_str(), bytes / 1048576.0);
    std::printf("game data made in %.2f s\n", total.Lap());
    // Exit code 0 means every write succeeded, 1 means some write failed, and 2 is the usage error
    // above.
    return ok ? 0 : 1;
}
