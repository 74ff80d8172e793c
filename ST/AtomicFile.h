// Files the player owns are replaced whole: written to a temporary file in the same
// folder, flushed, then renamed over the old one. A crash or a full disk leaves
// either the old file or the new one, never half of one.
#pragma once

#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace ZOT {

bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Saves an XML document through WriteFileAtomically.
bool SaveXmlAtomically(const pugi::xml_document& doc, const std::string& path, const char* indent,
                       unsigned flags);

}  // namespace ZOT
