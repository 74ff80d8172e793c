#include "InterfaceArt.h"

#include "Jpeg.h"

#include <cstdio>
#include <cstdlib>

namespace assetgen::ui {

namespace {

bool EndsWith(const std::string& s, const char* tail)
{
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

} // namespace

Image RenderInterfacePicture(const PictureSpec& spec)
{
    Image image = spec.draw(spec.width, spec.height);
    if (image.width != spec.width || image.height != spec.height) {
        // A drawing that disagrees with the table would shift the game's layout.
        std::fprintf(stderr, "%s: drawn %dx%d, table says %dx%d\n", spec.name.c_str(), image.width, image.height,
                     spec.width, spec.height);
        std::abort();
    }
    return image;
}

std::vector<GeneratedPicture> MakeInterfaceArt()
{
    std::vector<GeneratedPicture> out;
    for (const PictureSpec& spec : InterfacePictures()) {
        const Image image = RenderInterfacePicture(spec);
        out.push_back({spec.name, spec.pack, EndsWith(spec.name, ".jpg") ? EncodeJpeg(image, 90) : EncodePng(image)});
    }
    return out;
}

} // namespace assetgen::ui
