/*
 * Sets up and tears down the game's process-wide objects around a test. The constructor switches
 * the working folder to the game's, loads the config and points the engine globals at the given
 * game. The destructor frees and nulls them all and restores the original folder. Replace deletes
 * whatever a global held before storing the new object, so each setter takes ownership of what it
 * is given and frees what it replaces, on repeated calls too.
 */
#include "tests/support/SharedObjects.h"

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace testsupport {

namespace {

template <typename T>
void Replace(T*& global, T* object) {
    // Deleting null does nothing, so an empty global or a nullptr argument needs no check.
    delete global;
    global = object;
}

ZOT::ZFONT* Font(const char* name, int space, ZOT::ZOTCOLOR colour) {
    auto* font = new ZOT::ZFONT(name, 0);
    font->letterspace = space;
    font->SetColor(static_cast<int>(colour));
    return font;
}

}  // namespace

SharedObjects::SharedObjects(ZOT::ST_GAME& game, const std::filesystem::path& folder)
    : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
    // LoadConfig runs after the folder change, with `folder` as the working folder.
    LoadConfig();
    Game = &game;
    zot = game.GetGfx();
    INPUTNAME = game.GetInput();
}

SharedObjects::~SharedObjects() {
    // Passing nullptr through the setters frees each object and leaves its global null.
    SetFonts(nullptr, nullptr, nullptr);
    SetPictures(nullptr, nullptr, nullptr);
    SetPlates(nullptr, nullptr, nullptr);
    Game = nullptr;
    zot = nullptr;
    INPUTNAME = nullptr;
    std::filesystem::current_path(old_);
}

void SharedObjects::SetFonts(ZOT::ZFONT* small, ZOT::ZFONT* large, ZOT::ZFONT* expense) {
    Replace(comix, small);
    Replace(big, large);
    Replace(expenseFont, expense);
}

void SharedObjects::SetGameFonts() {
    // The pack scope stays alive across all three Font calls, so every font is created while it is
    // open.
    GAME::PackScope pack(C_NAME_PACK_FONTS, C_PAS_FONTS);
    SetFonts(Font(chFONT_COMIX, FONT_SPACE_SMALL, C_FONT_MAIN_COLOR),
             Font(chFONT_BIG, FONT_SPACE_BIG, C_FONT_MAIN_COLOR),
             Font(chFONT_EXPENSE, FONT_SPACE_EXPENSE, 0xFFFFFFFFu));
}

void SharedObjects::SetPictures(ZSPRITE* dim, ZSPRITE* turned, ZSPRITE* notTurned) {
    Replace(blackTranslucent, dim);
    Replace(sprRotPzl, turned);
    Replace(sprNotRotPzl, notTurned);
}

void SharedObjects::SetPlates(ZSPRITE* white, ZSPRITE* shadow, ZSPRITE* infoBack) {
    Replace(whiteSplain, white);
    Replace(shadowSplain, shadow);
    Replace(sprInfoBack, infoBack);
}

void SharedObjects::SetBlanks() {
    const auto font = [] { return new ZOT::ZFONT("no-font.fnt", 0); };
    SetFonts(font(), font(), font());
    // Each blank is an 8x8 texture from the engine's gfx, so zot must already be set, as the
    // constructor does.
    const auto blank = [] { return new ZSPRITE(zot->TextureCreate(8, 8)); };
    SetPictures(blank(), blank(), blank());
    SetPlates(blank(), blank(), blank());
}

}  // namespace testsupport
