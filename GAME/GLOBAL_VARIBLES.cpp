#include "GAME/GLOBAL_VARIBLES.h"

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
