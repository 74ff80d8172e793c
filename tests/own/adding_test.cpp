// Pictures handed to the game from outside: which are added to the player's own
// pictures, at what size, and what the player is told about the others.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/MENU/OWN_TAB.h"
#include "GAME/MENU/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/WIDGETS/PUZZLE_QUESTION.h"
#include "tests/own/OwnGame.h"
#include "tests/support/TempDir.h"

using GAME::PUZZLE;
namespace fs = std::filesystem;

TEST_F(OwnGame, DroppedPicturesAreKeptShrunkWithThumbnailsOrExplained) {
    PUZZLE& c = controller();
    // A PNG good enough to be damaged: its header stays, its pictures data goes.
    const std::string png = testsupport::ReadBytes(MakePicture("whole.png", 300, 300, Format::Png));
    // The same PNG claiming 9000 x 9000 pixels: more than the game decodes.
    std::string huge = png;
    for (const int at : {16, 20}) huge.replace(at, 4, std::string("\0\0\x23\x28", 4));
    struct Case {
        std::string path;
        char* const* told;  // null: added
        int keptW = 0, keptH = 0;
    };
    const Case cases[] = {
        {MakePicture("дача у реки.jpg", 3000, 2000, Format::Jpeg), nullptr, 798, 532},
        {MakePicture("портрет.png", 600, 1200, Format::Png), nullptr, 300, 599},
        {MakePicture("дача у реки.png", 400, 300, Format::Png), nullptr, 400, 300},  // never enlarged
        {MakePicture("значок.png", 150, 400, Format::Png), &chTEXT_OWN_TOO_SMALL},
        {MakeFile("письмо.jpg", "Дорогая бабушка, посылаю фото с дачи!\n"), &chTEXT_OWN_NOT_PICTURE},
        {MakeFile("битая.png", png.substr(0, 60) + std::string(500, '\x17')), &chTEXT_OWN_DAMAGED},
        {MakeFile("огромная.png", huge), &chTEXT_OWN_TOO_BIG},
        {(outside / "нет такой.jpg").string(), &chTEXT_OWN_UNREADABLE},
        {MakeFile("пустой.png", ""), &chTEXT_OWN_NOT_PICTURE},
        // Fitted to the board (798 x 599 here), the shorter side must stay a
        // side pieces can be cut from.
        {MakePicture("полоса.png", 1596, 400, Format::Png), nullptr, 798, 200},
        {MakePicture("панорама.png", 16384, 200, Format::Png), &chTEXT_OWN_TOO_NARROW},
        {MakePicture("башня.jpg", 300, 1200, Format::Jpeg), &chTEXT_OWN_TOO_NARROW},
    };
    std::size_t kept = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path);
        const std::string original = testsupport::ReadBytes(k.path);
        Drop(k.path);
        EXPECT_EQ(testsupport::ReadBytes(k.path), original) << "the original is only read";
        if (k.told) {
            ASSERT_NE(c.ownQ, nullptr) << "the player is told why";
            EXPECT_STREQ(c.ownQ->question, *k.told);
            EXPECT_TRUE(c.ownQ->IsNotice()) << "news, with OK alone";
            EXPECT_GT(std::strlen(*k.told), 0u);
            EXPECT_EQ(c.MenuState, PUZZLE::MENU);
            EXPECT_EQ(OwnFiles().size(), 2 * kept) << "nothing added";
            player->Key(0x0D);
            EXPECT_EQ(c.ownQ, nullptr);
            continue;
        }
        ++kept;
        // Straight to the set-up screen with the new picture, on its tab.
        ASSERT_EQ(c.ownQ, nullptr);
        ASSERT_EQ(c.MenuState, PUZZLE::SETUP);
        ASSERT_NE(c.Dificult, nullptr);
        EXPECT_EQ(c.numgroup, PUZZLE::kOwnTab);
        ASSERT_EQ(c.own->pictures.size(), kept);
        const GAME::OwnPicture& p = c.own->pictures.back();
        EXPECT_EQ(c.pPieceSys->imgAdr, p.picture);
        EXPECT_EQ(fs::path(p.picture).parent_path(), OwnFolder().parent_path());
        ASSERT_EQ(OwnFiles().size(), 2 * kept);
        const assetgen::Image picture = ReadJpeg(p.picture), thumb = ReadJpeg(p.thumbnail);
        EXPECT_EQ(picture.width, k.keptW);
        EXPECT_EQ(picture.height, k.keptH);
        EXPECT_EQ(std::max(thumb.width, thumb.height), GAME::kOwnThumbSide);
        EXPECT_NEAR(static_cast<double>(thumb.width) / thumb.height, static_cast<double>(k.keptW) / k.keptH, 0.02);
        player->Key(0x1B);  // back to the book
        EXPECT_EQ(c.MenuState, PUZZLE::MENU);
    }
    // Two pictures of the same name are both kept, under names of their own.
    EXPECT_EQ(OwnFiles(), (std::vector<std::string>{"дача у реки 2.jpg", "дача у реки 2.mini.jpg", "дача у реки.jpg",
                                                    "дача у реки.mini.jpg", "полоса.jpg", "полоса.mini.jpg",
                                                    "портрет.jpg", "портрет.mini.jpg"}));

    // On the set-up screen a file that is refused leaves it as it was; a
    // picture that is added takes its place.
    Drop(cases[0].path);
    ASSERT_EQ(c.MenuState, PUZZLE::SETUP);
    const GAME::PUZZLE_PIECES_SYSTEM* first = c.pPieceSys;
    Drop(cases[4].path);
    ASSERT_NE(c.ownQ, nullptr);
    player->Key(0x0D);
    EXPECT_EQ(c.MenuState, PUZZLE::SETUP);
    EXPECT_EQ(c.pPieceSys, first);
    Drop(cases[1].path);
    ASSERT_EQ(c.MenuState, PUZZLE::SETUP);
    EXPECT_EQ(c.pPieceSys->imgAdr, c.own->pictures.back().picture);
    EXPECT_EQ(fs::path(c.pPieceSys->imgAdr).filename(), "портрет 2.jpg");
}
