// Makes the game's puzzle pictures, thumbnails, puzzle list and sounds.
// Usage: assetgen OUTPUT_FOLDER

#include "Catalogue.h"
#include "ContactSheet.h"
#include "Parallel.h"
#include "PuzzleList.h"
#include "Sounds.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

bool WriteFile(const fs::path& path, const void* data, size_t size)
{
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) { return WriteFile(path, bytes.data(), bytes.size()); }

class Stopwatch {
public:
    double Lap()
    {
        const auto now = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return s;
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

struct RenderedPicture {
    double seconds = 0.0;
    std::vector<uint8_t> picturePng;
    std::vector<uint8_t> previewPng;
    Image preview;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    std::error_code ec;
    for (const char* sub : {"pictures", "previews", "sounds"})
        fs::create_directories(out / sub, ec);

    Stopwatch total, step;
    const std::vector<PuzzleCategory> catalogue = MakePuzzleCatalogue();
    std::vector<const PuzzlePicture*> all;
    for (const PuzzleCategory& c : catalogue)
        for (const PuzzlePicture& p : c.pictures)
            all.push_back(&p);

    std::vector<RenderedPicture> rendered(all.size());
    ParallelFor(all.size(), [&](size_t i) {
        Stopwatch watch;
        const Image picture = RenderPicture(*all[i]);
        rendered[i].seconds = watch.Lap();
        rendered[i].preview = RenderPreview(picture);
        rendered[i].picturePng = EncodePng(picture);
        rendered[i].previewPng = EncodePng(rendered[i].preview);
    });
    bool ok = true;
    for (size_t i = 0; i < all.size(); ++i) {
        ok &= WriteFile(out / "pictures" / all[i]->picture, rendered[i].picturePng);
        ok &= WriteFile(out / "previews" / all[i]->preview, rendered[i].previewPng);
        std::printf("  %-28s %4dx%-4d %5.2f s  %7zu bytes\n", all[i]->picture.c_str(), all[i]->width, all[i]->height,
                    rendered[i].seconds, rendered[i].picturePng.size());
    }
    std::printf("pictures: %zu pictures with thumbnails in %.2f s\n", all.size(), step.Lap());

    const std::string list = MakePuzzleList(catalogue);
    ok &= WriteFile(out / "pzls.xml", list.data(), list.size());
    std::vector<std::vector<Image>> previews;
    size_t k = 0;
    for (const PuzzleCategory& c : catalogue) {
        previews.emplace_back();
        for (size_t i = 0; i < c.pictures.size(); ++i)
            previews.back().push_back(std::move(rendered[k++].preview));
    }
    ok &= WriteFile(out / "preview-puzzles.png", EncodePng(MakeContactSheet(catalogue, previews)));
    std::printf("puzzle list and contact sheet in %.2f s\n", step.Lap());

    size_t soundBytes = 0;
    for (const SoundAsset& s : MakeSounds()) {
        ok &= !s.ogg.empty() && WriteFile(out / "sounds" / s.file, s.ogg);
        soundBytes += s.ogg.size();
    }
    std::printf("sounds: 27 Ogg Vorbis files, %zu bytes, in %.2f s\n", soundBytes, step.Lap());

    std::printf("all done in %.2f s\n", total.Lap());
    return ok ? 0 : 1;
}
