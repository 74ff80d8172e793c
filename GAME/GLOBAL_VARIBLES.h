// Process-wide settings read once at start-up from the game's three tables
// (resource.xml, config.xml, strings.xml). After loading they are read-only.
#pragma once

#include "ST/STDATA.h"

#define RES_ROOT(element, def, global) extern char* global;
#define RES_FONT(element, def, space, global, spaceGlobal) \
    extern char* global;                                   \
    extern int spaceGlobal;
#define RES_SECTION(name)
#define RES_ENTRY(element, def, global) extern char* global;
#define RES_END()
#include "GAME/RESOURCE_TABLE.inc"
#undef RES_ROOT
#undef RES_FONT
#undef RES_SECTION
#undef RES_ENTRY
#undef RES_END

#define CFG_TEXT(element, global) extern char* global;
#define CFG_INT(element, def, min, max, global) extern int global;
#define CFG_COLOR(element, def, global) extern ZOT::ZOTCOLOR global;
#define CFG_FLOAT(element, def, min, max, global) extern float global;
#define CFG_GROUP(name)
#define CFG_END()
#include "GAME/CONFIG_TABLE.inc"
#undef CFG_TEXT
#undef CFG_INT
#undef CFG_COLOR
#undef CFG_FLOAT
#undef CFG_GROUP
#undef CFG_END

#define STR(element, def, global) extern char* global;
#define STR_NAME(element, def, global) extern char* global;
#define STR_OPTIONAL(element, global) extern char* global;
#define STR_WRITE_ONLY(element, def)
#include "GAME/STRING_TABLE.inc"
#undef STR
#undef STR_NAME
#undef STR_OPTIONAL
#undef STR_WRITE_ONLY

// Pack passwords. They are settings whose defaults are the passwords the packs are
// made with; `pack_password` and `music_pack_password` in config.xml override them.
extern const char* C_PAS_LOADING;
extern const char* C_PAS_MENY;
extern const char* C_PAS_BOOK;
extern const char* C_PAS_LEVEL;
extern const char* C_PAS_POCKET;
extern const char* C_PAS_GUI;
extern const char* C_PAS_TROFEI;
extern const char* C_PAS_EFFECTS;
extern const char* C_PAS_FONTS;
extern const char* C_PAS_MUSIC;
extern const char* C_PAS_IMAGE;

inline constexpr const char* kDefaultPackPassword = "tqmv8";
inline constexpr const char* kDefaultMusicPackPassword = "lyric.wav";
