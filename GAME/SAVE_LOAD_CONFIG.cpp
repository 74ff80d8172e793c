#include "GAME/SAVE_LOAD_CONFIG.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "GAME/FormatCheck.h"
#include "GAME/GLOBAL_VARIBLES.h"
#include "ST/AtomicFile.h"
#include "ST/ST_GAME.h"

namespace {

// ------------------------------------------------------------------ the tables

enum class Res { Root, Font, Section, Entry, End };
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

enum class Cfg { Text, Int, Color, Float, Group, End };
struct ConfigItem {
    Cfg kind;
    const char* element;
    double def;
    void* global;
};
const ConfigItem kConfig[] = {
#define CFG_TEXT(element, global) {Cfg::Text, #element, 0, &global},
#define CFG_INT(element, def, global) {Cfg::Int, #element, def, &global},
#define CFG_COLOR(element, def, global) {Cfg::Color, #element, def, &global},
#define CFG_FLOAT(element, def, global) {Cfg::Float, #element, def, &global},
#define CFG_GROUP(name) {Cfg::Group, #name, 0, nullptr},
#define CFG_END() {Cfg::End, nullptr, 0, nullptr},
#include "GAME/CONFIG_TABLE.inc"
#undef CFG_TEXT
#undef CFG_INT
#undef CFG_COLOR
#undef CFG_FLOAT
#undef CFG_GROUP
#undef CFG_END
};

enum class Str { Written, Unwritten, Optional, WriteOnly };
struct StringItem {
    Str kind;
    const char* element;
    const char* def;
    char** global;
};
const StringItem kStrings[] = {
#define STR(element, def, global) {Str::Written, #element, def, &global},
#define STR_UNWRITTEN(element, global) {Str::Unwritten, #element, nullptr, &global},
#define STR_OPTIONAL(element, global) {Str::Optional, #element, nullptr, &global},
#define STR_WRITE_ONLY(element, def) {Str::WriteOnly, #element, def, nullptr},
#include "GAME/STRING_TABLE.inc"
#undef STR
#undef STR_UNWRITTEN
#undef STR_OPTIONAL
#undef STR_WRITE_ONLY
};

// ------------------------------------------------------------------ helpers

// Table texts live as long as the process, like the globals that point at them.
char* KeepForever(const char* text) {
    static std::deque<std::string> store;  // a deque never moves what it holds
    return store.emplace_back(text ? text : "").data();
}

std::string FormatFloat(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// ARGB colours are stored as signed 32-bit decimals.
std::string FormatColor(double v) {
    return std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
}

pugi::xml_node LoadRoot(pugi::xml_document& doc, const char* path) {
    doc.load_file(path);  // a broken file behaves like one without entries
    return doc.first_child();
}

// ------------------------------------------------------------------ resource.xml

void ReadResource(const pugi::xml_node root) {
    pugi::xml_node section;
    pugi::xml_node cursor;  // next entry of the current section, by position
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
                section = root.child(item.element);
                cursor = section.first_child();
                break;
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

void ReadConfig(const pugi::xml_node root) {
    pugi::xml_node parent = root;
    for (const ConfigItem& item : kConfig) {
        const pugi::xml_attribute var =
            item.element ? parent.child(item.element).attribute("var") : pugi::xml_attribute();
        switch (item.kind) {
            case Cfg::Text: *static_cast<char**>(item.global) = KeepForever(var.as_string()); break;
            case Cfg::Int: *static_cast<int*>(item.global) = var.as_int(); break;
            case Cfg::Color: *static_cast<ZOT::ZOTCOLOR*>(item.global) = static_cast<ZOT::ZOTCOLOR>(var.as_int()); break;
            case Cfg::Float: *static_cast<float*>(item.global) = var.as_float(); break;
            case Cfg::Group: parent = root.child(item.element); break;
            case Cfg::End: parent = root; break;
        }
    }
}

// The optional pack-password entries (value in `var`); a missing entry keeps the
// password the packs are made with.
void ReadPackPasswords(const pugi::xml_node root) {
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
    return item.kind != Str::Written || FormatConversions(item.def).empty() || SameConversions(text, item.def);
}

void ReadStrings(const pugi::xml_node root) {
    if (const pugi::xml_node name = root.child("wnd_name"))
        ZOT::GetGame()->SetGameName(name.attribute("value").as_string());
    for (const StringItem& item : kStrings) {
        const pugi::xml_node node = root.child(item.element);
        if (item.kind == Str::WriteOnly || (item.kind == Str::Optional && !node)) continue;
        const char* text = node.attribute("var").as_string();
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
    std::printf("SAVE_DEFAULT_RESOURCE ...\n%s\n", std::filesystem::current_path().c_str());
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
                pugi::xml_node node = (item.kind == Res::Root ? root : parent).append_child(item.element);
                node.append_attribute("var") = item.def;
                if (item.kind == Res::Font) node.append_attribute("space") = item.space;
                break;
            }
        }
    }
    const bool ok = ZOT::SaveXmlAtomically(doc, path, "", pugi::format_indent | pugi::format_write_bom);
    std::printf("SAVE_DEFAULT_RESOURCE   OK\n");
    return ok;
}

bool SaveDefaultConfig(const char* path, const char* product, const char* company) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("config");
    pugi::xml_node parent = root;
    for (const ConfigItem& item : kConfig) {
        switch (item.kind) {
            case Cfg::Text: {
                const char* value = std::string(item.element) == "product" ? product : company;
                if (value) parent.append_child(item.element).append_attribute("var") = value;
                break;
            }
            case Cfg::Int:
                parent.append_child(item.element).append_attribute("var") = static_cast<int>(item.def);
                break;
            case Cfg::Color:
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
        if (item.kind == Str::Written || item.kind == Str::WriteOnly)
            root.append_child(item.element).append_attribute("var") = item.def;
    }
    return ZOT::SaveXmlAtomically(doc, path, "\t", pugi::format_indent);
}

void LoadConfig(bool writeMissing) {
    chTEXT_COPYRIGHT1 = nullptr;
    chTEXT_COPYRIGHT2 = nullptr;
    std::printf("RESOURCE LOADING...\n");
    pugi::xml_document resource, config, strings;
    if (writeMissing && !std::filesystem::exists("resource.xml")) SaveDefaultResource();
    ReadResource(LoadRoot(resource, "resource.xml"));
    std::printf("load config...\n");
    if (writeMissing && !std::filesystem::exists("config.xml")) SaveDefaultConfig();
    const pugi::xml_node configRoot = LoadRoot(config, "config.xml");
    ReadConfig(configRoot);
    ReadPackPasswords(configRoot);
    std::printf("load strings...\n");
    if (writeMissing && !std::filesystem::exists("strings.xml")) SaveDefaultStrings();
    ReadStrings(LoadRoot(strings, "strings.xml"));
    std::printf("RESOURCE LOADING   OK\n");
}

