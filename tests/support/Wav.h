/*
 * Builds a mono, 8-bit PCM file in memory: 0.5 seconds gives 4000 sample bytes after a 44-byte
 * header.
 */
#pragma once

#include <cstdint>
#include <string>

namespace test {

/// The bytes of a WAV file of silence.
inline std::string Wav(float seconds) {
    constexpr std::uint32_t kRate = 8000;
    const auto size = static_cast<std::uint32_t>(seconds * kRate);
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // Unsigned 8-bit samples rest at 0x80, not 0.
    return "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + word(0x10001) + word(kRate) + word(kRate) +
           word(0x80001) + "data" + word(size) + std::string(size, '\x80');
}

}  // namespace test
