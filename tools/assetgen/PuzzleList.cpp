/*
 * Builds the text of pzls.xml in memory. The document has an XML declaration, a puzzles root, one
 * category element per category and one puzzle element per picture. It is saved as UTF-8 text with
 * tab indentation.
 */
#include "PuzzleList.h"

#include <pugixml.hpp>

#include <sstream>

namespace assetgen {

std::string MakePuzzleList(const std::vector<PuzzleCategory>& categories)
{
    pugi::xml_document doc;
    // The declaration node is appended before the root so that it comes first in the output.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("puzzles");
    for (const PuzzleCategory& category : categories) {
        pugi::xml_node group = root.append_child("category");
        group.append_attribute("name") = category.name.c_str();
        // Puzzle elements follow the pictures in the order they are given.
        for (const PuzzlePicture& p : category.pictures) {
            pugi::xml_node item = group.append_child("puzzle");
            item.append_attribute("adrSm") = p.preview.c_str();
            item.append_attribute("adrFm") = p.picture.c_str();
            item.append_attribute("amount") = p.amount;
            item.append_attribute("rot") = p.rot;
        }
    }
    std::ostringstream out;
    // Saving to a string stream keeps the file in memory, so the caller decides where it is
    // stored.
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace assetgen
