#include "tests/support/SharedObjects.h"

#include "GAME/GameGlobals.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace testsupport {

namespace {

template <typename T>
void Replace(T*& global, T* object) {
    delete global;
    global = object;
}

}  // namespace

SharedObjects::SharedObjects(ZOT::ST_GAME& game, const std::filesystem::path& folder)
    : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
    LoadConfig();
    Game = &game;
    zot = game.GetGfx();
    INPUTNAME = game.GetInput();
}

SharedObjects::~SharedObjects() {
    SetFonts(nullptr, nullptr, nullptr);
    SetPictures(nullptr, nullptr, nullptr);
    SetPlates(nullptr, nullptr);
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

void SharedObjects::SetPictures(ZSPRITE* dim, ZSPRITE* turned, ZSPRITE* notTurned) {
    Replace(blackTranslucent, dim);
    Replace(sprRotPzl, turned);
    Replace(sprNotRotPzl, notTurned);
}

void SharedObjects::SetPlates(ZSPRITE* white, ZSPRITE* shadow) {
    Replace(whiteSplain, white);
    Replace(shadowSplain, shadow);
}

void SharedObjects::SetBlanks() {
    const auto font = [] { return new ZOT::ZFONT("no-font.fnt", 0); };
    SetFonts(font(), font(), font());
    const auto blank = [] { return new ZSPRITE(zot->TextureCreate(8, 8)); };
    SetPictures(blank(), blank(), blank());
    SetPlates(blank(), blank());
}

}  // namespace testsupport
