// Reading the game's tables into the globals of GLOBAL_VARIBLES.
#pragma once

// Applies the optional pack-password entries of config.xml (`pack_password`,
// `music_pack_password`, value in `var`); a missing file or entry keeps the default.
void LoadPackPasswords(const char* configPath);
