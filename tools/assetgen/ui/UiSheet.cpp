// Draws every interface picture on one neutral sheet (/tmp/ui-sheet.png, or the
// path given) and a specimen of every font (/tmp/font-sheet.png), so the whole
// set can be judged at a glance, and screens laid out with them (/tmp/menu-*.png,
// /tmp/settings-1024.png, /tmp/trophies-1024.png, /tmp/play-1024.png,
// /tmp/loading-1024.png, /tmp/win-1024.png). A third argument keeps only the pictures whose
// name or pack contains it.

#include "FontSpecimen.h"
#include "InterfaceArt.h"
#include "InterfaceSheet.h"
#include "ScreenMock.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace assetgen;
using namespace assetgen::ui;

int main(int argc, char** argv)
{
    const std::string path = argc > 1 ? argv[1] : "/tmp/ui-sheet.png";
    const std::string only = argc > 2 ? argv[2] : "";
    size_t count = 0;
    const std::vector<uint8_t> png = EncodePng(MakeInterfaceSheet(MakeInterfaceArt(), only, &count));
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool ok = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
    if (file)
        std::fclose(file);
    std::printf("%s: %zu pictures\n", path.c_str(), count);
    const bool fontsOk = WriteFontSpecimen("/tmp/font-sheet.png");
    const bool mockOk = WriteMenuMock("/tmp/menu-1024.png", 1024, 768) && WriteMenuMock("/tmp/menu-1920.png", 1920, 1080) &&
                        WriteSettingsMock("/tmp/settings-1024.png", 1024, 768) &&
                        WriteTrophyMock("/tmp/trophies-1024.png", 1024, 768) &&
                        WritePlayMock("/tmp/play-1024.png", 1024, 768) &&
                        WriteLoadingMock("/tmp/loading-1024.png", 1024, 768) && WriteWinMock("/tmp/win-1024.png", 1024, 768);
    return ok && fontsOk && mockOk ? 0 : 1;
}
