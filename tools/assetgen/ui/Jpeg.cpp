/*
 * Encodes to JPEG in memory with libjpeg. The compressor writes into a buffer that libjpeg
 * allocates and grows. Rows are fed one at a time as 8-bit RGB taken from each packed pixel. At
 * the end the buffer is copied into a vector and freed.
 */
#include "Jpeg.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace assetgen::ui {

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads the colour space set just above. The quality and sampling settings
    // must come after it, or the defaults would replace them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Full-resolution chroma: the fine speckles of the table would smear otherwise.
    for (int c = 0; c < info.num_components; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(image.width) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < image.width; ++x) {
            // Red is taken from bits 16–23, green from 8–15 and blue from 0–7; the top byte is
            // dropped.
            const uint32_t p = image.At(x, y);
            row[size_t(x) * 3] = static_cast<unsigned char>(p >> 16);
            row[size_t(x) * 3 + 1] = static_cast<unsigned char>(p >> 8);
            row[size_t(x) * 3 + 2] = static_cast<unsigned char>(p);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

} // namespace assetgen::ui
