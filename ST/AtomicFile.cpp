/*
 * Replaces a file whole by writing the bytes to the path with ".tmp" appended, then fsync, close
 * and rename over the target. Any failed step prints the path, removes the temporary file and
 * returns false. SaveXmlAtomically turns a pugixml document into UTF-8 text in memory and hands it
 * to the same routine.
 */
#include "ST/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <pugixml.hpp>
#include <sstream>

namespace ZOT {

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::printf("cannot write %s\n", tmp.c_str());
        return false;
    }
    bool ok = true;
    // write may take fewer bytes than asked, so the loop resumes at done; a zero or negative
    // return stops it.
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // close is evaluated before ok so that it runs even after a failed write or fsync.
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    std::printf("cannot write %s\n", path.c_str());
    ::unlink(tmp.c_str());
    return false;
}

bool SaveXmlAtomically(const pugi::xml_document& doc, const std::string& path, const char* indent,
                       unsigned flags) {
    std::ostringstream out;
    doc.save(out, indent, flags, pugi::encoding_utf8);
    return WriteFileAtomically(path, out.str());
}

}  // namespace ZOT
