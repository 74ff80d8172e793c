/*
 * Keeps texture records in a map keyed by handles from one counter that pages share, with all of
 * it guarded by mutex_. Each public method that touches the maps takes the lock, while Find,
 * MarkStale and TakeStale expect it held already. CreatePaged asks TexturePages for a slot and
 * opens a PageRecord when the slot lands on a new page. Placement, Lock and Unlock add paged
 * textures to their page's stale list, which UsePage drains through TakeStale. Free queues device
 * names for TakeReleased and drops a page's record along with its last texture.
 */
#include "gfx/ZOTGL/TextureStore.h"

#include <new>

namespace ZOT {

namespace {
// Each side is capped at kMaxSide, so w * h stays within 2^28 words, counted in size_t.
bool SizeOk(int w, int h) { return w > 0 && h > 0 && w <= TextureStore::kMaxSide && h <= TextureStore::kMaxSide; }
}  // namespace

ZOTTEX TextureStore::Insert(std::unique_ptr<TextureRecord> r) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Handles start at 1, so 0 can stand for failure.
    const ZOTTEX t = next_++;
    textures_.emplace(t, std::move(r));
    return t;
}

TextureRecord* TextureStore::Find(ZOTTEX t) const {
    const auto it = textures_.find(t);
    return it == textures_.end() ? nullptr : it->second.get();
}

// Takes no lock, since it touches nothing shared. A failed allocation of up to 1 GiB of words
// gives null instead of an exception.
std::unique_ptr<TextureRecord> TextureStore::Blank(int w, int h) {
    if (!SizeOk(w, h)) return nullptr;
    auto r = std::make_unique<TextureRecord>();
    r->w = w;
    r->h = h;
    try {
        r->pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return r;
}

ZOTTEX TextureStore::Create(int w, int h) {
    auto r = Blank(w, h);
    return r ? Insert(std::move(r)) : 0;
}

ZOTTEX TextureStore::CreatePaged(int w, int h) {
    auto r = Blank(w, h);
    if (!r) return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    // The texture takes next_ first, and the value after it is offered as a new page's handle.
    // With next_ at 7, the texture gets 7; a new page gets 8 and next_ becomes 9, otherwise 8
    // stays free. With no slot, the texture stays unpaged with page 0.
    const ZOTTEX t = next_++;
    if (const auto slot = pages_.Place(w, h, next_)) {
        if (slot->page == next_) pageRecords_.emplace(next_++, PageRecord{});
        r->slot = *slot;
    }
    TextureRecord& placed = *textures_.emplace(t, std::move(r)).first->second;
    // The place may have held a texture freed before.
    if (placed.slot.page) MarkStale(t, placed);
    ++changes_;
    return t;
}

ZOTTEX TextureStore::Adopt(int w, int h, std::vector<std::uint32_t> pixels) {
    if (!SizeOk(w, h) || pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return 0;
    auto r = std::make_unique<TextureRecord>();
    r->w = w;
    r->h = h;
    r->pixels = std::move(pixels);
    return Insert(std::move(r));
}

// Takes no size check and allocates no pixels; Lock and Unlock refuse this record.
ZOTTEX TextureStore::CreateRenderTarget(int w, int h) {
    auto r = std::make_unique<TextureRecord>();
    r->w = w;
    r->h = h;
    r->renderTarget = true;
    return Insert(std::move(r));
}

void TextureStore::ResizeRenderTarget(ZOTTEX t, int w, int h) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (TextureRecord* r = Find(t)) {
        r->w = w;
        r->h = h;
    }
}

bool TextureStore::Free(ZOTTEX t) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = textures_.find(t);
    if (it == textures_.end()) return false;
    const TextureRecord& r = *it->second;
    // A texture's own device copy is queued for deletion, but a render target's copy is not. The
    // slot and w are read here, before the record is erased.
    if (r.deviceName && !r.renderTarget) released_.push_back(r.deviceName);
    // A true result from Remove means the page is gone: its device copy, if one was made, is
    // queued too, and its record is dropped.
    if (r.slot.page && pages_.Remove(r.slot, r.w)) {
        const auto page = pageRecords_.find(r.slot.page);
        if (page->second.deviceName) released_.push_back(page->second.deviceName);
        pageRecords_.erase(page);
    }
    textures_.erase(it);
    // Both counters are atomic, so Frees and Changes can read them without the lock.
    ++frees_;
    ++changes_;
    return true;
}

ZST::iPOINT TextureStore::Size(ZOTTEX t) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const TextureRecord* r = Find(t);
    return r ? ZST::iPOINT(r->w, r->h) : ZST::iPOINT(-1, -1);
}

std::uint32_t* TextureStore::Lock(ZOTTEX t) {
    std::lock_guard<std::mutex> lock(mutex_);
    TextureRecord* r = Find(t);
    if (!r || r->renderTarget) return nullptr;
    // The revision grows before the caller writes as well as at Unlock, so a device copy refreshed
    // in between is still behind afterwards.
    ++r->revision;
    ++changes_;
    if (r->slot.page) MarkStale(t, *r);
    return r->pixels.data();
}

bool TextureStore::Unlock(ZOTTEX t) {
    std::lock_guard<std::mutex> lock(mutex_);
    TextureRecord* r = Find(t);
    if (!r || r->renderTarget) return false;
    // Writes made while locked reach the device copy even if it was refreshed
    // in between.
    ++r->revision;
    ++changes_;
    if (r->slot.page) MarkStale(t, *r);
    return true;
}

void TextureStore::MarkStale(ZOTTEX t, TextureRecord& r) {
    // The flag keeps each texture at most once in its page's stale list. operator[] makes the page
    // record if it is missing.
    if (r.pageStale) return;
    r.pageStale = true;
    pageRecords_[r.slot.page].stale.push_back(t);
}

std::vector<const TextureRecord*> TextureStore::TakeStale(ZOTTEX page, PageRecord& p, int side) {
    std::vector<const TextureRecord*> out;
    const auto take = [&](TextureRecord& r) {
        r.pageStale = false;
        out.push_back(&r);
    };
    // A copy made at another side, or never made (deviceSide 0), needs every member, found by
    // scanning all textures. Otherwise only the listed ones still flagged are taken; freed handles
    // fail Find, because handles are never reused.
    if (p.deviceSide != side) {
        for (auto& [t, r] : textures_)
            if (r->slot.page == page) take(*r);
    } else {
        for (const ZOTTEX t : p.stale)
            if (TextureRecord* r = Find(t); r && r->pageStale) take(*r);
    }
    p.stale.clear();
    // The returned pointers stay valid only while the lock is held, which UsePage keeps across f.
    return out;
}

void TextureStore::LimitPages(int side) {
    std::lock_guard<std::mutex> lock(mutex_);
    pages_.Limit(side);
}

std::optional<PagePlace> TextureStore::PlaceInPage(ZOTTEX t) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const TextureRecord* r = Find(t);
    if (!r || !r->slot.page) return std::nullopt;
    return PagePlace{r->slot.page, static_cast<float>(r->slot.x), static_cast<float>(r->slot.y),
                     static_cast<float>(r->w), static_cast<float>(r->h)};
}

std::vector<unsigned> TextureStore::TakeReleased() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<unsigned> out;
    // The swap hands over the list and leaves released_ empty in one step under the lock.
    out.swap(released_);
    return out;
}

}  // namespace ZOT
