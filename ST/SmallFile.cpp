#include "ST/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <pugixml.hpp>

namespace ZOT {

namespace {

// Up to `limit` bytes from `fd`, which is closed.
bool ReadAndClose(int fd, std::size_t limit, std::string& out) {
    out.clear();
    char chunk[1 << 16];
    bool ok = true;
    while (out.size() < limit) {
        const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - out.size()));
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            break;
        }
        out.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ok;
}

void TooLong(const std::string& path, std::size_t limit) {
    std::printf("%s refused: longer than %zu bytes\n", path.c_str(), limit);
}

}  // namespace

int OpenRegularFile(const std::string& path, std::uint64_t* size) {
    // Not blocking: opening a pipe nobody writes to would wait for ever. The
    // type is asked of the opened file, so it cannot change in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        std::printf("%s refused: not a regular file\n", path.c_str());
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (size) *size = static_cast<std::uint64_t>(st.st_size);
    return fd;
}

FileRead ReadRegularFile(const std::string& path, std::size_t limit, std::string& out) {
    out.clear();
    std::uint64_t size = 0;
    const int fd = OpenRegularFile(path, &size);
    if (fd < 0) return errno == EINVAL ? FileRead::NotRegular : FileRead::Unreadable;
    if (size > limit) {
        ::close(fd);
        TooLong(path, limit);
        return FileRead::TooLong;
    }
    // The size said may be wrong (a file still growing, a file of the system's
    // own): what is read stays bounded all the same.
    if (!ReadAndClose(fd, limit + 1, out)) return FileRead::Unreadable;
    if (out.size() <= limit) return FileRead::Ok;
    TooLong(path, limit);
    out.clear();
    return FileRead::TooLong;
}

bool LoadXmlFile(pugi::xml_document& doc, const std::string& path) {
    doc.reset();
    std::string bytes;
    if (!ReadSmallFile(path, kMaxXmlFile, bytes)) return false;
    if (doc.load_buffer(bytes.data(), bytes.size())) return true;
    doc.reset();
    return false;
}

}  // namespace ZOT
