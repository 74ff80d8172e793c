// Every texture as an array of 32-bit ARGB words in main memory, plus the slot for
// its copy on the graphics device. Any thread may create, fill, lock and free
// textures; only the drawing backend, on the main thread, touches the device copy
// (see Use, UsePage and TakeReleased).
//
// A paged texture also has a place in a shared page (see TexturePages), which the
// backend draws it from whenever it is drawn once, unrepeated; drawn any other way
// it gets a copy of its own, as every other texture has.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ST/STDATA.h"
#include "gfx/ZOTGL/TexturePages.h"

namespace ZOT {

struct TextureRecord {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;  // row after row, top row first; empty for a render target
    bool renderTarget = false;          // the off-screen picture: drawn into, never locked
    std::uint64_t revision = 1;         // grows with every change the device copy must follow
    // The backend's copy: its object name and the revision it holds.
    unsigned deviceName = 0;
    std::uint64_t deviceRevision = 0;
    // Its place in a page (page 0: none), and whether the page's copy of its
    // pixels is behind.
    TexturePages::Slot slot;
    bool pageStale = false;
};

// A page's copy on the device: its object name and the side it was made with.
struct PageRecord {
    unsigned deviceName = 0;
    int deviceSide = 0;
    std::vector<ZOTTEX> stale;  // members whose pixels the copy lacks
};

// Where a paged texture's texels are, in texels of its page.
struct PagePlace {
    ZOTTEX page;
    float x, y, w, h;
};

class TextureStore {
public:
    // The largest side accepted, for created textures and decoded pictures alike.
    static constexpr int kMaxSide = 16384;

    // A w x h texture of transparent black; 0 when the size is impossible.
    ZOTTEX Create(int w, int h);
    // The same in a shared page when one has room (see TexturePages), else alone.
    ZOTTEX CreatePaged(int w, int h);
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
    // Device copies of textures and pages freed since the last call, for the
    // backend to delete.
    std::vector<unsigned> TakeReleased();

    // Textures freed so far, for caches of what the store said about them.
    std::uint64_t Frees() const { return frees_.load(std::memory_order_relaxed); }
    // Grows whenever what some handle shows may have changed (pixels written, a
    // texture freed, a page place taken again): a frame drawn with the same
    // primitives looks the same only while this stays put.
    std::uint64_t Changes() const { return changes_.load(std::memory_order_relaxed); }
    // Pages are made no larger than `side` texels a side from now on.
    void LimitPages(int side);
    // Where a paged texture is; nothing for any other handle.
    std::optional<PagePlace> PlaceInPage(ZOTTEX t) const;
    // Runs f(page, side, stale) under the store's lock, where `stale` are the
    // member textures whose pixels the device copy lacks: all of them when the
    // copy was made with another side than the page now has. They count as
    // current afterwards. False when there is no such page.
    template <typename F>
    bool UsePage(ZOTTEX page, F&& f) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = pageRecords_.find(page);
        if (it == pageRecords_.end()) return false;
        const int side = pages_.Side(page);
        f(it->second, side, TakeStale(page, it->second, side));
        return true;
    }

private:
    ZOTTEX Insert(std::unique_ptr<TextureRecord> r);
    TextureRecord* Find(ZOTTEX t) const;
    static std::unique_ptr<TextureRecord> Blank(int w, int h);
    void MarkStale(ZOTTEX t, TextureRecord& r);
    std::vector<const TextureRecord*> TakeStale(ZOTTEX page, PageRecord& p, int side);

    mutable std::mutex mutex_;
    std::unordered_map<ZOTTEX, std::unique_ptr<TextureRecord>> textures_;
    std::vector<unsigned> released_;
    TexturePages pages_;
    std::unordered_map<ZOTTEX, PageRecord> pageRecords_;
    // Textures and pages share the handles: a batch names either.
    ZOTTEX next_ = 1;
    std::atomic<std::uint64_t> frees_{0};
    std::atomic<std::uint64_t> changes_{0};
};

}  // namespace ZOT
