// Collects generated files into the game directory: each resource pack under
// DATA/, encrypted with its password, and the plain files beside them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/packwriter/PackWriter.h"

namespace assetgen {

class GameDirectory {
public:
    explicit GameDirectory(std::filesystem::path root) : root_(std::move(root)) {}

    // `pack` is the pack's key ("menu" is DATA/menu); an empty key puts the file
    // into the game directory itself.
    void Add(const std::string& pack, const std::string& name, const std::vector<std::uint8_t>& bytes);
    void Add(const std::string& pack, const std::string& name, std::string bytes);

    // Writes every pack and plain file; false when any write failed. Entries keep
    // the order they were added in.
    bool Write() const;

    // Total bytes added so far, by pack key.
    std::map<std::string, std::size_t> Sizes() const;

    static std::string PackPath(const std::string& pack) { return "DATA/" + pack; }
    static const char* PasswordOf(const std::string& pack);

private:
    std::filesystem::path root_;
    std::map<std::string, std::vector<packwriter::PackEntry>> packs_;
};

}  // namespace assetgen
