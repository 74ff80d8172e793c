/*
 * Turns PNG or JPEG bytes back into an assetgen::Image of 32-bit ARGB words, reading through cairo
 * and libjpeg. PNG data reaches cairo through a stream callback that serves the vector in order
 * from a moving offset. JPEG data goes to libjpeg as one memory block and comes back one RGB row
 * at a time. A PNG cairo cannot read returns the Image as default-constructed, while a broken JPEG
 * ends the process through libjpeg's standard error handler.
 */
#include "PictureDecode.h"

#include <cairo.h>

#include <cstdio> // before jpeglib.h, which uses FILE
#include <cstring>

#include <jpeglib.h>

using assetgen::Image;

namespace {

// Cursor for the read callback: the bytes are borrowed, not copied, so the vector must outlive the
// decode, and `at` is the next unread offset.
struct Reader {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

cairo_status_t Read(void* closure, unsigned char* data, unsigned int length)
{
    auto* r = static_cast<Reader*>(closure);
    // A request past the end fails the whole read rather than returning a short block, since the
    // callback must fill all `length` bytes; with 10 bytes left and a length of 16 the read fails.
    if (r->at + length > r->bytes->size())
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

Image DecodePng(const std::vector<uint8_t>& bytes)
{
    Reader reader{&bytes};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(Read, &reader);
    Image image;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        // Rows are `stride` bytes apart, which may exceed w * 4, so each row is found by stride
        // rather than by width.
        const int stride = cairo_image_surface_get_stride(s);
        // Only ARGB32 carries alpha; any other format gets its top byte forced to 0xFF below.
        const bool alpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
        const unsigned char* data = cairo_image_surface_get_data(s);
        image = Image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Premultiplied words; alpha is what the tests look at.
                const uint32_t p = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride)[x];
                image.At(x, y) = alpha ? p : (p | 0xFF000000u);
            }
    }
    // Reached on both paths, because a failed read still returns a surface whose status reports
    // the error, and that surface must be released too.
    cairo_surface_destroy(s);
    return image;
}

Image DecodeJpeg(const std::vector<uint8_t>& bytes)
{
    // libjpeg's own error handler ends the program on a broken file, which fails
    // the test run loudly enough.
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    Image image;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Set after the header is read and before decompression starts, so every output row is 3 bytes
    // a pixel, matching the row buffer.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = Image(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    std::vector<unsigned char> row(size_t(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, since jpeg_read_scanlines advances output_scanline.
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        // Packs R, G and B into the low three bytes under an opaque alpha, so the pixel (255, 128,
        // 0) becomes 0xFFFF8000.
        for (int x = 0; x < image.width; ++x)
            image.At(x, y) = 0xFF000000u | (uint32_t(row[x * 3]) << 16) | (uint32_t(row[x * 3 + 1]) << 8) | row[x * 3 + 2];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}
