// A short PCM WAV made in memory: a sound every SDL_mixer build decodes.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace testsupport {

inline std::string MakeWav(int milliseconds, int rate = 22050) {
    // rate * ms / 1000 frames: 100 ms at 22050 Hz gives 2205.
    const std::uint32_t frames = static_cast<std::uint32_t>(rate) * milliseconds / 1000;
    std::string pcm;
    for (std::uint32_t i = 0; i < frames; ++i) {
        // A 440 Hz sine at amplitude 8000, written as the same little-endian sample on both
        // channels.
        const auto s = static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
        for (int ch = 0; ch < 2; ++ch) {
            pcm.push_back(static_cast<char>(s & 0xFF));
            pcm.push_back(static_cast<char>((s >> 8) & 0xFF));
        }
    }
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    // Header fields: PCM format 1, 2 channels, a byte rate of rate * 4 and a block align of 4 for
    // 16-bit stereo; the RIFF size is 36 plus the data size.
    return "RIFF" + u32(36 + static_cast<std::uint32_t>(pcm.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(2) +
           u32(rate) + u32(rate * 4) + u16(4) + u16(16) + "data" + u32(static_cast<std::uint32_t>(pcm.size())) + pcm;
}

}  // namespace testsupport
