#include "tools/packwriter/PackWriter.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>

#include "ST/ZipCipher.h"

namespace packwriter {

namespace {

bool AlreadyCompressed(const std::string& name) {
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".ogg");
}

// Raw deflate of the whole entry, as a zip stores it.
std::string Deflate(const std::string& bytes) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, bytes.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// The twelve-byte header that starts every protected entry: eleven filler bytes
// (derived from the entry itself, so a rebuild gives the same pack) and the high
// byte of the CRC, which lets a reader reject most wrong passwords at once.
std::string CipherHeader(const std::string& name, uLong crc) {
    std::string header(ZOT::ZipCipher::kHeaderSize, '\0');
    uLong h = crc32(crc, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    for (int i = 0; i < ZOT::ZipCipher::kHeaderSize - 1; ++i) {
        h = h * 1103515245u + 12345u;
        header[i] = static_cast<char>(h >> 16);
    }
    header.back() = static_cast<char>((crc >> 24) & 0xFF);
    return header;
}

bool AddEntry(zipFile zip, const PackEntry& e, const std::string& password) {
    zip_fileinfo info{};
    // A fixed time stamp: the build date of the data says nothing useful.
    info.tmz_date.tm_year = 2026;
    info.tmz_date.tm_mon = 0;
    info.tmz_date.tm_mday = 1;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(e.bytes.data()), static_cast<uInt>(e.bytes.size()));
    const bool store = AlreadyCompressed(e.name);
    std::string data = store ? e.bytes : Deflate(e.bytes);
    const bool encrypt = !password.empty();
    if (encrypt) {
        data = CipherHeader(e.name, crc) + data;
        ZOT::ZipCipher cipher(password.c_str());
        for (char& c : data) c = static_cast<char>(cipher.Encrypt(static_cast<std::uint8_t>(c)));
    }
    // Written raw: the library only frames what we compressed and ciphered.
    if (zipOpenNewFileInZip4_64(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, store ? 0 : Z_DEFLATED,
                                store ? 0 : Z_BEST_COMPRESSION, 1, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                nullptr, 0, 20, encrypt ? 1 : 0, e.bytes.size() >= 0xFFFFFFFFu) != ZIP_OK)
        return false;
    const bool written =
        data.empty() || zipWriteInFileInZip(zip, data.data(), static_cast<unsigned>(data.size())) == ZIP_OK;
    return zipCloseFileInZipRaw64(zip, e.bytes.size(), crc) == ZIP_OK && written;
}

}  // namespace

bool WritePack(const std::string& path, const std::vector<PackEntry>& entries, const std::string& password) {
    const std::string tmp = path + ".tmp";
    zipFile zip = zipOpen64(tmp.c_str(), APPEND_STATUS_CREATE);
    if (!zip) {
        std::printf("cannot create pack %s\n", path.c_str());
        return false;
    }
    bool ok = true;
    for (const PackEntry& e : entries) {
        if (!AddEntry(zip, e, password)) {
            std::printf("cannot add %s to pack %s\n", e.name.c_str(), path.c_str());
            ok = false;
            break;
        }
    }
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    std::remove(tmp.c_str());
    return false;
}

}  // namespace packwriter
