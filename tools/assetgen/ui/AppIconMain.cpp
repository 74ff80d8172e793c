// Draws the game's desktop icon at every size into an icon theme folder.
// Usage: assetgen_icons THEME_FOLDER NAME

#include "AppIcon.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s THEME_FOLDER NAME\n", argv[0]);
        return 2;
    }
    return assetgen::ui::WriteAppIcons(argv[1], argv[2]) ? 0 : 1;
}
