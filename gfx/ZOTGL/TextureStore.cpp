#include "gfx/ZOTGL/TextureStore.h"

#include <new>

namespace ZOT {

namespace {
bool SizeOk(int w, int h) { return w > 0 && h > 0 && w <= TextureStore::kMaxSide && h <= TextureStore::kMaxSide; }
}  // namespace

ZOTTEX TextureStore::Insert(std::unique_ptr<TextureRecord> r) {
    std::lock_guard<std::mutex> lock(mutex_);
    const ZOTTEX t = next_++;
    textures_.emplace(t, std::move(r));
    return t;
}

TextureRecord* TextureStore::Find(ZOTTEX t) const {
    const auto it = textures_.find(t);
    return it == textures_.end() ? nullptr : it->second.get();
}

ZOTTEX TextureStore::Create(int w, int h) {
    if (!SizeOk(w, h)) return 0;
    auto r = std::make_unique<TextureRecord>();
    r->w = w;
    r->h = h;
    try {
        r->pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return Insert(std::move(r));
}

ZOTTEX TextureStore::Adopt(int w, int h, std::vector<std::uint32_t> pixels) {
    if (!SizeOk(w, h) || pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return 0;
    auto r = std::make_unique<TextureRecord>();
    r->w = w;
    r->h = h;
    r->pixels = std::move(pixels);
    return Insert(std::move(r));
}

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
    if (it->second->deviceName && !it->second->renderTarget) released_.push_back(it->second->deviceName);
    textures_.erase(it);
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
    ++r->revision;
    return r->pixels.data();
}

bool TextureStore::Unlock(ZOTTEX t) {
    std::lock_guard<std::mutex> lock(mutex_);
    TextureRecord* r = Find(t);
    if (!r || r->renderTarget) return false;
    // Writes made while locked reach the device copy even if it was refreshed
    // in between.
    ++r->revision;
    return true;
}

std::vector<unsigned> TextureStore::TakeReleased() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<unsigned> out;
    out.swap(released_);
    return out;
}

}  // namespace ZOT
