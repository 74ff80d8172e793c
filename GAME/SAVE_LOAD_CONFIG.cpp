/*
 * Loads the game's three settings files, resource.xml, config.xml and strings.xml, into global
 * pointers and numbers, and writes default copies of them. Each file is described by one table
 * built from an .inc list through macros. A single walk over a table either reads the file into
 * the globals or, in the SaveDefault functions, writes its defaults, so reading and writing follow
 * the same row order. Texts are copied into a store that lives as long as the process, so the
 * globals stay valid after the parsed documents are destroyed. LoadConfig reads the files in a
 * fixed order and, when asked, first writes any that is absent.
 */
#include "GAME/SAVE_LOAD_CONFIG.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "GAME/FormatCheck.h"
#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_NAME.h"
#include "ST/AtomicFile.h"
#include "ST/Log.h"
#include "ST/ST_GAME.h"
#include "ST/SmallFile.h"
#include "ST/XmlNumber.h"

namespace {

// ------------------------------------------------------------------ the tables

enum class Res { Root, Font, Section, Entry, End };
// One row of resource.xml. A Section row opens a child of the root, the Font and Entry rows after
// it fill that section's children, End closes it, and Root rows sit directly under the root; `def`
// is written to a default file and `global` receives the text read.
struct ResourceItem {
    Res kind;
    const char* element;
    const char* def;
    char** global;
    int space;
    int* spaceGlobal;
};
const ResourceItem kResource[] = {
#define RES_ROOT(element, def, global) {Res::Root, #element, def, &global, 0, nullptr},
#define RES_FONT(element, def, space, global, spaceGlobal) {Res::Font, #element, def, &global, space, &spaceGlobal},
#define RES_SECTION(name) {Res::Section, #name, nullptr, nullptr, 0, nullptr},
#define RES_ENTRY(element, def, global) {Res::Entry, #element, def, &global, 0, nullptr},
#define RES_END() {Res::End, nullptr, nullptr, nullptr, 0, nullptr},
#include "GAME/RESOURCE_TABLE.inc"
#undef RES_ROOT
#undef RES_FONT
#undef RES_SECTION
#undef RES_ENTRY
#undef RES_END
};

// Int, Color and Float rows are numbers checked against min and max, Text rows are folder names,
// and Group and End open and close a child of the root.
enum class Cfg { Text, Int, Color, Float, Group, End };
struct ConfigItem {
    Cfg kind;
    const char* element;
    double def;
    double min, max;  // what the game can use
    void* global;
};
const ConfigItem kConfig[] = {
#define CFG_TEXT(element, global) {Cfg::Text, #element, 0, 0, 0, &global},
#define CFG_INT(element, def, min, max, global) {Cfg::Int, #element, def, min, max, &global},
#define CFG_COLOR(element, def, global) {Cfg::Color, #element, def, INT_MIN, INT_MAX, &global},
#define CFG_FLOAT(element, def, min, max, global) {Cfg::Float, #element, def, min, max, &global},
#define CFG_GROUP(name) {Cfg::Group, #name, 0, 0, 0, nullptr},
#define CFG_END() {Cfg::End, nullptr, 0, 0, 0, nullptr},
#include "GAME/CONFIG_TABLE.inc"
#undef CFG_TEXT
#undef CFG_INT
#undef CFG_COLOR
#undef CFG_FLOAT
#undef CFG_GROUP
#undef CFG_END
};

// Written rows are read and written, Name rows hold player names, Optional rows are read only when
// present and left out of the default file, and WriteOnly rows are written to the default file but
// never read back.
enum class Str { Written, Name, Optional, WriteOnly };
struct StringItem {
    Str kind;
    const char* element;
    const char* def;
    char** global;
};
const StringItem kStrings[] = {
#define STR(element, def, global) {Str::Written, #element, def, &global},
#define STR_NAME(element, def, global) {Str::Name, #element, def, &global},
#define STR_OPTIONAL(element, global) {Str::Optional, #element, nullptr, &global},
#define STR_WRITE_ONLY(element, def) {Str::WriteOnly, #element, def, nullptr},
#include "GAME/STRING_TABLE.inc"
#undef STR
#undef STR_NAME
#undef STR_OPTIONAL
#undef STR_WRITE_ONLY
};

// ------------------------------------------------------------------ helpers

// Table texts live as long as the process, like the globals that point at them.
char* KeepForever(const char* text) {
    static std::deque<std::string> store;  // a deque never moves what it holds
    // A null text is stored as an empty one, so a global set through this is never null.
    return store.emplace_back(text ? text : "").data();
}

std::string FormatFloat(double v) {
    char text[32];
    // %g keeps six significant digits: 0.25 is written "0.25", 1234567 as "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// ARGB colours are stored as signed 32-bit decimals.
std::string FormatColor(double v) {
    // The value passes through the unsigned word, so 0xFF8A5A2B (4287257131) wraps to -7710165,
    // inside the INT_MIN to INT_MAX range that reading accepts for colours.
    return std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
}

// A file that cannot be read or parsed behaves like one without entries.
pugi::xml_node LoadRoot(pugi::xml_document& doc, const char* path) {
    // On failure the document stays empty, so first_child() is a null node and every read under it
    // gives empty text or 0.
    if (!ZOT::LoadXmlFile(doc, path)) std::printf("%s not loaded: its entries are empty\n", path);
    return doc.first_child();
}

// ------------------------------------------------------------------ resource.xml

void ReadResource(const pugi::xml_node root) {
    pugi::xml_node section;
    pugi::xml_node cursor;  // next entry of the current section, by position
    // Only the table's very first row takes the root's first child by position; every later Root
    // row is looked up by name.
    bool first = true;
    for (const ResourceItem& item : kResource) {
        switch (item.kind) {
            case Res::Root: {
                // The progress file is the root's first child, whatever its name.
                const pugi::xml_node node = first ? root.first_child() : root.child(item.element);
                *item.global = KeepForever(node.attribute("var").as_string());
                break;
            }
            case Res::Section:
                // A missing section gives a null cursor, so its entries read as empty texts and 0
                // spaces.
                section = root.child(item.element);
                cursor = section.first_child();
                break;
            // Entries are matched by position, not by element name: the n-th Font or Entry row
            // after a Section takes that section's n-th child, so an extra or missing child in the
            // file shifts every later value of the section.
            case Res::Font:
            case Res::Entry:
                *item.global = KeepForever(cursor.attribute("var").as_string());
                if (item.spaceGlobal) *item.spaceGlobal = cursor.attribute("space").as_int();
                cursor = cursor.next_sibling();
                break;
            case Res::End: section = cursor = pugi::xml_node(); break;
        }
        first = false;
    }
}

// ------------------------------------------------------------------ config.xml

// A missing entry counts as 0; one that is there must be a number of its kind.
std::optional<double> Number(const ConfigItem& item, const pugi::xml_attribute var) {
    // A missing entry therefore gets 0, not the row's default, whenever 0 lies between min and
    // max.
    if (!var) return 0.0;
    // Float rows take what FiniteNumber accepts; Int and Color rows take what WholeNumber accepts.
    if (item.kind == Cfg::Float) return ZOT::FiniteNumber(var.value());
    if (const std::optional<int> whole = ZOT::WholeNumber(var.value())) return *whole;
    return std::nullopt;
}

// The entry's number when the game can use it, else its default.
double Checked(const ConfigItem& item, const pugi::xml_attribute var) {
    const std::optional<double> v = Number(item, var);
    // Example: an Int row with range 1 to 8 and default 4 gets 4 for "12" or "abc", and 8 for "8".
    if (v && *v >= item.min && *v <= item.max) return *v;
    std::printf("config.xml: %s \"%s\" is not a number the game can use, default used\n", item.element, var.value());
    return item.def;
}

// The product and company names are the names of the profile folders: each
// must be one folder inside the documents folder. Empty, they are no folder.
const char* FolderName(const ConfigItem& item, const char* text) {
    // A missing attribute reads as "", which is kept empty without a message.
    if (!*text || GAME::IsSafePlayerName(text)) return text;
    std::printf("config.xml: %s \"%s\" cannot name a folder, left empty\n", item.element, text);
    return "";
}

void ReadConfig(const pugi::xml_node root) {
    pugi::xml_node parent = root;
    for (const ConfigItem& item : kConfig) {
        // End rows have no element and get a null attribute; under a missing group every row reads
        // a null attribute.
        const pugi::xml_attribute var =
            item.element ? parent.child(item.element).attribute("var") : pugi::xml_attribute();
        switch (item.kind) {
            case Cfg::Text: *static_cast<char**>(item.global) = KeepForever(FolderName(item, var.as_string())); break;
            case Cfg::Int: *static_cast<int*>(item.global) = static_cast<int>(Checked(item, var)); break;
            // Going through int64 keeps a signed value read from the file, or an unsigned default
            // above INT_MAX, exact before it becomes the colour word.
            case Cfg::Color:
                // Written signed; the default is the unsigned ARGB word.
                *static_cast<ZOT::ZOTCOLOR*>(item.global) =
                    static_cast<ZOT::ZOTCOLOR>(static_cast<std::int64_t>(Checked(item, var)));
                break;
            case Cfg::Float: *static_cast<float*>(item.global) = static_cast<float>(Checked(item, var)); break;
            // Rows after a Group are looked up inside it until the End row returns to the root.
            case Cfg::Group: parent = root.child(item.element); break;
            case Cfg::End: parent = root; break;
        }
    }
}

// The optional pack-password entries (value in `var`); a missing entry keeps the
// password the packs are made with.
void ReadPackPasswords(const pugi::xml_node root) {
    // One entry sets the same password for all ten listed packs; the music pack reads its own
    // entry.
    if (const pugi::xml_attribute pass = root.child("pack_password").attribute("var")) {
        const char* value = KeepForever(pass.as_string());
        for (const char** slot : {&C_PAS_LOADING, &C_PAS_MENY, &C_PAS_BOOK, &C_PAS_LEVEL, &C_PAS_POCKET, &C_PAS_GUI,
                                  &C_PAS_TROFEI, &C_PAS_EFFECTS, &C_PAS_FONTS, &C_PAS_IMAGE})
            *slot = value;
    }
    if (const pugi::xml_attribute pass = root.child("music_pack_password").attribute("var"))
        C_PAS_MUSIC = KeepForever(pass.as_string());
}

// ------------------------------------------------------------------ strings.xml

// A text the game fills like printf must ask for exactly the values its
// built-in text asks for: anything else would read arguments that are not there.
bool AcceptedFormat(const StringItem& item, const char* text) {
    // Only Written rows are compared, and only when their built-in text holds printf conversions.
    return item.kind != Str::Written || FormatConversions(item.def).empty() || SameConversions(text, item.def);
}

// A player's name becomes his folder: a name that could not be one (empty,
// "..", a separator, an invisible character) would put the player's files
// outside the profile folder or into the game's own folder.
std::string PlayerName(const StringItem& item, const char* text) {
    // The tidied form is both what is checked and what is kept.
    std::string name = GAME::TidyPlayerName(text);
    if (GAME::IsSafePlayerName(name)) return name;
    std::printf("strings.xml: %s \"%s\" cannot be a player's folder, built-in name used\n", item.element, text);
    return item.def;
}

void ReadStrings(const pugi::xml_node root) {
    // The window title reads the attribute `value`, unlike every other entry, which reads `var`.
    if (const pugi::xml_node name = root.child("wnd_name"))
        ZOT::GetGame()->SetGameName(name.attribute("value").as_string());
    for (const StringItem& item : kStrings) {
        const pugi::xml_node node = root.child(item.element);
        // A missing Optional entry leaves its global untouched.
        if (item.kind == Str::WriteOnly || (item.kind == Str::Optional && !node)) continue;
        // A missing Written entry reads as empty text and then goes through the format check like
        // any other text.
        const char* text = node.attribute("var").as_string();
        if (item.kind == Str::Name) {
            *item.global = KeepForever(PlayerName(item, text).c_str());
            continue;
        }
        if (!AcceptedFormat(item, text)) {
            std::printf("strings.xml: %s does not take the values of \"%s\", built-in text used\n", item.element,
                        item.def);
            text = item.def;
        }
        *item.global = KeepForever(text);
    }
}

}  // namespace

bool SaveDefaultResource(const char* path) {
    ZOT::LogDebug("SAVE_DEFAULT_RESOURCE ...\n%s\n", std::filesystem::current_path().c_str());
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("resource");
    pugi::xml_node parent = root;
    for (const ResourceItem& item : kResource) {
        switch (item.kind) {
            case Res::Section: parent = root.append_child(item.element); break;
            case Res::End: parent = root; break;
            case Res::Root:
            case Res::Font:
            case Res::Entry: {
                // Root rows go under the root even when they stand between a Section and its End.
                pugi::xml_node node = (item.kind == Res::Root ? root : parent).append_child(item.element);
                node.append_attribute("var") = item.def;
                if (item.kind == Res::Font) node.append_attribute("space") = item.space;
                break;
            }
        }
    }
    // resource.xml gets a byte-order mark and an empty indent string, unlike the other two files.
    const bool ok = ZOT::SaveXmlAtomically(doc, path, "", pugi::format_indent | pugi::format_write_bom);
    // Logged whether or not the save succeeded; only the returned value tells.
    ZOT::LogDebug("SAVE_DEFAULT_RESOURCE   OK\n");
    return ok;
}

bool SaveDefaultConfig(const char* path, const char* product, const char* company) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("config");
    pugi::xml_node parent = root;
    for (const ConfigItem& item : kConfig) {
        switch (item.kind) {
            case Cfg::Text: {
                // Every Text row other than "product" takes the company name.
                const char* value = std::string(item.element) == "product" ? product : company;
                // A null name leaves the element out, which ReadConfig later reads as an empty
                // folder name.
                if (value) parent.append_child(item.element).append_attribute("var") = value;
                break;
            }
            case Cfg::Int:
                parent.append_child(item.element).append_attribute("var") = static_cast<int>(item.def);
                break;
            case Cfg::Color:
                // Colours and floats are formatted so that reading the file back yields the same
                // defaults.
                parent.append_child(item.element).append_attribute("var") = FormatColor(item.def).c_str();
                break;
            case Cfg::Float:
                parent.append_child(item.element).append_attribute("var") = FormatFloat(item.def).c_str();
                break;
            case Cfg::Group: parent = root.append_child(item.element); break;
            case Cfg::End: parent = root; break;
        }
    }
    return ZOT::SaveXmlAtomically(doc, path, "\t", pugi::format_indent);
}

bool SaveDefaultStrings(const char* path) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("strings");
    for (const StringItem& item : kStrings) {
        // Optional rows are left out, so on reading they keep the value they already had.
        if (item.kind == Str::Written || item.kind == Str::Name || item.kind == Str::WriteOnly)
            root.append_child(item.element).append_attribute("var") = item.def;
    }
    return ZOT::SaveXmlAtomically(doc, path, "\t", pugi::format_indent);
}

void LoadConfig(bool writeMissing) {
    // Cleared before the files are read; unless a row read below assigns them, they stay null.
    chTEXT_COPYRIGHT1 = nullptr;
    chTEXT_COPYRIGHT2 = nullptr;
    ZOT::LogDebug("RESOURCE LOADING...\n");
    pugi::xml_document resource, config, strings;
    // A default is written only when the file is absent from the working folder; a file that
    // exists but cannot be parsed is left as it is and read as empty.
    if (writeMissing && !std::filesystem::exists("resource.xml")) SaveDefaultResource();
    ReadResource(LoadRoot(resource, "resource.xml"));
    ZOT::LogDebug("load config...\n");
    if (writeMissing && !std::filesystem::exists("config.xml")) SaveDefaultConfig();
    const pugi::xml_node configRoot = LoadRoot(config, "config.xml");
    ReadConfig(configRoot);
    // Reads the same parsed root as ReadConfig, so both see one config.xml.
    ReadPackPasswords(configRoot);
    ZOT::LogDebug("load strings...\n");
    if (writeMissing && !std::filesystem::exists("strings.xml")) SaveDefaultStrings();
    // The documents are destroyed on return; the globals point at KeepForever copies, not into
    // them.
    ReadStrings(LoadRoot(strings, "strings.xml"));
    ZOT::LogDebug("RESOURCE LOADING   OK\n");
}

