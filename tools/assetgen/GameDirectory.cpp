/*
 * Buffers generated files in memory under a pack key, then writes them all out in one go. Packs go
 * through the pack writer with their password under DATA/, and plain files go directly into the
 * root. std::map orders the keys, so the empty key, and with it the plain files, is written first.
 */
#include "GameDirectory.h"

#include <cstdio>
#include <fstream>

#include "GAME/GLOBAL_VARIBLES.h"

namespace assetgen {

void GameDirectory::Add(const std::string& pack, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // The byte vector is copied into a string so both overloads share one storage form.
    Add(pack, name, std::string(bytes.begin(), bytes.end()));
}

void GameDirectory::Add(const std::string& pack, const std::string& name, std::string bytes) {
    // Adding a name that is already in the same pack creates a second entry; nothing is replaced.
    packs_[pack].push_back({name, std::move(bytes)});
}

const char* GameDirectory::PasswordOf(const std::string& pack) {
    // Only the "music" key gets its own password; every other key shares the default one.
    return pack == "music" ? kDefaultMusicPackPassword : kDefaultPackPassword;
}

bool GameDirectory::Write() const {
    std::error_code ec;
    // The error code is collected but not checked, so any failure here is left to the writes that
    // follow.
    std::filesystem::create_directories(root_ / "DATA", ec);
    bool ok = true;
    for (const auto& [pack, entries] : packs_) {
        if (!pack.empty()) {
            // The &= lets the loop carry on after a failure, so every pack is still attempted.
            ok &= packwriter::WritePack((root_ / PackPath(pack)).string(), entries, PasswordOf(pack));
            continue;
        }
        for (const packwriter::PackEntry& e : entries) {
            std::ofstream out(root_ / e.name, std::ios::binary);
            out.write(e.bytes.data(), static_cast<std::streamsize>(e.bytes.size()));
            // The stream state is checked after the write. A failure is reported on stderr and
            // makes the result false, but the remaining files are still written.
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", (root_ / e.name).c_str());
                ok = false;
            }
        }
    }
    return ok;
}

std::map<std::string, std::size_t> GameDirectory::Sizes() const {
    std::map<std::string, std::size_t> sizes;
    for (const auto& [pack, entries] : packs_)
        for (const packwriter::PackEntry& e : entries) sizes[pack] += e.bytes.size();
    return sizes;
}

}  // namespace assetgen
