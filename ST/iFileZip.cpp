// Reading entries out of zip packs: minizip finds an entry and hands over its
// stored bytes; deciphering, inflating and checking them happen here.
#include <minizip/unzip.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "ST/SmallFile.h"
#include "ST/ZipCipher.h"
#include "ST/iFile.h"

namespace ZOT {

namespace {

unzFile Zip(void* handle) { return static_cast<unzFile>(handle); }

// minizip's own stream functions, but the pack opened like every file the
// game reads by name: a pipe or a device at its place is refused at once.
voidpf ZCALLBACK OpenPack(voidpf, const void* path, int mode) {
    if (!path || (mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
    const int fd = OpenRegularFile(static_cast<const char*>(path));
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) ::close(fd);
    return f;
}

// The entry's bytes as stored: compressed and, for a protected entry, ciphered.
bool ReadRawEntry(unzFile zip, std::size_t size, std::string& out) {
    int method = 0, level = 0;
    if (unzOpenCurrentFile2(zip, &method, &level, 1) != UNZ_OK) return false;
    out.resize(size);
    std::size_t got = 0;
    while (got < size) {
        const int n = unzReadCurrentFile(zip, out.data() + got, static_cast<unsigned>(size - got));
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    unzCloseCurrentFile(zip);
    return got == size;
}

bool CopyStored(const std::string& raw, std::size_t start, char* out, std::size_t size) {
    if (raw.size() - start != size) return false;
    if (size) std::memcpy(out, raw.data() + start, size);
    return true;
}

// Inflates exactly `size` bytes; anything more or less is a damaged entry.
bool Inflate(const std::string& raw, std::size_t start, char* out, std::size_t size) {
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data() + start));
    z.avail_in = static_cast<uInt>(raw.size() - start);
    z.next_out = reinterpret_cast<Bytef*>(out);
    z.avail_out = static_cast<uInt>(size + 1);
    const int r = inflate(&z, Z_FINISH);
    const bool ok = r == Z_STREAM_END && z.total_out == size;
    inflateEnd(&z);
    return ok;
}

}  // namespace

int iFile::ZipOpen(const char* pack) {
    ZipCloze();
    if (!pack) return -1;
    zlib_filefunc64_def io;
    fill_fopen64_filefunc(&io);
    io.zopen64_file = OpenPack;
    zipfile = unzOpen2_64(pack, &io);
    if (!zipfile) {
        std::printf("Zip open error %s\n", pack);
        return -1;
    }
    return 1;
}

int iFile::ZipFindFile(const char* name) {
    if (!zipfile || !name) return -1;
    if (unzGoToFirstFile(Zip(zipfile)) != UNZ_OK) return -1;
    std::string stored;
    do {
        // The name's length first, then exactly that many bytes: a stored name
        // may be up to 64 KiB long and need not end with a zero.
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(Zip(zipfile), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        stored.assign(info.size_filename, '\0');
        if (unzGetCurrentFileInfo64(Zip(zipfile), &info, stored.data(), static_cast<uLong>(stored.size()), nullptr,
                                    0, nullptr, 0) != UNZ_OK)
            break;
        const std::size_t kept = std::min(stored.size(), sizeof ZipName - 1);
        std::memcpy(ZipName, stored.data(), kept);
        ZipName[kept] = 0;
        if (stored == name) {
            zipSize = 0;
            if (info.uncompressed_size > kMaxEntrySize) {
                std::printf("Zip entry too large %s\n", name);
                return -1;
            }
            zipSize = static_cast<unsigned long>(info.uncompressed_size);
            return 1;
        }
    } while (unzGoToNextFile(Zip(zipfile)) == UNZ_OK);
    std::printf("Zip not find %s\n", name);
    return -1;
}

int iFile::ZipReadFile(const char* password) {
    ZipClearData();
    if (!zipfile) return -1;
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(Zip(zipfile), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return -1;
    const bool encrypted = (info.flag & 1) != 0;
    const unsigned long long rawSize = info.compressed_size;
    if (info.uncompressed_size > kMaxEntrySize || rawSize > kMaxEntrySize + ZipCipher::kHeaderSize ||
        (info.compression_method != 0 && info.compression_method != Z_DEFLATED) ||
        (encrypted && (!password || rawSize < ZipCipher::kHeaderSize))) {
        return -1;
    }
    std::string raw;
    if (!ReadRawEntry(Zip(zipfile), static_cast<std::size_t>(rawSize), raw)) {
        std::printf("ReadError\n");
        return -1;
    }
    std::size_t start = 0;
    if (encrypted) {
        ZipCipher cipher(password);
        for (char& c : raw) c = static_cast<char>(cipher.Decrypt(static_cast<std::uint8_t>(c)));
        // The last header byte repeats part of the CRC (or of the time stamp when
        // sizes follow the data): the cheap test of the password.
        const auto check = static_cast<std::uint8_t>(raw[ZipCipher::kHeaderSize - 1]);
        const bool descriptor = (info.flag & 8) != 0;
        const auto expected =
            static_cast<std::uint8_t>(descriptor ? (info.dosDate >> 8) & 0xFF : (info.crc >> 24) & 0xFF);
        if (check != expected) return -1;
        start = ZipCipher::kHeaderSize;
    }
    const auto size = static_cast<unsigned long>(info.uncompressed_size);
    zipdata = new char[size + 1];
    const bool unpacked = info.compression_method == 0
                              ? CopyStored(raw, start, zipdata, size)
                              : Inflate(raw, start, zipdata, size);
    // Only the CRC catches a wrong password that slipped past the one-byte check.
    if (!unpacked || crc32(0, reinterpret_cast<const Bytef*>(zipdata), static_cast<uInt>(size)) != info.crc) {
        std::printf("ReadError\n");
        ZipClearData();
        return -1;
    }
    zipdata[size] = 0;
    zipSize = size;
    return 1;
}

int iFile::ZipClearData() {
    delete[] zipdata;
    zipdata = nullptr;
    return 1;
}

int iFile::ZipCloze() {
    if (zipfile) unzClose(Zip(zipfile));
    zipfile = nullptr;
    return 1;
}

iFile::ZipResult iFile::ZipLoad(const char* pack, const char* name, const char* password) {
    ZipClearData();
    if (ZipOpen(pack) != 1) return ZipResult::OpenFailed;
    const ZipResult result = ZipFindFile(name) != 1       ? ZipResult::NotFound
                             : ZipReadFile(password) != 1 ? ZipResult::ReadFailed
                                                          : ZipResult::Ok;
    ZipCloze();
    return result;
}

bool iFile::ZipHolds(const char* pack, const char* name) {
    const bool held = ZipOpen(pack) == 1 && ZipFindFile(name) == 1;
    ZipCloze();
    return held;
}

}  // namespace ZOT
