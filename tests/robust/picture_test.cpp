// Damaged copies of real pictures of the game through the engine's decoder: a
// picture is refused, with a log line, before the decoder sees it when a part of
// it lies past the file's end, its end is missing, or it claims more pixels than
// the game would hold; what decodes at all decodes at the size it reports.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <utility>

#include "GAME/GLOBAL_VARIBLES.h"
#include "ST/iFile.h"
#include "gfx/ZOTGL/ImageDecode.h"
#include "gfx/ZOTGL/TextureStore.h"
#include "tests/support/Malformed.h"

using ZOT::DecodedImage;

namespace {

struct Picture {
    const char* pack;
    const char* name;
};
const Picture kPng = {"effects", "1trackbar_but.png"};
const Picture kJpeg = {"menu", "lenolium.jpg"};

std::string Bytes(const Picture& p) {
    ZOT::iFile f;
    const std::string pack = std::string(ZOT_GAME_DATA_DIR) + "/DATA/" + p.pack;
    EXPECT_EQ(f.ZipLoad(pack.c_str(), p.name, kDefaultPackPassword), ZOT::iFile::ZipResult::Ok) << p.name;
    std::string bytes(f.zipdata ? f.zipdata : "", f.ZipDataSize());
    f.ZipClearData();
    return bytes;
}

struct Decoded {
    bool ok;
    DecodedImage image;
    std::string log;
};

Decoded Decode(const std::string& bytes) {
    Decoded d;
    testing::internal::CaptureStdout();
    d.ok = ZOT::DecodeImage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), d.image);
    d.log = testing::internal::GetCapturedStdout();
    return d;
}

void PutBe(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int k = 0; k < width; ++k)
        bytes[at + static_cast<std::size_t>(k)] = static_cast<char>(value >> (8 * (width - 1 - k)));
}

// The PNG with its header claiming w x h, the header's CRC made right again so
// that only the size is wrong.
std::string PngClaiming(std::string png, std::uint32_t w, std::uint32_t h) {
    PutBe(png, 16, w, 4);
    PutBe(png, 20, h, 4);
    PutBe(png, 29, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17)), 4);
    return png;
}

// Where the JPEG marker `marker` starts (its 0xFF).
std::size_t JpegMarker(const std::string& jpeg, unsigned char marker) {
    return jpeg.find(std::string{'\xFF', static_cast<char>(marker)});
}

}  // namespace

TEST(PictureRobust, EveryDamagedCopyOfARealPictureIsRefusedOrDecodesAtTheSizeItGives) {
    for (const Picture& p : {kPng, kJpeg}) {
        SCOPED_TRACE(p.name);
        const std::string original = Bytes(p);
        ASSERT_TRUE(Decode(original).ok);
        for (const testsupport::Variant& v : testsupport::BinaryVariants(original, 53)) {
            SCOPED_TRACE(v.name);
            testsupport::HangGuard guard(v);
            const Decoded d = Decode(v.bytes);
            // The end of each picture is its last bytes: every cut loses it.
            if (v.name.starts_with("cut to")) {
                EXPECT_FALSE(d.ok);
                EXPECT_NE(d.log.find("Picture refused"), std::string::npos) << d.log;
            }
            if (d.ok) {
                EXPECT_GT(d.image.w, 0);
                EXPECT_GT(d.image.h, 0);
                EXPECT_LE(static_cast<long long>(d.image.w) * d.image.h, ZOT::kMaxPicturePixels);
                EXPECT_EQ(d.image.pixels.size(), static_cast<std::size_t>(d.image.w) * d.image.h);
            }
        }
    }
}

TEST(PictureRobust, DamagedLengthsMissingEndsAndHugeSizesAreRefusedBeforeDecoding) {
    const std::string png = Bytes(kPng), jpeg = Bytes(kJpeg);
    const std::size_t idat = png.find("IDAT") - 4, sof = JpegMarker(jpeg, 0xC0), sos = JpegMarker(jpeg, 0xDA);
    ASSERT_NE(sof, std::string::npos);
    ASSERT_NE(sos, std::string::npos);
    const auto withBe = [](std::string bytes, std::size_t at, std::uint32_t value, int width) {
        PutBe(bytes, at, value, width);
        return bytes;
    };
    const struct {
        const char* what;
        std::string bytes;
        const char* said;
    } cases[] = {
        {"a PNG chunk length far past the end", withBe(png, idat, 0x7FFFFFF0u, 4), "past the end of the file"},
        {"a PNG chunk length one past the end",
         withBe(png, idat, static_cast<std::uint32_t>(png.size() - idat - 12 + 1), 4), "past the end of the file"},
        {"a PNG chunk length beyond 31 bits", withBe(png, idat, 0xFFFFFFF0u, 4), "past the end of the file"},
        {"a PNG without IEND", png.substr(0, png.size() - 12), "no IEND"},
        {"a PNG claiming 16384 x 16384", PngClaiming(png, 16384, 16384), "16384 x 16384 pixels is not a size"},
        {"a PNG claiming 8192 x 8192", PngClaiming(png, 8192, 8192), "8192 x 8192 pixels is not a size"},
        {"a PNG claiming 16385 x 1", PngClaiming(png, 16385, 1), "16385 x 1 pixels is not a size"},
        {"a JPEG claiming 8192 x 8192", withBe(withBe(jpeg, sof + 5, 8192, 2), sof + 7, 8192, 2),
         "8192 x 8192 pixels is not a size"},
        {"a JPEG cut in its scan", jpeg.substr(0, sos + (jpeg.size() - sos) / 2), "JPEG cut short"},
        {"a JPEG without its last byte", jpeg.substr(0, jpeg.size() - 1), "JPEG cut short"},
        {"a JPEG segment length one past the end",
         withBe(jpeg, sos + 2, static_cast<std::uint32_t>(jpeg.size() - sos - 2 + 1), 2), "past the end of the file"},
        {"a JPEG frame length past the end", withBe(jpeg, sof + 2, 0xFFFF, 2), "no whole PNG or JPEG header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Decoded d = Decode(c.bytes);
        EXPECT_FALSE(d.ok);
        EXPECT_NE(d.log.find("Picture refused: "), std::string::npos) << d.log;
        EXPECT_NE(d.log.find(c.said), std::string::npos) << d.log;
    }
}

TEST(PictureRobust, TheAreaCapLeavesRoomForAPhotoAndTheWidestTexture) {
    // Headers of sizes the game must take: they get past the size check (the
    // pixels that follow are the small picture's, so the decoder fails later).
    const std::string png = Bytes(kPng);
    for (const auto& [w, h] : {std::pair{6000u, 4000u}, std::pair{static_cast<unsigned>(ZOT::TextureStore::kMaxSide), 1u},
                               std::pair{8192u, 4096u}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        EXPECT_EQ(Decode(PngClaiming(png, w, h)).log.find("is not a size"), std::string::npos);
    }
}
