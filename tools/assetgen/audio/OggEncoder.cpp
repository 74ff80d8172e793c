/*
 * Encodes a stereo buffer to Ogg Vorbis bytes in memory with libvorbis. After VBR setup, the three
 * header packets are flushed onto their own pages. Audio is then fed in chunks of 4096 frames, and
 * after each chunk every finished block is analysed, turned into packets and paged out. Writing
 * zero frames marks the end of the stream, and a final flush emits the last partial page. A failed
 * setup returns an empty vector.
 */
#include "OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace assetgen::audio {

namespace {

void AppendPage(std::vector<uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<uint8_t> EncodeOgg(const Stereo& sound, float quality)
{
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    // On failure only `info` needs clearing, because nothing else has been initialised yet.
    if (vorbis_encode_init_vbr(&info, 2, kRate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x50A7E5);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Ogg Vorbis requires audio to start on a fresh page after the headers, so the headers are
    // flushed before any audio packet.
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);

    auto drain = [&] {
        ogg_packet packet;
        // This loop drains every block the analyser can emit; blocks that are still incomplete
        // wait for more input or the end-of-stream call.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    AppendPage(out, page);
            }
        }
    };
    const size_t chunk = 4096;
    for (size_t at = 0; at < sound.Frames(); at += chunk) {
        const size_t n = std::min(chunk, sound.Frames() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        // buffer[0] and buffer[1] are the left and right planes the library provides for n frames.
        std::copy_n(sound.left.begin() + static_cast<long>(at), n, buffer[0]);
        std::copy_n(sound.right.begin() + static_cast<long>(at), n, buffer[1]);
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace assetgen::audio
