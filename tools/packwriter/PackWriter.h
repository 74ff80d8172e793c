// Makes the game's resource packs: zip archives whose entries are encrypted with
// the traditional zip password scheme. The same entries and password give the
// same bytes.
#pragma once

#include <string>
#include <vector>

namespace packwriter {

struct PackEntry {
    std::string name;   // stored exactly, folder part included ("fonts/big.fnt")
    std::string bytes;
};

// Writes `entries` to `path` (replacing it). Pictures and sounds are stored as
// they are, since they are compressed already; everything else is deflated.
// An empty password writes the entries unencrypted. False on any failure.
bool WritePack(const std::string& path, const std::vector<PackEntry>& entries, const std::string& password);

}  // namespace packwriter
