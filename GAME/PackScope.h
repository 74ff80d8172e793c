// Makes a resource pack current for the objects created in a scope, and clears it
// again at the end of the scope, so no later load reads from the wrong pack.
#pragma once

#include "ST/iFile.h"

namespace GAME {

class PackScope {
public:
    PackScope(const char* pack, const char* password) {
        ZOT::ifile.ZipCurrentPack = pack;
        ZOT::ifile.ZipCurrentPass = password;
    }
    ~PackScope() {
        ZOT::ifile.ZipCurrentPack = nullptr;
        ZOT::ifile.ZipCurrentPass = nullptr;
    }
    PackScope(const PackScope&) = delete;
    PackScope& operator=(const PackScope&) = delete;
};

}  // namespace GAME
