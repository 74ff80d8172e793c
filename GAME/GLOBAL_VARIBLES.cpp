/*
 * Defines the storage for every global the header declares by expanding the same three tables
 * again, this time with macros that turn each entry into a definition. Text settings start null
 * and numbers and colours start at zero until the loader fills them. The pack passwords instead
 * start at their defaults, so they hold a usable value even before config.xml is read.
 */
#include "GAME/GLOBAL_VARIBLES.h"

#define RES_ROOT(element, def, global) char* global = nullptr;
#define RES_FONT(element, def, space, global, spaceGlobal) \
    char* global = nullptr;                                \
    int spaceGlobal = 0;
// Section markers and the table's end expand to nothing: they only group entries and define no
// storage.
#define RES_SECTION(name)
#define RES_ENTRY(element, def, global) char* global = nullptr;
#define RES_END()
#include "GAME/RESOURCE_TABLE.inc"
#undef RES_ROOT
#undef RES_FONT
#undef RES_SECTION
#undef RES_ENTRY
#undef RES_END

#define CFG_TEXT(element, global) char* global = nullptr;
#define CFG_INT(element, def, min, max, global) int global = 0;
#define CFG_COLOR(element, def, global) ZOT::ZOTCOLOR global = 0;
#define CFG_FLOAT(element, def, min, max, global) float global = 0;
#define CFG_GROUP(name)
#define CFG_END()
#include "GAME/CONFIG_TABLE.inc"
#undef CFG_TEXT
#undef CFG_INT
#undef CFG_COLOR
#undef CFG_FLOAT
#undef CFG_GROUP
#undef CFG_END

#define STR(element, def, global) char* global = nullptr;
#define STR_NAME(element, def, global) char* global = nullptr;
#define STR_OPTIONAL(element, global) char* global = nullptr;
// A write-only entry defines no global, so nothing in the program can read it.
#define STR_WRITE_ONLY(element, def)
#include "GAME/STRING_TABLE.inc"
#undef STR
#undef STR_NAME
#undef STR_OPTIONAL
#undef STR_WRITE_ONLY

// Every pack but the music pack starts from the same default password.
const char* C_PAS_LOADING = kDefaultPackPassword;
const char* C_PAS_MENY = kDefaultPackPassword;
const char* C_PAS_BOOK = kDefaultPackPassword;
const char* C_PAS_LEVEL = kDefaultPackPassword;
const char* C_PAS_POCKET = kDefaultPackPassword;
const char* C_PAS_GUI = kDefaultPackPassword;
const char* C_PAS_TROFEI = kDefaultPackPassword;
const char* C_PAS_EFFECTS = kDefaultPackPassword;
const char* C_PAS_FONTS = kDefaultPackPassword;
const char* C_PAS_MUSIC = kDefaultMusicPackPassword;
const char* C_PAS_IMAGE = kDefaultPackPassword;
