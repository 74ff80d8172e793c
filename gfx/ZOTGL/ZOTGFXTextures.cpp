// Creating, loading, locking and freeing textures. Nothing here touches the
// graphics device, so any thread may call it.
#include <cstdio>

#include "ST/iFile.h"
#include "gfx/ZOTGL/ImageDecode.h"
#include "gfx/ZOTGL/ZOTGFX.h"

namespace ZOT {

namespace {

// A decoded picture as a texture; 0 when either step fails.
ZOTTEX Decode(TextureStore& store, const unsigned char* data, std::size_t size, ZST::iPOINT& wh) {
    DecodedImage img;
    if (!DecodeImage(data, size, img)) return 0;
    wh = ZST::iPOINT(img.w, img.h);
    return store.Adopt(img.w, img.h, std::move(img.pixels));
}

ZOTTEX LoadFile(TextureStore& store, const char* path, ZST::iPOINT& wh) {
    std::string bytes;
    if (ReadImageFile(path, bytes) != FileRead::Ok) return 0;
    return Decode(store, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), wh);
}

}  // namespace

ZOTTEX ZOTGFX::LoadFailed(const char* message, const char* path) {
    if (!defaultTexture) {
        platform::GetPlatform().ShowMessageBox("errrrrror", "defaultTexture not exist!!!");
        return texture = 0;
    }
    std::printf("%s%s\n", message, path);
    return texture = defaultTexture;
}

ZOTTEX ZOTGFX::TextureLoad(const char* path) {
    ZST::iPOINT wh;
    const ZOTTEX t = LoadFile(textures, path, wh);
    if (!t) return LoadFailed("\n\nTextue not load ", path);
    lastTextureInfo = wh;
    return texture = t;
}

ZOTTEX ZOTGFX::TextureLoadZip(const char* pack, const char* name, const char* password) {
    switch (ifile.ZipLoad(pack, name, password)) {
        case iFile::ZipResult::OpenFailed:
            std::printf("Zip open failed zip %s ! name %s ! pas %s\n", pack, name, password);
            if (!defaultTexture) return texture = 0;
            std::printf("Zip textue not load 1 %s\n", name);
            return texture = defaultTexture;
        case iFile::ZipResult::NotFound:
            std::printf("\n\n\nZip find fail %s %s %s\n", pack, name, password);
            if (!defaultTexture) return texture = 0;
            std::printf("Zip textue not load 3 %s\n", name);
            return texture = defaultTexture;
        case iFile::ZipResult::ReadFailed: return texture = defaultTexture;
        case iFile::ZipResult::Ok: break;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(ifile.zipdata);
    const std::size_t size = ifile.ZipDataSize();
    int w = 0, h = 0;
    if (ReadImageInfo(data, size, w, h)) lastTextureInfo = ZST::iPOINT(w, h);
    ZST::iPOINT wh;
    const ZOTTEX t = Decode(textures, data, size, wh);
    ifile.ZipClearData();
    if (!t) return LoadFailed("Zip textue not load 2 ", name);
    return texture = t;
}

ZOTTEX ZOTGFX::TextureLoadZA(const char* path) {
    ZST::iPOINT wh;
    const ZOTTEX t = LoadFile(textures, path, wh);
    if (!t) return LoadFailed("Textue not load ", path);
    // Every pixel whose blue, green and red are each below the top-left pixel's
    // value + 10 becomes transparent (the key colour and anything darker near it).
    DWORD* p = textures.Lock(t);
    const DWORD key = p[0];
    for (std::size_t i = 0, n = static_cast<std::size_t>(wh.x) * static_cast<std::size_t>(wh.y); i < n; ++i) {
        bool near = true;
        for (int shift = 0; shift <= 16; shift += 8)
            near = near && static_cast<int>((p[i] >> shift) & 0xFF) < static_cast<int>((key >> shift) & 0xFF) + 10;
        if (near) p[i] &= 0x00FFFFFFu;
    }
    textures.Unlock(t);
    lastTextureInfo = wh;
    return texture = t;
}

ZOTTEX ZOTGFX::TextureLoadZA(const char*, int) { return defaultTexture; }

ZOTTEX ZOTGFX::Created(ZOTTEX t, int w, int h) {
    if (t) lastTextureInfo = ZST::iPOINT(w, h);
    return texture = t;
}

ZOTTEX ZOTGFX::TextureCreate(int w, int h) { return Created(textures.Create(w, h), w, h); }

ZOTTEX ZOTGFX::TextureCreatePaged(int w, int h) { return Created(textures.CreatePaged(w, h), w, h); }

DWORD* ZOTGFX::TextureLock(ZOTTEX tex) {
    FlushIfMainThread();
    DWORD* p = textures.Lock(tex);
    if (p) lastTextureInfo = textures.Size(tex);
    return p;
}

int ZOTGFX::TextureUnlock(ZOTTEX tex) { return textures.Unlock(tex) ? 0 : -1; }

int ZOTGFX::TextureFree(ZOTTEX tex) {
    // The default texture stands in for every failed load and the screen picture
    // belongs to the renderer; sprites holding either may free them freely.
    if (tex == defaultTexture || tex == screenTexture) return -1;
    FlushIfMainThread();
    return textures.Free(tex) ? 0 : -1;
}

}  // namespace ZOT
