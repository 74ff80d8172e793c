// Plain files, folders and the log; packs are read in iFileZip.cpp.
#include "ST/iFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ST/AtomicFile.h"
#include "ST/SmallFile.h"
#include "ST/UserFolders.h"

namespace ZOT {

// Its destructor runs at program exit and frees any entry data, the open pack and the log names.
iFile ifile;

namespace {

// Copies s with its terminating zero into a new[] buffer, which the caller frees with delete[].
char* CopyText(const std::string& s) {
    char* out = new char[s.size() + 1];
    std::memcpy(out, s.c_str(), s.size() + 1);
    return out;
}

// A record file holds one record of a few dozen bytes; one far larger is no
// record file, and is not read.
constexpr std::size_t kMaxRecordFile = 64 * 1024;

// Plain-file reads take the same size cap that pack entries have.
bool ReadWholeFile(const char* path, std::string& out) { return ReadSmallFile(path, iFile::kMaxEntrySize, out); }

// lstat rather than stat: a symbolic link to a folder reports as a link, so it is never taken for
// a folder.
bool IsRealDirectory(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Entry names of a folder in a stable order (by name), without "." and "..".
std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
    }
    ::closedir(dir);
    // readdir's order depends on the file system, so the names are sorted byte-wise to give a
    // stable order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// The entry data and the pack handle are released before the log names.
iFile::~iFile() {
    ZipClearData();
    ZipCloze();
    delete[] GameName;
    delete[] PathLog;
}

// ---------------------------------------------------------------- plain files

bool iFile::CheckFileExist(const char* path) const {
    struct stat st;
    // stat follows links, so a link to a missing target counts as absent; a null path gives false.
    return path && ::stat(path, &st) == 0;
}

int iFile::CreateNewEmptyFile(const char* path) const {
    if (!CheckFileExist(path)) return 1;
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return 1;
    std::fclose(f);
    return 0;
}

char* iFile::FileRead(const char* path) const {
    if (!path) return nullptr;
    // A missing file is created empty. Opened to read, without blocking: a
    // pipe at its place would wait for a writer.
    const int fd = ::open(path, O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    // This open only makes sure the file exists; the descriptor is closed and the text is then
    // read by path.
    if (fd < 0) return nullptr;
    ::close(fd);
    std::string text;
    if (!ReadWholeFile(path, text)) return nullptr;
    return CopyText(text);
}

// Returns 0 once the unlink succeeds; a missing path or a failed unlink gives 1.
int iFile::FileDel(const char* path) const {
    if (!path || !CheckFileExist(path)) return 1;
    return ::unlink(path) == 0 ? 0 : 1;
}

// Returns 1 only when the folder and everything in it are gone. The first failure returns 0,
// possibly with part of the tree already removed. A path that is not a real folder, a link to one
// included, also gives 0.
int iFile::DirDel(const char* path) const {
    if (!path || !IsRealDirectory(path)) return 0;
    for (const std::string& name : ListFolder(path)) {
        const std::string child = std::string(path) + "/" + name;
        // A symbolic link is removed as a link: what it points to is never touched.
        if (IsRealDirectory(child)) {
            if (DirDel(child.c_str()) != 1) return 0;
        } else if (::unlink(child.c_str()) != 0) {
            return 0;
        }
    }
    // rmdir succeeds only on an empty folder, so every child must already be removed.
    return ::rmdir(path) == 0 ? 1 : 0;
}

int iFile::WriteInFileBack(const char* path, const char* text) const {
    if (!path || !text) return 1;
    std::FILE* f = std::fopen(path, "ab");
    if (!f) return 1;
    // ftell > 0 means the file already holds text. A newline then separates the new entry from it,
    // so the file never begins with a blank line.
    std::fseek(f, 0, SEEK_END);
    if (std::ftell(f) > 0) std::fputc('\n', f);
    std::fputs(text, f);
    std::fclose(f);
    return 0;
}

// Prepends text: with old "B" and text "A" the file becomes "A\nB". The whole file is rewritten
// atomically. An existing file that cannot be read is left untouched and gives 1.
int iFile::WriteInFileFirst(const char* path, const char* text) const {
    if (!path || !text) return 1;
    std::string old;
    if (CheckFileExist(path) && !ReadWholeFile(path, old)) return 1;
    std::string content = text;
    if (!old.empty()) content += "\n" + old;
    return WriteFileAtomically(path, content) ? 0 : 1;
}

char* iFile::GetCurrentDir() {
    // If getcwd fails, for example because the path does not fit in 260 bytes, the result is an
    // empty string.
    if (!::getcwd(buffer, sizeof buffer)) buffer[0] = 0;
    return buffer;
}

int iFile::SetCurrentDir(const char* path) const {
    // Always returns 0; a failed chdir is only printed.
    if (path && ::chdir(path) != 0) std::printf("cannot enter %s\n", path);
    return 0;
}

// Each LF gets a CR in front of it: bytes 41 0A are stored as 41 0D 0A.
int iFile::SaveData(const char* path, const void* bytes, std::size_t size) const {
    if (!path) return 1;
    // Text-mode encoding, so records written by either kind of system read back alike.
    const auto* in = static_cast<const unsigned char*>(bytes);
    std::string encoded;
    encoded.reserve(size + size / 8);
    for (std::size_t i = 0; i < size; ++i) {
        if (in[i] == 0x0A) encoded.push_back(0x0D);
        encoded.push_back(static_cast<char>(in[i]));
    }
    return WriteFileAtomically(path, encoded) ? 0 : 1;
}

// Undoes SaveData: each CR LF pair gives LF, while a lone CR is kept, so 41 0D 0A reads back as 41
// 0A. Reading stops when size bytes are filled or the file ends, and bytes not reached keep their
// old contents.
int iFile::LoadData(const char* path, void* bytes, std::size_t size) const {
    std::string raw;
    if (!path || !ReadSmallFile(path, kMaxRecordFile, raw)) return 1;
    auto* out = static_cast<unsigned char*>(bytes);
    std::size_t produced = 0;
    for (std::size_t i = 0; i < raw.size() && produced < size; ++i) {
        if (raw[i] == 0x0D && i + 1 < raw.size() && raw[i + 1] == 0x0A) ++i;
        out[produced++] = static_cast<unsigned char>(raw[i]);
    }
    return 0;
}

// Returns 0 when created, 1 when anything already exists at the path, and 2 for a null path or a
// failed mkdir.
int iFile::CreateDir(const char* path) const {
    if (!path) return 2;
    if (CheckFileExist(path)) return 1;
    return ::mkdir(path, 0755) == 0 ? 0 : 2;
}

char* iFile::GetFolderPath() const {
    const std::string folder = DocumentsFolder();
    // The path must fit in 259 characters plus a zero. The buffer is zero-filled by new[](), so
    // the copy needs no terminator.
    if (folder.size() >= 260) return nullptr;
    char* out = new char[260]();
    std::memcpy(out, folder.c_str(), folder.size());
    return out;
}

ZOTVECPTR<char*>* iFile::FindDir(const char* folder, const char* mask, int mode) const {
    if (!folder || !mask || (mode != 0 && mode != 1)) return nullptr;
    std::string base = folder;
    // With the trailing slash dropped, children join as base/name. A bare "/" becomes empty and is
    // listed as the root, so its children come out as "/name".
    if (!base.empty() && base.back() == '/') base.pop_back();
    ZOTVECPTR<char*>* head = nullptr;
    int id = 0;
    for (const std::string& name : ListFolder(base.empty() ? "/" : base)) {
        // With no flags, '*' also matches names that start with a dot.
        if (::fnmatch(mask, name.c_str(), 0) != 0) continue;
        // A link to a folder is not a folder here: the game must never walk out
        // of the folder it was given.
        if (mode == 1 && !IsRealDirectory(base + "/" + name)) continue;
        // Each node goes to the front of the list. Sorted matches a, b, c therefore come out as
        // c(2), b(1), a(0).
        auto* node = new ZOTVECPTR<char*>;
        node->theId = id++;
        node->p = CopyText(name);
        node->next = head;
        head = node;
    }
    return head;
}

// ---------------------------------------------------------------- log

void iFile::LogInit(const char* name, const char* folder) {
    delete[] GameName;
    GameName = CopyText(std::string(name ? name : "") + ".log");
    delete[] PathLog;
    // Without a folder, the current directory at this moment is copied, so later GetCurrentDir
    // calls do not change PathLog.
    PathLog = CopyText(folder ? folder : GetCurrentDir());
    if (folder) SetCurrentDir(folder);
    const std::string file = std::string(PathLog) + "/" + GameName;
    // Only the first LogInit touches the file; a later call just moves logging to the new name and
    // folder.
    if (!bLog) {
        bLog = true;
        CreateNewEmptyFile(file.c_str());
    }
    Log("Init");
}

int iFile::Log(const char* text, bool back) {
    // Before LogInit this returns 1 and writes nothing. After it, 0 is returned whether or not the
    // write succeeded.
    if (!bLog) return 1;
    const std::string file = std::string(PathLog) + "/" + GameName;
    // Prepending keeps the newest line first, but it reads and rewrites the whole log for each
    // line.
    if (back)
        WriteInFileBack(file.c_str(), text);
    else
        WriteInFileFirst(file.c_str(), text);
    return 0;
}

int iFile::Log(int value, bool back) { return Log(std::to_string(value).c_str(), back); }

int iFile::Log(float value, bool back) {
    char text[64];
    // %f always gives six decimals, so 1.5 logs as 1.500000; 64 bytes hold any float written this
    // way.
    std::snprintf(text, sizeof text, "%f", value);
    return Log(text, back);
}

int iFile::Log(const char* a, const char* b, bool back) {
    // Written as a<TAB>b, and a null side becomes empty: Log("x", nullptr) writes "x\t".
    return Log((std::string(a ? a : "") + "\t" + (b ? b : "")).c_str(), back);
}

int iFile::Log(const char* a, int b, bool back) { return Log(a, std::to_string(b).c_str(), back); }

int iFile::Log(const char* a, float b, bool back) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", b);
    return Log(a, text, back);
}

}  // namespace ZOT
