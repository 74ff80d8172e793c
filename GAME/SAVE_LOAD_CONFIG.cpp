#include "GAME/SAVE_LOAD_CONFIG.h"

#include <deque>
#include <pugixml.hpp>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"

namespace {

// Settings live for the whole process, like every other table value.
const char* KeepForever(const char* text) {
    static std::deque<std::string> store;  // a deque never moves what it holds
    return store.emplace_back(text).c_str();
}

}  // namespace

void LoadPackPasswords(const char* configPath) {
    pugi::xml_document doc;
    if (!doc.load_file(configPath)) return;
    const pugi::xml_node root = doc.first_child();
    if (const pugi::xml_attribute pass = root.child("pack_password").attribute("var")) {
        const char* value = KeepForever(pass.as_string());
        for (const char** slot : {&C_PAS_LOADING, &C_PAS_MENY, &C_PAS_BOOK, &C_PAS_LEVEL, &C_PAS_POCKET, &C_PAS_GUI,
                                  &C_PAS_TROFEI, &C_PAS_EFFECTS, &C_PAS_FONTS, &C_PAS_IMAGE})
            *slot = value;
    }
    if (const pugi::xml_attribute pass = root.child("music_pack_password").attribute("var"))
        C_PAS_MUSIC = KeepForever(pass.as_string());
}
