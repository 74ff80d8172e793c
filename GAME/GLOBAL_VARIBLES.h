// Process-wide settings read once at start-up from the game's tables.
#pragma once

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
