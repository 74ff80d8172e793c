#include "ST/MemoryReuse.h"

#include <malloc.h>

namespace ZOT {

namespace {
// Blocks up to this size come from the heap and are reused.
constexpr int kReusedBlock = 4 << 20;
// Free memory at the heap's top kept before any of it is given back.
constexpr int kKeptFree = 64 << 20;
}  // namespace

void KeepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, kReusedBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace ZOT
