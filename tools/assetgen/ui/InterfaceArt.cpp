/*
 * Turns the picture table into encoded files. Each spec is drawn at its table size and checked
 * against that size. It is then encoded as JPEG at quality 90 when its name ends in ".jpg", and as
 * PNG otherwise.
 */
#include "InterfaceArt.h"

#include "Jpeg.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace assetgen::ui {

Image RenderInterfacePicture(const PictureSpec& spec)
{
    Image image = spec.draw(spec.width, spec.height);
    // A size mismatch stops the whole run, so no wrong-sized file is ever written.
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
        Image image = RenderInterfacePicture(spec);
        std::vector<uint8_t> bytes = spec.name.ends_with(".jpg") ? EncodeJpeg(image, 90) : EncodePng(image);
        out.push_back({spec.name, spec.pack, std::move(bytes), std::move(image)});
    }
    return out;
}

} // namespace assetgen::ui
