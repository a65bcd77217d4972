/*
 * Measures a clip when it is constructed, without a sound card. Bytes that begin with "RIFF" go to
 * SDL's WAV loader, and all others are walked as MP3 frames. When neither way finds a length, the
 * constructor throws, so a clip that exists has been measured.
 */
#include <SDL.h>

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Error.h"
#include "engine/platform/Audio.h"

namespace engine {

namespace {

std::optional<float> WavLength(std::string_view bytes) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 size = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close `source` itself, also on failure.
    if (SDL_LoadWAV_RW(source, 1, &format, &samples, &size) == nullptr) return std::nullopt;
    SDL_FreeWAV(samples);
    // 44100 Hz in stereo with 16 bits makes 176400 bytes a second, so 88200 bytes last half a
    // second.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
}

unsigned ByteAt(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

struct Mp3Frame {
    std::size_t size;
    double seconds;
};

/// Reads the layer III frame header that `bytes` begin with.
std::optional<Mp3Frame> ReadMp3Frame(std::string_view bytes) {
    // A 0 in these tables marks an entry from which no frame size can be worked out; such a header
    // is refused below.
    constexpr std::array<unsigned, 16> kMpeg1Kbps{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array<unsigned, 16> kMpeg2Kbps{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array<unsigned, 4> kMpeg25Rates{11025, 12000, 8000, 0};
    constexpr std::array<unsigned, 4> kRateFactorOfVersion{1, 0, 2, 4};
    constexpr unsigned kMpeg1 = 3;

    // The mask keeps the last three sync bits and the two layer bits, which must say layer III.
    // The version and checksum bits may have any value here.
    if (bytes.size() < 4 || ByteAt(bytes, 0) != 0xFF || (ByteAt(bytes, 1) & 0xE6U) != 0xE2) return std::nullopt;
    const unsigned version = ByteAt(bytes, 1) >> 3U & 3U;
    const unsigned format = ByteAt(bytes, 2);
    const unsigned kbps = (version == kMpeg1 ? kMpeg1Kbps : kMpeg2Kbps)[format >> 4U];
    const unsigned rate = kMpeg25Rates[format >> 2U & 3U] * kRateFactorOfVersion[version];
    if (kbps == 0 || rate == 0) return std::nullopt;
    const unsigned samples = version == kMpeg1 ? 1152 : 576;
    const unsigned padding = format >> 1U & 1U;
    // At 128 kbps and 44100 Hz, 144 * 128 * 1000 / 44100 gives 417 bytes, or 418 with padding, and
    // 1152 samples last about 0.026 seconds. The division must round down, or the next header
    // would be missed.
    return Mp3Frame{samples / 8 * kbps * 1000 / rate + padding, static_cast<double>(samples) / rate};
}

/// The mixer can measure a clip only with a sound card open, so the frames are added up here.
std::optional<float> Mp3Length(std::string_view bytes) {
    constexpr std::size_t kTagHeaderSize = 10;
    std::size_t offset = 0;
    if (bytes.starts_with("ID3") && bytes.size() >= kTagHeaderSize) {
        // The tag stores its size in four bytes of seven bits each: 0, 0, 2, 1 means 2 * 128 + 1 =
        // 257. The header itself is not counted in that, so it is added after the loop.
        for (std::size_t i = 6; i < kTagHeaderSize; ++i) offset = offset << 7U | (ByteAt(bytes, i) & 0x7FU);
        offset += kTagHeaderSize;
    }
    double seconds = 0;
    while (offset < bytes.size()) {
        const auto frame = ReadMp3Frame(bytes.substr(offset));
        // Whatever is no frame, such as a tag at the end, stops the count, and the frames before
        // it stand.
        if (!frame) break;
        offset += frame->size;
        seconds += frame->seconds;
    }
    return seconds > 0 ? std::optional(static_cast<float>(seconds)) : std::nullopt;
}

float MeasureClip(const std::string& name, std::string_view bytes) {
    const auto length = bytes.starts_with("RIFF") ? WavLength(bytes) : Mp3Length(bytes);
    if (!length) throw Error("The sound " + name + " is neither WAV nor MP3.");
    return *length;
}

}  // namespace

// `MeasureClip` reads the members, since the parameters are moved from by then. This relies on
// `length_` being declared last.
AudioClip::AudioClip(std::string name, std::string bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)), length_(MeasureClip(name_, bytes_)) {}

}  // namespace engine
