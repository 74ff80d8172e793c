// The name an own picture is kept under comes from the original's name but can
// never reach outside the folder or hide another file type.
#include <gtest/gtest.h>

#include <string>

#include "GAME/KEEPING/OWN_PICTURES.h"
#include "GAME/KEEPING/PICTURE_NAME.h"

TEST(OwnStem, KeepsLettersOfAnyScriptAndNothingThatCouldMislead) {
    struct Case {
        const char* path;
        const char* stem;
    };
    const Case cases[] = {
        {"/home/анна/Фото/дача.jpg", "дача"},
        {"Море 2023-07_утро.PNG", "Море 2023-07_утро"},
        {"../../etc/passwd", "passwd"},
        {"/tmp/a.b.c.jpeg", "a_b_c"},
        {"/tmp/.hidden", "hidden"},
        {"/tmp/x\\y:z*?.png", "x_y_z"},
        {"/tmp/\x01\x02\x7f.png", "картинка"},
        {"/tmp/\xff\xfe\xc0\xaf.jpg", "картинка"},  // broken and overlong UTF-8
        {"/tmp/\xff\x80\x80" "a\xc2\x85" "b.jpg", "a__b"},  // no lead byte; a C1 control
        {"/tmp/", "картинка"},
        {"", "картинка"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string stem = GAME::OwnStem(c.path);
        EXPECT_EQ(stem, c.stem);
        EXPECT_TRUE(GAME::IsPictureName(stem + ".mini.jpg"));
    }
}

TEST(OwnStem, ALongNameIsCutBetweenLetters) {
    std::string name;
    for (int i = 0; i < 40; ++i) name += "ж";  // two bytes each
    const std::string stem = GAME::OwnStem("/tmp/x" + name + ".jpg");
    EXPECT_LE(stem.size(), 48u);
    EXPECT_EQ(stem, "x" + name.substr(0, 46));
}
