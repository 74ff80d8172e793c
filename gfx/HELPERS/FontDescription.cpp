#include "gfx/HELPERS/FontDescription.h"

#include <cstring>
#include <optional>
#include <pugixml.hpp>

#include "ST/SmallFile.h"
#include "ST/XmlNumber.h"
#include "ST/iFile.h"

namespace ZOT {

namespace {

// The description from the current pack when it holds `adr`, else from the file.
// A document cut short parses as far as it goes: only a whole one counts.
bool LoadDocument(const char* adr, pugi::xml_document& doc) {
    if (ifile.ZipCurrentPack) {
        switch (ifile.ZipLoad(ifile.ZipCurrentPack, adr, ifile.ZipCurrentPass)) {
            case iFile::ZipResult::Ok: {
                const bool ok = static_cast<bool>(doc.load_buffer(ifile.zipdata, ifile.ZipDataSize()));
                ifile.ZipClearData();
                return ok;
            }
            case iFile::ZipResult::ReadFailed: return false;
            case iFile::ZipResult::OpenFailed:
            case iFile::ZipResult::NotFound: break;  // not in the pack: the file may be on disk
        }
    }
    return LoadXmlFile(doc, adr);
}

// The attribute as a whole number within [lo, hi], or nothing.
std::optional<int> Number(const pugi::xml_node& node, const char* name, int lo, int hi) {
    const pugi::xml_attribute a = node.attribute(name);
    const std::optional<int> v = a ? WholeNumber(a.value()) : std::nullopt;
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return v;
}

std::string Bad(const char* what, const pugi::xml_node& node) {
    return std::string(what) + " \"" + node.attribute(what).value() + "\" of <" + node.name() + "> cannot be used";
}

constexpr int kLastCodePoint = 0x10FFFF;
constexpr int kAny = 0x7FFFFFFF;

// A glyph's rectangle may reach past the page (it is cut to the page when the
// page is known); its sides cannot be negative, and it is never drawn further
// from the pen than a line's greatest height.
std::string ReadGlyph(const pugi::xml_node& c, FontGlyph& g) {
    struct Field {
        const char* name;
        int lo, hi;
        int* to;
    };
    const Field fields[] = {
        {"id", 0, kLastCodePoint, &g.id},
        {"x", -kAny, kAny, &g.x},
        {"y", -kAny, kAny, &g.y},
        {"width", 0, kAny, &g.width},
        {"height", 0, kAny, &g.height},
        {"xoffset", -kMaxFontSize, kMaxFontSize, &g.xoffset},
        {"yoffset", -kMaxFontSize, kMaxFontSize, &g.yoffset},
    };
    for (const Field& f : fields) {
        const std::optional<int> v = Number(c, f.name, f.lo, f.hi);
        if (!v) return Bad(f.name, c);
        *f.to = *v;
    }
    return {};
}

}  // namespace

std::string ReadFontDescription(const char* adr, FontDescription& out) {
    out = FontDescription{};
    pugi::xml_document doc;
    if (!LoadDocument(adr, doc)) return "not a whole description";
    const pugi::xml_node root = doc.first_child();
    const pugi::xml_node info = root.child("info");
    const std::optional<int> size = Number(info, "size", 1, kMaxFontSize);
    if (!size) return Bad("size", info);
    const pugi::xml_node page = root.child("pages").child("page");
    if (!*page.attribute("file").value()) return "no page picture";
    const pugi::xml_node chars = root.child("chars");
    const std::optional<int> count = Number(chars, "count", 0, kAny);
    if (!count) return Bad("count", chars);
    std::vector<FontGlyph> glyphs;
    for (const pugi::xml_node& c : chars.children()) {
        if (std::strcmp(c.name(), "char") != 0) return std::string("<") + c.name() + "> among the glyphs";
        FontGlyph g{};
        const std::string bad = ReadGlyph(c, g);
        if (!bad.empty()) return bad;
        glyphs.push_back(g);
    }
    if (static_cast<std::size_t>(*count) != glyphs.size())
        return "count " + std::to_string(*count) + " but " + std::to_string(glyphs.size()) + " glyphs";
    out.size = *size;
    out.page = page.attribute("file").value();
    out.glyphs = std::move(glyphs);
    return {};
}

}  // namespace ZOT
