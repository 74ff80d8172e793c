// The engine's file layer: single entries out of password-protected zip packs, and
// the plain-file operations the game needs. One global instance, `ifile`.
//
// Reading a resource from a pack is always the same sequence, which ZipLoad runs:
//   ZipOpen(pack) == 1 -> ZipFindFile(name) == 1 -> ZipReadFile(password) == 1
//   -> ZipCloze(); then use zipdata[0 .. ZipDataSize()) -> ZipClearData()
#pragma once

#include <cstddef>
#include <string>

#include "ST/STDATA.h"

namespace ZOT {

class iFile {
public:
    // Entries larger than this are refused unread: no real resource comes close,
    // and a damaged or hostile pack must not make the game allocate gigabytes.
    static constexpr unsigned long kMaxEntrySize = 256ul * 1024 * 1024;

    iFile() = default;
    ~iFile();
    iFile(const iFile&) = delete;
    iFile& operator=(const iFile&) = delete;

    // --- packs: 1 on success, -1 (or another value != 1) on failure ---
    int ZipOpen(const char* pack);
    int ZipFindFile(const char* name);
    int ZipReadFile(const char* password);
    int ZipClearData();
    int ZipCloze();
    // Which step of ZipLoad failed, if any.
    enum class ZipResult { Ok, OpenFailed, NotFound, ReadFailed };
    // The whole sequence for one entry. The pack is closed again whatever happened;
    // zipdata holds the entry only on Ok, until ZipClearData.
    ZipResult ZipLoad(const char* pack, const char* name, const char* password);
    // Whether `pack` opens and lists an entry `name` of a size it may have;
    // nothing of the entry is read.
    bool ZipHolds(const char* pack, const char* name);
    unsigned long ZipDataSize() const { return zipSize; }
    void ZipSetCurrentPack(const char* pack) { ZipCurrentPack = pack; }
    void ZipSetCurrentPass(const char* pass) { ZipCurrentPass = pass; }

    // --- plain files ---
    bool CheckFileExist(const char* path) const;
    int CreateNewEmptyFile(const char* path) const;
    char* FileRead(const char* path) const;  // new[]-allocated, zero-terminated
    int FileDel(const char* path) const;
    int DirDel(const char* path) const;
    int WriteInFileBack(const char* path, const char* text) const;
    int WriteInFileFirst(const char* path, const char* text) const;
    char* GetCurrentDir();
    int SetCurrentDir(const char* path) const;
    int SaveData(const char* path, const void* bytes, std::size_t size) const;
    // 1 when `path` is not a regular file of at most 64 KiB, or cannot be read.
    int LoadData(const char* path, void* bytes, std::size_t size) const;
    int CreateDir(const char* path) const;
    char* GetFolderPath() const;  // new[]-allocated, 260 bytes
    // Names in `folder` matching `mask` (mode 0: all entries, 1: folders only),
    // newest-found first; the caller deletes the nodes and their names.
    ZOTVECPTR<char*>* FindDir(const char* folder, const char* mask, int mode) const;

    // --- the log, switched off unless LogInit is called ---
    void LogInit(const char* name, const char* folder);
    int Log(const char* text, bool back = true);
    int Log(int value, bool back = true);
    int Log(float value, bool back = true);
    int Log(const char* a, const char* b, bool back = true);
    int Log(const char* a, int b, bool back = true);
    int Log(const char* a, float b, bool back = true);

    char buffer[260] = {};
    bool bLog = false;
    char version = 'a';
    char* GameName = nullptr;
    char* PathLog = nullptr;
    char ZipName[250] = {};
    const char* ZipCurrentPack = nullptr;
    const char* ZipCurrentPass = nullptr;
    char* zipdata = nullptr;

private:
    void* zipfile = nullptr;
    unsigned long zipSize = 0;
};

extern iFile ifile;

}  // namespace ZOT
