/*
 * Writes the default resource, config and strings tables under root. It then reopens strings.xml,
 * sets the book's tab labels from the first five category names and saves the file back through an
 * atomic write. Any failing step makes the result false and skips the steps after it.
 */
#include "GameTables.h"

#include <pugixml.hpp>

#include "GAME/SAVE_LOAD_CONFIG.h"
#include "ST/AtomicFile.h"

namespace assetgen {

bool WriteGameTables(const std::filesystem::path& root, const std::string& product,
                     const std::vector<std::string>& categoryNames) {
    const std::string strings = (root / "strings.xml").string();
    bool ok = SaveDefaultResource((root / "resource.xml").c_str()) &&
              SaveDefaultConfig((root / "config.xml").c_str(), product.c_str(), kCompanyName) &&
              SaveDefaultStrings(strings.c_str());
    // The book's tabs carry the names of the categories the data holds.
    pugi::xml_document doc;
    ok = ok && doc.load_file(strings.c_str());
    // Only the first five names are used. Extra categories get no tab, and with fewer names the
    // remaining tabs keep the values already in the file.
    for (std::size_t i = 0; ok && i < categoryNames.size() && i < 5; ++i) {
        const std::string key = "book_category_" + std::to_string(i);
        // Each key is a child of the document's first element, with its text in a "var" attribute.
        doc.first_child().child(key.c_str()).attribute("var") = categoryNames[i].c_str();
    }
    return ok && ZOT::SaveXmlAtomically(doc, strings, "\t", pugi::format_indent);
}

}  // namespace assetgen
