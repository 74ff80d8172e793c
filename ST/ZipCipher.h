// The traditional zip password cipher. Debian's minizip is built without it, so
// packs are read and written raw through minizip and (de)ciphered here.
#pragma once

#include <zlib.h>

#include <cstdint>

namespace ZOT {

class ZipCipher {
public:
    static constexpr int kHeaderSize = 12;

    explicit ZipCipher(const char* password) {
        for (const char* p = password; p && *p; ++p) Mix(static_cast<std::uint8_t>(*p));
    }

    std::uint8_t Decrypt(std::uint8_t c) {
        const std::uint8_t plain = c ^ Stream();
        Mix(plain);
        return plain;
    }

    std::uint8_t Encrypt(std::uint8_t plain) {
        const std::uint8_t c = plain ^ Stream();
        Mix(plain);
        return c;
    }

private:
    static std::uint32_t Crc(std::uint32_t crc, std::uint8_t b) {
        return static_cast<std::uint32_t>(get_crc_table()[(crc ^ b) & 0xFF]) ^ (crc >> 8);
    }

    std::uint8_t Stream() const {
        const std::uint32_t t = (keys_[2] & 0xFFFF) | 2;
        return static_cast<std::uint8_t>(((t * (t ^ 1)) >> 8) & 0xFF);
    }

    void Mix(std::uint8_t b) {
        keys_[0] = Crc(keys_[0], b);
        keys_[1] = (keys_[1] + (keys_[0] & 0xFF)) * 134775813u + 1;
        keys_[2] = Crc(keys_[2], static_cast<std::uint8_t>(keys_[1] >> 24));
    }

    std::uint32_t keys_[3] = {305419896u, 591751049u, 878082192u};
};

}  // namespace ZOT
