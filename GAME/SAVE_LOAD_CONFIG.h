// Reading the game's three tables into the globals of GLOBAL_VARIBLES, writing
// each with its built-in defaults when it is missing.
#pragma once

// Reads resource.xml, config.xml and strings.xml from the working directory,
// including the optional pack-password entries of config.xml (`pack_password`,
// `music_pack_password`), which override the built-in passwords. Without
// `writeMissing` a missing table is not written and reads as an empty one.
void LoadConfig(bool writeMissing = true);

// The default tables. config.xml's defaults carry no product or company name;
// the game's data supplies them, so the data generator passes them here.
bool SaveDefaultResource(const char* path = "resource.xml");
bool SaveDefaultConfig(const char* path = "config.xml", const char* product = nullptr, const char* company = nullptr);
bool SaveDefaultStrings(const char* path = "strings.xml");

