// Every texture as an array of 32-bit ARGB words in main memory, plus the slot for
// its copy on the graphics device. Any thread may create, fill, lock and free
// textures; only the drawing backend, on the main thread, touches the device copy
// (see Use and TakeReleased).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "ST/STDATA.h"

namespace ZOT {

struct TextureRecord {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;  // row after row, top row first; empty for a render target
    bool renderTarget = false;          // the off-screen picture: drawn into, never locked
    std::uint64_t revision = 1;         // grows with every change the device copy must follow
    // The backend's copy: its object name and the revision it holds.
    unsigned deviceName = 0;
    std::uint64_t deviceRevision = 0;
};

class TextureStore {
public:
    // The largest side accepted, for created textures and decoded pictures alike.
    static constexpr int kMaxSide = 16384;

    // A w x h texture of transparent black; 0 when the size is impossible.
    ZOTTEX Create(int w, int h);
    // Takes over pixels already decoded (w * h words).
    ZOTTEX Adopt(int w, int h, std::vector<std::uint32_t> pixels);
    ZOTTEX CreateRenderTarget(int w, int h);
    void ResizeRenderTarget(ZOTTEX t, int w, int h);

    // False for an unknown handle.
    bool Free(ZOTTEX t);
    // (-1, -1) for an unknown handle.
    ZST::iPOINT Size(ZOTTEX t) const;
    // The pixels for writing; null for an unknown handle or a render target.
    std::uint32_t* Lock(ZOTTEX t);
    bool Unlock(ZOTTEX t);

    // Runs f(record) under the store's lock; false when the handle is unknown.
    template <typename F>
    bool Use(ZOTTEX t, F&& f) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = textures_.find(t);
        if (it == textures_.end()) return false;
        f(*it->second);
        return true;
    }
    // Device copies of textures freed since the last call, for the backend to delete.
    std::vector<unsigned> TakeReleased();

private:
    ZOTTEX Insert(std::unique_ptr<TextureRecord> r);
    TextureRecord* Find(ZOTTEX t) const;

    mutable std::mutex mutex_;
    std::unordered_map<ZOTTEX, std::unique_ptr<TextureRecord>> textures_;
    std::vector<unsigned> released_;
    ZOTTEX next_ = 1;
};

}  // namespace ZOT
