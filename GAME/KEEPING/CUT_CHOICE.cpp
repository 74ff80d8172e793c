/*
 * Reads and writes the cut choice as one <cut> element whose attributes are count, distortion and
 * rotation.
 */
#include "GAME/KEEPING/CUT_CHOICE.h"

#include <pugixml.hpp>

#include "ST/AtomicFile.h"
#include "ST/SmallFile.h"

namespace GAME {

std::optional<CUT_CHOICE> LoadCutChoice(const std::string& path) {
    pugi::xml_document doc;
    if (!ZOT::LoadXmlFile(doc, path)) return std::nullopt;
    const pugi::xml_node cut = doc.child("cut");
    // A file without a count attribute holds no choice, even when the other two attributes are
    // present.
    if (!cut || !cut.attribute("count")) return std::nullopt;
    CUT_CHOICE choice;
    choice.count = cut.attribute("count").as_int(choice.count);
    // Distortion and rotation fall back to 0 and false when their attributes are missing.
    choice.distortion = cut.attribute("distortion").as_int(0);
    choice.rotation = cut.attribute("rotation").as_bool(false);
    return choice;
}

bool SaveCutChoice(const std::string& path, const CUT_CHOICE& choice) {
    pugi::xml_document doc;
    pugi::xml_node cut = doc.append_child("cut");
    cut.append_attribute("count") = choice.count;
    cut.append_attribute("distortion") = choice.distortion;
    cut.append_attribute("rotation") = choice.rotation;
    // Written with tabs for indentation, through the atomic save.
    return ZOT::SaveXmlAtomically(doc, path, "\t", pugi::format_default);
}

}  // namespace GAME
